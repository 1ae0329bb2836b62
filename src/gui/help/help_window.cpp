#include "gui/help/help_window.h"

#include "gui/help/explanation.h"
#include "gui/frame/page_state.h"
#include "gui/help/spoken_text.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

QString help_keys()
{
    return french_typography(u"(Maj+F1 : explication, F1 : aide)"_s);
}

// A page button's tooltip (or its spoken description) without the keys.
QString without_help_keys(const QString& tooltip)
{
    const QString keys = u" "_s + help_keys();
    return tooltip.endsWith(keys) ? tooltip.chopped(keys.size()) : tooltip;
}

// `rect` moved (and shrunk if need be) just enough to lie inside `available`.
QRect inside(const QRect& rect, const QRect& available)
{
    const QSize size = rect.size().boundedTo(available.size());
    const int x = std::clamp(rect.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(rect.y(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(x, y), size};
}

// The frame a window manager draws around `window` (nothing before it is shown).
QMargins frame_of(const QWidget* window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QString with_help_keys(const QString& tooltip)
{
    return tooltip + u" "_s + help_keys();
}

QString explanation_summary(const QWidget* widget)
{
    const PageState* state = PageState::of(widget);
    if (!state || explanation_of(widget).isEmpty())
        return {};
    const bool row = state->rows().contains(widget);
    QString line;
    if (row) {
        line = spoken_description(widget);
    } else if (const auto* button = state->page()->findChild<QPushButton*>()) {
        // What a screen reader hears of the button, its units in words.
        line = spoken_form(without_help_keys(button->toolTip()));
    }
    return line + u". "_s + french_typography(u"F1 : aide complète de la page"_s);
}

QString page_help(const QWidget* page)
{
    return page ? explanation_of(page->findChild<QPushButton*>()) : QString();
}

QRect place_beside(const QRect& beside, const QSize& size, const QRect& available)
{
    const QSize fitted = size.boundedTo(available.size());
    const int room_right = available.right() - beside.right();
    const int room_left = beside.left() - available.left();
    // Without room, against the right edge: the pages' labels and values
    // begin on the left.
    int x = available.right() + 1 - fitted.width();
    if (fitted.width() <= room_right)
        x = beside.right() + 1;
    else if (fitted.width() <= room_left)
        x = beside.left() - fitted.width();
    return inside(QRect(QPoint(x, beside.top()), fitted), available);
}

QSize fitted_view_size(const QTextEdit* view, const QSize& limit)
{
    const std::unique_ptr<QTextDocument> doc(view->document()->clone());
    doc->setDefaultFont(view->font());
    const int chrome = 2 * view->frameWidth();
    doc->adjustSize();
    // No wider than the lines it takes, and its height measured at that width
    // (as the view will lay it out).
    const int width = std::min(int(std::ceil(doc->idealWidth())), std::max(1, limit.width() - chrome));
    doc->setTextWidth(width);
    const int height = int(std::ceil(doc->size().height()));
    if (height + chrome <= limit.height())
        return QSize(width + chrome, height + chrome).boundedTo(limit);
    const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    return QSize(width + chrome + bar, limit.height()).boundedTo(limit);
}

// A popup has no frame of the window manager's; said so, no platform adds one
// (the offscreen one would, outside the geometry asked for).
ExplanationPopup::ExplanationPopup(const QString& html)
    : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    text_ = new QTextBrowser(this);
    text_->setFrameShape(QFrame::NoFrame);
    // The keys stay with the popup (it closes on them), the focus where it was.
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    text_->viewport()->setCursor(Qt::ArrowCursor);
    text_->viewport()->installEventFilter(this);
    QPalette colours = text_->palette();
    colours.setBrush(QPalette::Base, colours.toolTipBase());
    colours.setBrush(QPalette::Text, colours.toolTipText());
    text_->setPalette(colours);
    text_->document()->setDocumentMargin(8);
    text_->setHtml(html);
    layout->addWidget(text_);
}

ExplanationPopup* ExplanationPopup::show_text(const QPoint& global_pos, const QString& html,
                                              QWidget* widget)
{
    static QPointer<ExplanationPopup> shown;
    if (shown)
        shown->close();
    QWhatsThis::hideText();

    auto* popup = new ExplanationPopup(html);
    QScreen* screen = QGuiApplication::screenAt(global_pos);
    if (!screen)
        screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(global_pos, QSize(800, 600));
    const int frame = 2 * popup->frameWidth();
    const QSize size =
        fitted_view_size(popup->text_, available.size() - QSize(frame, frame)) + QSize(frame, frame);
    // Centred below the point, as Qt's; above it where there is no room below.
    QPoint at(global_pos.x() - size.width() / 2, global_pos.y() + 2);
    if (at.y() + size.height() > available.top() + available.height())
        at.setY(global_pos.y() - 2 - size.height());
    if (screen)
        popup->setScreen(screen);
    popup->setGeometry(inside(QRect(at, size), available));
    popup->show();
    shown = popup;
    return popup;
}

void ExplanationPopup::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(text_->toPlainText());
        return;
    }
    // A modifier alone may begin Ctrl+C.
    const int key = event->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr)
        return;
    QScrollBar* bar = text_->verticalScrollBar();
    auto action = QAbstractSlider::SliderNoAction;
    switch (key) {
    case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
    case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
    default: break;
    }
    if (action != QAbstractSlider::SliderNoAction && bar->maximum() > bar->minimum()) {
        bar->triggerAction(action);
        return;
    }
    close();
}

bool ExplanationPopup::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the text closes it, as on Qt's; the scroll bar still scrolls.
    if (watched == text_->viewport() && event->type() == QEvent::MouseButtonPress)
        pressed_ = true;
    if (watched == text_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        if (pressed_)
            close();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

HelpWindow::HelpWindow(QWidget* main_window) : QWidget(main_window, Qt::Window)
{
    setObjectName(u"help_window"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // A read-only text edit, not a QTextBrowser: Qt presents that one as a
    // label, which Orca reads whole when it gets the focus.
    text_ = new QTextEdit(this);
    text_->setObjectName(u"help_text"_s);
    text_->setReadOnly(true);
    // A caret that the arrows move is what a screen reader follows line by line.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(text_);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F1}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void HelpWindow::show_help(const QString& page_title, const QString& html)
{
    setWindowTitle(u"Aide — "_s + page_title);
    setWindowIcon(parentWidget()->windowIcon());
    // Laid out without a scroll bar first: one left from a longer text would
    // stay, the text laid out narrower and so taller than the window made for it.
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHtml(html);
    fit_beside_main_window();
    show();
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::fit_beside_main_window()
{
    QWidget* main = parentWidget();
    QScreen* screen = main->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame is known once shown; before, the main window's, drawn by the
    // same window manager, stands for it.
    const QMargins frame = frame_of(isVisible() ? this : main);
    const QSize limit = QSize(available.width() * 9 / 10, available.height() * 9 / 10).shrunkBy(frame);
    const QSize size = fitted_view_size(text_, limit);
    setScreen(screen);
    setGeometry(place_beside(main->frameGeometry(), size.grownBy(frame), available).marginsRemoved(frame));
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The main window kept its focus widget while this one had the keyboard:
    // active again, it gives that widget the focus back.
    parentWidget()->activateWindow();
}

} // namespace velmora::gui
