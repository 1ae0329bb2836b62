#include "main_window.h"

#include "gui/environmental_tools.h"
#include "gui/network_sizing.h"
#include "gui/accessibility/announcer.h"
#include "gui/help/explanation.h"
#include "gui/frame/page_state.h"
#include "gui/frame/field_menus.h"
#include "gui/help/help_window.h"
#include "gui/series/series_window.h"
#include "gui/note/journal.h"
#include "gui/note/note_print.h"
#include "gui/pumping_stations.h"
#include "gui/stormwater_management.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QWhatsThis>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

QRect fit_window(const QRect& wanted, const QRect& available)
{
    if (available.isEmpty() || available.contains(wanted))
        return wanted;
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.height());
    const int x = std::clamp(wanted.x(), available.left(), available.left() + available.width() - width);
    const int y = std::clamp(wanted.y(), available.top(), available.top() + available.height() - height);
    return {x, y, width, height};
}

namespace {

// A page of a tab widget: inside the scroll area that shows it.
QWidget* page_in(QWidget* shown)
{
    if (auto* area = qobject_cast<QScrollArea*>(shown))
        return area->widget();
    return shown;
}

// The current page of a domain tab.
QWidget* current_page(QWidget* domain_tab)
{
    auto* pages = domain_tab->findChild<QTabWidget*>(u"sub_tabs"_s);
    return page_in(pages ? pages->currentWidget() : nullptr);
}

// The first widget of `page` that Tab stops at: a field, or a chart where the
// page has no form.
QWidget* first_stop_in(QWidget* page)
{
    if (!page)
        return nullptr;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(page))
            return w;
    }
    return nullptr;
}

// Shows the tab `step` away from the current one of `tabs` (round), the focus
// first on `stop_in(the tab's page)`: focused before the tab it leaves is
// hidden, the focus does not pass through a tab bar on the way (a screen
// reader said that tab bar, a title in it, before the form).
template <typename StopIn>
void step_tab(QTabWidget* tabs, int step, StopIn stop_in)
{
    const int count = tabs->count();
    const int index = (tabs->currentIndex() + step + count) % count;
    if (QWidget* stop = stop_in(tabs->widget(index)))
        stop->setFocus(Qt::ShortcutFocusReason);
    tabs->setCurrentIndex(index);
}

// Ctrl+Tab and Ctrl+Shift+Tab on a domain's pages, as QTabWidget has them
// (the next or previous page, round), the focus going to the stop it had on
// the new page, else its first stop: Qt hid the page left first, and its
// focus went to the domains' tab bar on the way, which Orca 48 said, the
// domain's title with it, before the page's.
class PageKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* pages = static_cast<QTabWidget*>(watched);
        if (!(key->modifiers() & Qt::ControlModifier)
            || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || pages->count() < 2)
            return QObject::eventFilter(watched, event);
        const int step = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) ? -1 : 1;
        step_tab(pages, step, [](QWidget* shown) {
            QWidget* page = page_in(shown);
            QWidget* stop = page ? page->focusWidget() : nullptr;
            if (!stop || !(stop->focusPolicy() & Qt::TabFocus) || !stop->isVisibleTo(page))
                stop = first_stop_in(page);
            return stop;
        });
        return true;
    }
};

} // namespace

