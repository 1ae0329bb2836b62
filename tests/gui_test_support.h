#pragma once

// Drives calculation pages the way a user does: pages found by their tab
// title, fields and lists by objectName, buttons by their text, results read
// from their widgets. Never by position, so that a page added or moved fails
// only the rows that name it. Windows are shown, activated and given the focus
// here too, each wait bounded and failing with where things stand.
//
// Lookups (page_titled, show_page, field, choice_list, button, result_widget,
// result_or_chart) return nullptr when nothing matches: check them with
// QVERIFY, a missing page or widget is one failing row. Actions (type_into,
// fill, choose, press, the window and focus helpers) and result_text and
// result_for fail the running row themselves, naming what is missing; the
// actions then return false, to be checked the same way.

#include "gui/charts/chart_panel.h"
#include "main_window.h"
#include "test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace velmora::test {

inline const QString kError = QStringLiteral("Erreur: valeurs numériques requises");

// French typography's no-break spaces as ordinary ones, for texts compared
// with what a test writes plainly.
inline QString plain_spaces(QString text)
{
    return text.replace(u'\u202F', u' ').replace(u'\u00A0', u' ');
}

// WCAG's relative luminance and contrast ratio, written here apart from the
// program's own, which the tests check.
inline double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

inline double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop's palette, as a dark scheme gives it; `highlight` as the
// scheme has it (some dark schemes have one that hardly stands out).
inline QPalette dark_palette(const QColor& highlight = QColor(42, 130, 218))
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    dark.setColor(QPalette::Highlight, highlight);
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::PlaceholderText, QColor(240, 240, 240, 128));
    return dark;
}

// Fails the running row with `message` and returns false.
inline bool fail_row(const QString& message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return false;
}

// The inner tab widgets of the domain tabs under `root` (the window, or one
// domain tab), in the window's order.
inline QList<QTabWidget*> sub_tab_widgets(QWidget* root)
{
    auto* domains = root ? root->findChild<QTabWidget*>(QStringLiteral("tabs")) : nullptr;
    if (!domains)
        return root ? root->findChildren<QTabWidget*>(QStringLiteral("sub_tabs")) : QList<QTabWidget*>();
    QList<QTabWidget*> all;
    for (int d = 0; d < domains->count(); ++d) {
        if (auto* pages = domains->widget(d)->findChild<QTabWidget*>(QStringLiteral("sub_tabs")))
            all << pages;
    }
    return all;
}

// The calculation page a tab shows: inside the scroll area that holds it.
inline QWidget* page_of_tab(QWidget* tab)
{
    if (auto* area = qobject_cast<QScrollArea*>(tab))
        return area->widget();
    return tab;
}

// The page with the tab title `title` under `root`, in whichever domain tab
// holds it; nullptr when no page has that title.
inline QWidget* page_titled(QWidget* root, QStringView title)
{
    const QList<QTabWidget*> all = sub_tab_widgets(root);
    for (QTabWidget* pages : all) {
        for (int p = 0; p < pages->count(); ++p) {
            if (pages->tabText(p) == title)
                return page_of_tab(pages->widget(p));
        }
    }
    return nullptr;
}

inline QWidget* page_titled(velmora::Velmora& window, QStringView title)
{
    return page_titled(static_cast<QWidget*>(&window), title);
}

// The same page made current, with its domain tab, so that it has a real size
// and focus works; nullptr when no page has that title.
inline QWidget* show_page(QWidget* root, QStringView title)
{
    QWidget* page = page_titled(root, title);
    // Each tab widget between the root and the page shows the tab that holds
    // it, the outermost first, as a user clicks.
    QList<std::pair<QTabWidget*, QWidget*>> steps;
    for (QWidget* w = page; w && w != root; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
            steps.prepend({tabs, w});
    }
    for (const auto& [tabs, tab] : steps)
        tabs->setCurrentWidget(tab);
    return page;
}

inline QWidget* show_page(velmora::Velmora& window, QStringView title)
{
    return show_page(static_cast<QWidget*>(&window), title);
}

// Every page title of the window, domain tab by domain tab, for tables that
// visit each page (by its title).
inline QStringList page_titles(QWidget* root)
{
    QStringList titles;
    const QList<QTabWidget*> all = sub_tab_widgets(root);
    for (QTabWidget* pages : all) {
        for (int p = 0; p < pages->count(); ++p)
            titles << pages->tabText(p);
    }
    return titles;
}

inline QStringList page_titles(velmora::Velmora& window)
{
    return page_titles(static_cast<QWidget*>(&window));
}

inline QLineEdit* field(QWidget* root, const QString& name)
{
    return root ? root->findChild<QLineEdit*>(name) : nullptr;
}

inline QComboBox* choice_list(QWidget* root, const QString& name)
{
    return root ? root->findChild<QComboBox*>(name) : nullptr;
}

// The button showing `text`; with no text, the page's one button.
inline QPushButton* button(QWidget* root, const QString& text = {})
{
    const auto buttons = root ? root->findChildren<QPushButton*>() : QList<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (text.isEmpty() || b->text() == text)
            return b;
    }
    return nullptr;
}

