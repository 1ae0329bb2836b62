#include "gui/accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// Marks the window's hidden announcer labels (read by the factory).
constexpr char kAnnouncerProperty[] = "velmora_announcer";
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt 6.4's labels only (Qt 6.8 announces without a widget): the window's
// announcer last spoken through (an index into its labels).
constexpr char kLastAnnouncer[] = "velmora_last_announcer";
// Labels taken in turn: a screen reader reads a label's name when it gets to
// the event, which may be after the next announcement; each one keeps its
// text until this many have followed it.
constexpr int kAnnouncers = 4;
#endif

// The window's hidden label, seen as a notification named with its text and
// always on screen, so that a screen reader speaks it each time it is shown.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = false;
        state.offscreen = false;
        return state;
    }
};

struct PendingAnnouncement {
    QPointer<QWidget> source;
    QStringList texts;
    bool scheduled = false;
};

PendingAnnouncement& pending()
{
    static PendingAnnouncement announcement;
    return announcement;
}

void speak_now(QWidget* source, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Named with the text, then shown: the one change a screen reader of Qt
    // 6.4's time speaks for an object that does not have the focus. Orca 43
    // asks for the name when it handles the event: through one label, an
    // announcement soon followed by another (a stale result told on the first
    // key, then the new result on Return) was heard as the second one twice.
    QWidget* window = source->window();
    const auto labels = window ? window->findChildren<QLabel*>(u"velmora_announcer"_s, Qt::FindDirectChildrenOnly)
                               : QList<QLabel*>();
    if (labels.isEmpty())
        return;
    const int next = (window->property(kLastAnnouncer).toInt() + 1) % int(labels.size());
    window->setProperty(kLastAnnouncer, next);
    QLabel* label = labels.at(next);
    label->setText(text);
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

void flush_announcement()
{
    PendingAnnouncement& queued = pending();
    const QPointer<QWidget> source = queued.source;
    const QString text = queued.texts.join(u'\n');
    queued = PendingAnnouncement{};
    if (!source || text.isEmpty())
        return;
    speak_now(source, text);
    emit announcements()->announced(source, text);
}

} // namespace

QAccessibleInterface* announcer_interface(QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kAnnouncerProperty).toBool())
        return new AnnouncerAccessible(label);
    return nullptr;
}

Announcements* announcements()
{
    static auto* instance = new Announcements(QCoreApplication::instance());
    return instance;
}

QLabel* make_announcer(QWidget* window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(window);
    return nullptr; // announcements need no widget
#else
    // Empty at first: a label made with its text creates and caches its
    // accessible interface at once, before the mark below is set.
    QLabel* first = nullptr;
    for (int i = 0; i < kAnnouncers; ++i) {
        auto* label = new QLabel(window);
        label->setObjectName(u"velmora_announcer"_s);
        label->setProperty(kAnnouncerProperty, true);
        label->hide();
        if (!first)
            first = label;
    }
    window->setProperty(kLastAnnouncer, kAnnouncers - 1);
    return first;
#endif
}

void announce(QWidget* source, const QString& text)
{
    if (!source || text.isEmpty())
        return;
    PendingAnnouncement& queued = pending();
    if (!queued.source)
        queued.source = source;
    if (queued.texts.isEmpty() || queued.texts.constLast() != text)
        queued.texts.append(text);
    if (!queued.scheduled) {
        queued.scheduled = true;
        // Queued on the application, which outlives every source.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &flush_announcement,
                                  Qt::QueuedConnection);
    }
}

} // namespace velmora::gui
