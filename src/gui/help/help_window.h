#pragma once

#include <QFrame>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QTextBrowser;
class QTextEdit;

namespace velmora::gui {

// A page button's tooltip, then the keys that explain more (typeset).
QString with_help_keys(const QString& tooltip);

// What Shift+F1 says of an explained widget, short enough to be heard out:
// its one line (a form row: its accessible description, its symbol line in
// spoken form; the page's button, result or chart: the page's tooltip, in
// spoken form), then where the rest is. Empty for a widget without
// explanation.
QString explanation_summary(const QWidget* widget);

// The whole help of a calculation page, as rich text: its button's
// explanation. Empty for a widget that is not a page.
QString page_help(const QWidget* page);

// Where a window of `size` (frame included) goes: beside `beside` (another
// window's frame), on its right or else on its left, where `available` has
// room; otherwise against the right edge of `available`, over part of
// `beside`. Always inside `available`, shrunk if it has to be.
QRect place_beside(const QRect& beside, const QSize& size, const QRect& available);

// The size of `view` that shows its whole document without scrolling, at the
// width a reader's eye follows (QTextDocument::adjustSize), within `limit`:
// where the text is taller, `limit`'s height with room for the scroll bar.
QSize fitted_view_size(const QTextEdit* view, const QSize& limit);

// The explanation Shift+F1 shows: a popup like Qt's What's This (any key or a
// click closes it, Ctrl+C copies its text, the focus stays where it was), but
// never larger than the available area of its screen; a longer text scrolls,
// with the wheel or Up, Down, PgUp, PgDown, Home, End.
class ExplanationPopup : public QFrame {
    Q_OBJECT
public:
    // Shows `html` for `widget` below `global_pos`, in place of any popup
    // shown before.
    static ExplanationPopup* show_text(const QPoint& global_pos, const QString& html, QWidget* widget);

    QTextBrowser* text_view() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ExplanationPopup(const QString& html);

    QTextBrowser* text_;
    // A press seen on the text: the release of the click that opened the
    // popup (in What's This mode) may land on it and must not close it.
    bool pressed_ = false;
};

// F1: the current page's whole help in a window of its own, beside the main
// window, never larger than 90 % of its screen's available area. The text
// takes the focus, so a screen reader reads it line by line; Escape or F1
// closes the window and the main window gets the focus back. Not modal.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* main_window);

    // Shows the help of the page titled `page_title`, in place of the one shown.
    void show_help(const QString& page_title, const QString& html);

    QTextEdit* text_view() const { return text_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fit_beside_main_window();

    QTextEdit* text_;
};

} // namespace velmora::gui