Velmora::Velmora(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral(VELMORA_WINDOW_TITLE));
    place_on_screen();
    setWindowIcon(create_water_icon());

    tabs = new QTabWidget(this);
    tabs->setObjectName(u"tabs"_s);
    setCentralWidget(tabs);

    tabs->addTab(new gui::NetworkSizingTab, u"Dimensionnement de Réseaux"_s);
    tabs->addTab(new gui::StormwaterManagementTab, u"Gestion des Eaux Pluviales"_s);
    tabs->addTab(new gui::PumpingStationsTab, u"Stations de Pompage"_s);
    tabs->addTab(new gui::EnvironmentalToolsTab, u"Outils Environnementaux"_s);

    // The session's journal: every computation of every page, in memory.
    journal_ = new gui::Journal(this);
    const auto states = tabs->findChildren<gui::PageState*>();
    for (gui::PageState* state : states)
        state->set_journal(journal_);

    // Where Qt has no announcements, new results are spoken through a hidden
    // label, made here like every other widget, before the window is shown.
    gui::make_announcer(this);

    // A click in What's This mode shows its explanation as Shift+F1 does, in
    // a popup bounded to the screen.
    gui::show_explanations_with([](const QPoint& at, const QString& html, QWidget* widget) {
        QWhatsThis::leaveWhatsThisMode();
        gui::ExplanationPopup::show_text(at, html, widget);
    });

    // « Faire varier ce paramètre… » in a field: the series window of its page.
    gui::vary_fields_with([](gui::PageState& page, QWidget* field) { gui::SeriesWindow::open(page, field); });

    // Shift+F1: the focused widget's explanation at once, and a short summary
    // spoken (the popup reaches a screen reader as a nameless object, and a
    // whole explanation spoken in one go cannot be navigated); where the focus
    // has none, Qt's What's This mode, in which a click explains what it lands on.
    auto* explain = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(explain, &QShortcut::activated, this, &Velmora::explain_focus);
    // F1: the whole help of the current page, in a window a screen reader
    // reads line by line.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &Velmora::show_page_help);

    // Ctrl+Tab moves between the pages of the focused domain tab.
    auto* page_keys = new PageKeys(this);
    for (int i = 0; i < tabs->count(); ++i) {
        if (auto* pages = tabs->widget(i)->findChild<QTabWidget*>(u"sub_tabs"_s))
            pages->installEventFilter(page_keys);
    }
    // Ctrl+P: the print preview of the current page's last note.
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, [this] {
        QWidget* page = current_page(tabs->currentWidget());
        const gui::PageState* state = gui::PageState::of(page);
        QWidget* focus = QApplication::focusWidget();
        if (state)
            gui::print_note(*state, focus && page->isAncestorOf(focus) ? focus : page);
    });
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(next, &QShortcut::activated, this, [this] { step_domain_tab(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(previous, &QShortcut::activated, this, [this] { step_domain_tab(-1); });
}

void Velmora::explain_focus()
{
    QWidget* focus = QApplication::focusWidget();
    const QString explanation = gui::explanation_of(focus);
    if (!focus || focus->window() != this || explanation.isEmpty()) {
        QWhatsThis::enterWhatsThisMode();
        return;
    }
    // Below the caret of a field, else the middle of the widget.
    const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = caret.isValid() && !caret.isEmpty() ? caret.center() : focus->rect().center();
    // Qt's own popup is as large as its text, off a small screen; this one is bounded and scrolls.
    gui::ExplanationPopup::show_text(focus->mapToGlobal(at), explanation, focus);
    gui::announce(focus, gui::explanation_summary(focus));
}

void Velmora::show_page_help()
{
    auto* pages = tabs->currentWidget()->findChild<QTabWidget*>(u"sub_tabs"_s);
    const QString help = pages ? gui::page_help(pages->currentWidget()) : QString();
    if (help.isEmpty())
        return;
    if (!help_window_)
        help_window_ = new gui::HelpWindow(this);
    help_window_->show_help(pages->tabText(pages->currentIndex()), help);
}

void Velmora::place_on_screen()
{
    const QRect wanted(100, 100, 1200, 800);
    const QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        setGeometry(wanted);
        return;
    }
    // The frame (title bar, borders) must fit too; its size is known once the
    // window is on screen, and taken as nothing before.
    const QMargins frame = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                  geometry().top() - frameGeometry().top(),
                                                  frameGeometry().right() - geometry().right(),
                                                  frameGeometry().bottom() - geometry().bottom())
                                       : QMargins();
    const QRect fitted =
        fit_window(wanted.marginsAdded(frame), screen->availableGeometry()).marginsRemoved(frame);
    if (fitted != geometry())
        setGeometry(fitted);
}

void Velmora::step_domain_tab(int step)
{
    // Straight into the form of the page shown, ready to type. A screen
    // reader says the domain's title first: the domain tab is a named
    // grouping around the form (accessibility.h); told once more, it was
    // said twice.
    step_tab(tabs, step, [](QWidget* domain) { return first_stop_in(current_page(domain)); });
}

bool Velmora::event(QEvent* event)
{
    const bool first_show = !activated_once_
        && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate);
    // Shown, the window knows its frame: fit again where frame and all do not
    // fit, until the first activation only (afterwards the place is the user's).
    if (first_show) {
        const QRect available = screen() ? screen()->availableGeometry() : QRect();
        if (!available.isEmpty() && !available.contains(frameGeometry()))
            place_on_screen();
    }
    // Shown, the window's focus is in the first field already, for the
    // first activation to give it there (it gave it to the tab bar first,
    // which a screen reader said, then the domain's title again with the
    // field). Should the activation hand it to the tab bar all the same, it
    // is placed in the field once that is done, hence the queued call.
    if (!activated_once_ && event->type() == QEvent::Show) {
        if (QWidget* first_field = first_stop_in(current_page(tabs->widget(0))))
            first_field->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (first_show && event->type() == QEvent::WindowActivate) {
        activated_once_ = true;
        if (QWidget* first_field = first_stop_in(current_page(tabs->widget(0)))) {
            QMetaObject::invokeMethod(
                first_field,
                [first_field] {
                    QWidget* focus = QApplication::focusWidget();
                    if (!focus || qobject_cast<QTabBar*>(focus))
                        first_field->setFocus(Qt::ActiveWindowFocusReason);
                },
                Qt::QueuedConnection);
        }
    }
    return QMainWindow::event(event);
}

} // namespace velmora
