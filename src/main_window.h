#pragma once

#include "water_icon.h"

#include <QMainWindow>
#include <QRect>

class QTabWidget;

namespace velmora {

namespace gui {
class HelpWindow;
class Journal;
}

// Where the window opens: `wanted` (its frame included) where the screen's
// available area holds it, otherwise the same place and size shrunk and moved
// just enough to fit inside `available` (a small screen, a large display scale).
QRect fit_window(const QRect& wanted, const QRect& available);

// The main window: one tab per domain, built eagerly in a fixed order.
// Ctrl+PgDown and Ctrl+PgUp move between the domain tabs from anywhere in it;
// F1 opens the current page's help in a window of its own; Shift+F1 explains
// the focused widget.
class Velmora : public QMainWindow {
    Q_OBJECT
public:
    explicit Velmora(QWidget* parent = nullptr);

    QTabWidget* tabs = nullptr;

    // Every computation of the session, oldest first (in memory only).
    gui::Journal* journal() const { return journal_; }

protected:
    bool event(QEvent* event) override;

private:
    void explain_focus();
    void show_page_help();
    void place_on_screen();
    void step_domain_tab(int step);

    bool activated_once_ = false;
    gui::HelpWindow* help_window_ = nullptr; // made at the first F1
    gui::Journal* journal_ = nullptr;
};

} // namespace velmora