// A page's result widget (label or text area), found by its "_result" name.
inline QWidget* result_widget(QWidget* page)
{
    const auto widgets = page ? page->findChildren<QWidget*>() : QList<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->objectName().endsWith(QLatin1String("_result")))
            return w;
    }
    return nullptr;
}

// The widget that shows a page's outcome: its result widget, or its chart
// where it has none (the IDF page).
inline QWidget* result_or_chart(QWidget* page)
{
    if (QWidget* result = result_widget(page))
        return result;
    return page ? page->findChild<velmora::gui::ChartPanel*>() : nullptr;
}

// The text a result widget shows: the one named `name` under `root`, or with
// no name the page's own (result_widget). A missing one fails the row.
inline QString result_text(QWidget* root, const QString& name = {})
{
    QWidget* result = nullptr;
    if (root)
        result = name.isEmpty() ? result_widget(root) : root->findChild<QWidget*>(name);
    if (auto* label = qobject_cast<QLabel*>(result))
        return label->text();
    if (auto* edit = qobject_cast<QTextEdit*>(result))
        return edit->toPlainText();
    fail_row(QStringLiteral("no result widget %1").arg(name.isEmpty() ? QStringLiteral("*_result") : name));
    return QStringLiteral("<no result>");
}

// The page's result text, empty where the page has no result widget (a page
// may show a chart alone); for comparing pages of every kind.
inline QString result_text_if_any(QWidget* page)
{
    return result_widget(page) ? result_text(page) : QString();
}

// The data of the page's chart as its "Copier les données" gives it; empty
// where the page has no chart or it is not drawn.
inline QString chart_data_of(QWidget* page)
{
    auto* chart = page ? page->findChild<velmora::gui::ChartPanel*>() : nullptr;
    return chart ? chart->data_text() : QString();
}

// Replaces the field's text with keystrokes, as a user editing it would.
inline bool type_into(QWidget* root, const QString& name, const QString& text)
{
    QLineEdit* edit = field(root, name);
    if (!edit)
        return fail_row(QStringLiteral("no field %1").arg(name));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // QTest types only printable ASCII; other text is pasted in one go.
    const bool typeable =
        std::ranges::all_of(text, [](QChar c) { return c >= u' ' && c <= u'~'; });
    if (typeable)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
    if (edit->text() != text)
        return fail_row(QStringLiteral("could not type into %1").arg(name));
    return true;
}

// "name=text;name=text" assignments, applied in order.
inline bool fill(QWidget* root, const QString& assignments)
{
    const QStringList parts = assignments.split(u';', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0)
            return fail_row(QStringLiteral("not an assignment: %1").arg(part));
        if (!type_into(root, part.left(eq), part.mid(eq + 1)))
            return false;
    }
    return true;
}

inline bool choose(QWidget* root, const QString& list_name, const QString& item)
{
    QComboBox* list = choice_list(root, list_name);
    if (!list)
        return fail_row(QStringLiteral("no list %1").arg(list_name));
    const int index = list->findText(item);
    if (index < 0)
        return fail_row(QStringLiteral("no item %1 in %2").arg(item, list_name));
    list->setCurrentIndex(index);
    return true;
}

inline bool press(QWidget* root, const QString& text = {})
{
    QPushButton* b = button(root, text);
    if (!b)
        return fail_row(QStringLiteral("no button %1").arg(text));
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// Types the fields ("name=text;..."), picks `choice` in the list named
// `list` when there is one, and presses the page's button.
inline bool fill_and_press(QWidget* page, const QString& fields, const QString& list = {},
                           const QString& choice = {})
{
    if (!fill(page, fields))
        return false;
    if (!list.isEmpty() && !choose(page, list, choice))
        return false;
    return press(page);
}

// A page's title as the name of a file pinned for it:
// "Stations d'Épuration" → "stations-d-epuration".
inline QString file_name_of(const QString& title)
{
    QString name;
    for (QChar c : title.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            name += c.toLower();
        else if (c.category() != QChar::Mark_NonSpacing && !name.endsWith(u'-'))
            name += u'-';
    }
    return name;
}

// Types the fields ("name=text;..."), picks `choice` in the page's list
// (empty: leaves it), presses the page's button and returns the result text.
// Whatever is missing fails the row and gives a text that says so ("no ...").
inline QString result_for(QWidget* page, const QString& fields, const QString& choice = {})
{
    if (!fill(page, fields))
        return QStringLiteral("no field typed");
    if (!choice.isEmpty()) {
        auto* list = page ? page->findChild<QComboBox*>() : nullptr;
        if (!list) {
            fail_row(QStringLiteral("no list on the page for %1").arg(choice));
            return QStringLiteral("no list");
        }
        if (!choose(page, list->objectName(), choice))
            return QStringLiteral("no entry ") + choice;
    }
    if (!press(page))
        return QStringLiteral("no button");
    return result_text(page);
}

// ---- windows and the keyboard focus -------------------------------------

// A widget as a failure message names it: its class, its name and the page
// it stands on ("ChartPanel idf_canvas on Courbes IDF"), or "nothing".
inline QString widget_description(QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += u' ' + widget->objectName();
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        auto* pages = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (pages && pages->objectName() == u"sub_tabs" && pages->indexOf(w) >= 0)
            return text + QStringLiteral(" on ") + pages->tabText(pages->indexOf(w));
    }
    return text;
}

