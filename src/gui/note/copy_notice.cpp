#include "gui/note/copy_notice.h"

#include "gui/accessibility/announcer.h"
#include "gui/frame/page_state.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

const QString kName = u"copy_notice"_s;

// The box: a label of the window, drawn over its pages in the tooltip's
// colours, hidden by its timer or by the next key press anywhere in the
// program. Only while it is shown does it watch the application's keys: a
// key goes to the focused widget, which may be in another page or window.
class CopyNotice : public QLabel {
    Q_OBJECT
public:
    explicit CopyNotice(QWidget* window) : QLabel(window)
    {
        setObjectName(kName);
        setStyleSheet(u"QLabel { background: palette(tooltip-base); color: palette(tooltip-text); "
                      u"border: 1px solid palette(dark); padding: 3px 6px; }"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
        hide();
    }

    void show_for(const QString& text, QWidget* near)
    {
        setText(text);
        adjustSize();
        move(place(near));
        raise();
        show();
        qApp->installEventFilter(this);
        timer_.start(kCopyNoticeMs);
    }

protected:
    void hideEvent(QHideEvent* event) override
    {
        qApp->removeEventFilter(this);
        timer_.stop();
        QLabel::hideEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            hide();
        return QLabel::eventFilter(watched, event);
    }

private:
    // Beside the end of a result label's first line; inside the top right
    // corner of a text area; inside a chart's top left; always within the
    // window, below the widget where its right has no room.
    QPoint place(QWidget* near) const
    {
        auto* window = parentWidget();
        const int gap = 8;
        QPoint at;
        if (auto* label = qobject_cast<QLabel*>(near)) {
            const QString first = label->text().section(u'\n', 0, 0);
            const int end = label->contentsRect().left() + label->fontMetrics().horizontalAdvance(first);
            at = label->mapTo(window, QPoint(end + 2 * gap, 0));
        } else if (qobject_cast<QTextEdit*>(near)) {
            at = near->mapTo(window, QPoint(near->width() - width() - gap, gap));
        } else {
            at = near->mapTo(window, QPoint(gap, gap));
        }
        if (at.x() + width() > window->width())
            at = near->mapTo(window, QPoint(0, near->height() + gap / 2));
        at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - height())));
        return at;
    }

    QTimer timer_;
};

} // namespace

void show_copy_notice(QWidget* near, const QString& text)
{
    if (!near)
        return;
    QWidget* window = near->window();
    auto* notice = window->findChild<CopyNotice*>(kName, Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new CopyNotice(window);
    notice->show_for(text, near);
}

void tell_beside_result(QWidget* source, const QString& text)
{
    announce(source, text);
    const PageState* state = PageState::of(source);
    QWidget* result = state ? state->result() : nullptr;
    show_copy_notice(result && result->isVisible() ? result : source, text);
}

QLabel* copy_notice_of(const QWidget* window)
{
    return window ? window->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace velmora::gui

#include "copy_notice.moc"
