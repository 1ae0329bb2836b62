#include "gui/frame/field_focus.h"

#include "gui/frame/colours.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace velmora::gui {

namespace {

constexpr int kRingWidth = 2;

// Drawn over a form's widget, passing every mouse event through: the focus
// ring, or the ring of an unreadable value. Made the first time it has
// anything to show, not for every widget at start-up.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* owner) : QWidget(owner)
    {
        setObjectName(QStringLiteral("velmora_focus_ring"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(owner->rect());
        raise();
        show();
    }

    // The owner's value could not be read: ringed in the error colour. Kept
    // here rather than in a property of the owner: a property looked up by its
    // name walks the owner's class's properties, about 2 µs for a page's
    // fields on every computation.
    bool unreadable = false;

    static QColor focus_colour(const QPalette& palette)
    {
        return with_contrast(palette.color(QPalette::Highlight), palette.color(QPalette::Window), 3.0);
    }

    static QColor error_colour(const QPalette& palette)
    {
        return with_contrast(QColor(200, 0, 0), palette.color(QPalette::Window), 3.0);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QWidget* owner = parentWidget();
        QColor colour;
        if (is_marked_unreadable(owner))
            colour = error_colour(owner->palette());
        else if (owner->hasFocus())
            colour = focus_colour(owner->palette());
        else
            return;
        QPainter painter(this);
        QPen pen(colour, kRingWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const qreal half = kRingWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
};

// The ring drawn over `owner`, if any. (FocusRing has no meta-object of
// its own: findChild would take any child widget for it.)
FocusRing* ring_of(const QWidget* owner)
{
    const auto& children = owner->children();
    for (QObject* child : children) {
        if (auto* ring = dynamic_cast<FocusRing*>(child))
            return ring;
    }
    return nullptr;
}

// The same, made when asked for.
FocusRing* ring_of(QWidget* owner, bool make)
{
    if (FocusRing* ring = ring_of(static_cast<const QWidget*>(owner)))
        return ring;
    return make ? new FocusRing(owner) : nullptr;
}

// The ring of any focusable widget of a form: shown while it has the focus.
class RingOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* owner = qobject_cast<QWidget*>(watched);
        if (!owner)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::FocusIn)
            ring_of(owner, true)->update();
        else if (event->type() == QEvent::FocusOut) {
            if (FocusRing* ring = ring_of(owner, false))
                ring->update();
        } else if (event->type() == QEvent::Resize) {
            if (FocusRing* ring = ring_of(owner, false))
                ring->setGeometry(owner->rect());
        }
        return QObject::eventFilter(watched, event);
    }
};

bool from_keyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

// A field the focus has left loses its selection without telling screen
// readers: Orca 43 says « Texte désélectionné » of any object, focused or not,
// after the next stop has been said. The field is queried afresh when the
// focus comes back to it.
void deselect_unheard(QLineEdit* field)
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    field->deselect();
    QAccessible::installUpdateHandler(previous);
}

class FocusManner : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A field being destroyed is a QLineEdit no more.
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::FocusIn: {
            ring_of(field, true)->update();
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (!from_keyboard(reason) || relaying_)
                break;
            // The field takes the focus without selecting, then selects.
            relaying_ = true;
            QFocusEvent quiet(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(field, &quiet);
            relaying_ = false;
            QMetaObject::invokeMethod(
                field, [field = QPointer<QLineEdit>(field)] {
                    if (field && field->hasFocus())
                        field->selectAll();
                },
                Qt::QueuedConnection);
            return true;
        }
        case QEvent::FocusOut: {
            if (FocusRing* ring = ring_of(field, false))
                ring->update();
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
                 && reason != Qt::ShortcutFocusReason)
                || relaying_)
                break;
            // Leaving with Tab or a shortcut (Ctrl+PgDown): as when the window
            // loses the focus, the field keeps its selection while it still
            // has the focus, and nothing is said of it; once the focus is on
            // the next stop, the selection goes quietly, so that one field
            // only shows a selection.
            relaying_ = true;
            QFocusEvent quiet(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(field, &quiet);
            relaying_ = false;
            QMetaObject::invokeMethod(
                field, [field = QPointer<QLineEdit>(field)] {
                    if (field && !field->hasFocus())
                        deselect_unheard(field);
                },
                Qt::QueuedConnection);
            return true;
        }
        case QEvent::Resize:
            if (FocusRing* ring = ring_of(field, false))
                ring->setGeometry(field->rect());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool relaying_ = false;
};

} // namespace

void manage_focus(QLineEdit* field)
{
    // The field's own: it ends with the field.
    field->installEventFilter(new FocusManner(field));
}

void add_focus_ring(QWidget* widget)
{
    widget->installEventFilter(new RingOnFocus(widget));
}

void set_unreadable_mark(QLineEdit* field, bool unreadable)
{
    if (FocusRing* ring = ring_of(field, unreadable)) {
        ring->unreadable = unreadable;
        ring->update();
    }
}

bool is_marked_unreadable(const QWidget* field)
{
    const FocusRing* ring = field ? ring_of(field) : nullptr;
    return ring && ring->unreadable;
}

} // namespace velmora::gui