// Shown and exposed: laid out at its real size, painted, its geometry final.
inline bool show_exposed(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail_row(QStringLiteral("%1 was never exposed").arg(widget_description(&window)));
    return true;
}

// Shown, exposed and the active window, so that the focus and the keyboard
// reach it. Showing a window already on screen changes nothing: this also
// brings back one that another window took the activation from.
inline bool activate(QWidget& window)
{
    if (!show_exposed(window))
        return false;
    window.activateWindow();
    // The platform's window active, then the application's: the focus follows the latter.
    if (!QTest::qWaitForWindowActive(&window)
        || !QTest::qWaitFor([&window] { return window.isActiveWindow(); }))
        return fail_row(QStringLiteral("%1 never became active; %2 is").arg(
            widget_description(&window), widget_description(QApplication::activeWindow())));
    return true;
}

// The program's window as the user finds it: active, its first activation
// having put the focus in the first field of the page it opens on. The focus
// goes to the domain tab bar first, then on, a moment later; wherever it
// lands, the row goes on or fails at once, naming it (a page without a form
// put first would leave it on its chart).
inline bool show_active(velmora::Velmora& window)
{
    if (!activate(window))
        return false;
    const bool moved_on = QTest::qWaitFor(
        [] {
            QWidget* focus = QApplication::focusWidget();
            return focus && !qobject_cast<QTabBar*>(focus);
        },
        1000);
    QWidget* focus = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(focus))
        return fail_row(QStringLiteral("the first activation left the focus on %1%2, not in a field")
                            .arg(widget_description(focus),
                                 moved_on ? QString() : QStringLiteral(" (it never moved on)")));
    return true;
}

// Waits, briefly, for the focus to be on `widget`: focus moves within an
// active window at once, so a wait that runs out names where the focus is.
inline bool wait_for_focus(QWidget* widget)
{
    if (!widget)
        return fail_row(QStringLiteral("no widget to wait for the focus on"));
    if (!widget->window()->isActiveWindow())
        return fail_row(QStringLiteral("the focus cannot reach %1: its window is not active")
                            .arg(widget_description(widget)));
    if (!QTest::qWaitFor([widget] { return widget->hasFocus(); }, 1000))
        return fail_row(QStringLiteral("the focus is on %1, not on %2")
                            .arg(widget_description(QApplication::focusWidget()),
                                 widget_description(widget)));
    return true;
}

// Gives `widget` the focus, as Tab or a click would, and waits for it; a
// widget that cannot take it (hidden, as on a page not shown, disabled,
// without a focus policy) fails the row at once.
inline bool focus_on(QWidget* widget, Qt::FocusReason reason = Qt::OtherFocusReason)
{
    if (!widget)
        return fail_row(QStringLiteral("no widget to give the focus to"));
    const auto refuse = [widget](const char* why) {
        return fail_row(QStringLiteral("%1 cannot take the focus: %2")
                            .arg(widget_description(widget), QLatin1String(why)));
    };
    if (!widget->isVisible())
        return refuse("hidden");
    if (!widget->isEnabled())
        return refuse("disabled");
    if (widget->focusPolicy() == Qt::NoFocus)
        return refuse("it has no focus policy");
    widget->setFocus(reason);
    return wait_for_focus(widget);
}

// `window` active, with the keyboard focus on `widget`.
inline bool focus_in_active_window(QWidget& window, QWidget* widget)
{
    return activate(window) && focus_on(widget);
}

// The page titled `title` made current and `root`'s window shown and exposed,
// so that the page is laid out and painted at its real size; nullptr, the row
// failed, when the page is missing or the window never shows.
inline QWidget* expose_page(QWidget& root, QStringView title)
{
    QWidget* page = show_page(&root, title);
    if (!page) {
        fail_row(QStringLiteral("no page ") + title.toString());
        return nullptr;
    }
    return show_exposed(*root.window()) ? page : nullptr;
}

// The same with the window active too, so that keys and the focus reach the
// page.
inline QWidget* activate_page(QWidget& root, QStringView title)
{
    QWidget* page = expose_page(root, title);
    return page && activate(*root.window()) ? page : nullptr;
}

// Every widget the keyboard focus goes to while it lives, each with what
// `also` reads at that moment. Its connection ends with it: a test that
// fails half-way returns with nothing left listening (a connection kept to
// the test object outlived the lists it filled, and the next focus change
// wrote into freed memory).
class FocusChanges : public QObject {
public:
    explicit FocusChanges(std::function<bool()> also = {}) : also_(std::move(also))
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            widgets << now;
            if (also_)
                read << also_();
        });
    }

    QList<QWidget*> widgets;
    QList<bool> read; // what `also` gave at each change

private:
    std::function<bool()> also_;
};

} // namespace velmora::test
