// Everything from the keyboard: Return and Enter press a focused page button
// and compute from a selection list, each exactly once; Ctrl+PgDown and
// Ctrl+PgUp land in a domain named for a screen reader; a focused chart shows
// a focus ring, and every stop's ring follows its widget's size.
#include "gui/accessibility/accessibility.h"
#include "gui/charts/chart_panel.h"
#include "gui/accessibility/announcer.h"
#include "gui/frame/page_builder.h"
#include "fixture_pages.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;
using velmora::gui::ChartPanel;

namespace {

// The frame tells a new choice where the screen reader of the Qt version's
// time does not (Qt 6.4 and Orca 43); with Qt 6.8 Orca 48 says it itself.
constexpr bool kFrameTellsChanges = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// A page whose handler counts its runs, in a main window as the real pages are
// (inside a dialog, a default button would add presses of its own).
class CountingPage : public QObject {
public:
    int runs = 0;
    QMainWindow window;
    QLineEdit* field = nullptr;
    QComboBox* choice = nullptr;
    QPushButton* button = nullptr;

    CountingPage()
    {
        const velmora::gui::BuiltPage page =
            velmora::gui::build_page(velmora::test::field_and_list_page(), this, &CountingPage::handle);
        field = page.field("value_input");
        choice = page.choice("method_combo");
        window.setCentralWidget(page.widget);
        button = page.widget->findChild<QPushButton*>();
    }

    void handle() { ++runs; }
};

// One page in two windows, to hold what the keyboard gives against what the
// mouse gives: keys go to the keyed window, shown and active; the clicked one
// is never shown.
struct KeyedAndClicked {
    Velmora keyed;
    Velmora clicked;
    QWidget* keyed_page = nullptr;
    QWidget* clicked_page = nullptr;

    bool open(const QString& title)
    {
        if (!show_active(keyed))
            return false;
        keyed_page = show_page(keyed, title);
        clicked_page = show_page(clicked, title);
        return keyed_page && clicked_page ? true : fail_row(u"no page "_s + title);
    }

    std::pair<QWidget*, QWidget*> pages() const { return {keyed_page, clicked_page}; }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // The program's own accessible interfaces, as the program installs them.
    void initTestCase() { velmora::gui::install_accessibility(); }

    void each_key_runs_the_handler_once_data();
    void each_key_runs_the_handler_once();
    void arrows_in_a_list_tell_the_choice();
    void open_list_takes_return_for_itself();
    void return_on_every_page_button_data();
    void return_on_every_page_button();
    void return_in_every_list_data();
    void return_in_every_list();
    void ctrl_page_keys_tell_the_domain_data();
    void ctrl_page_keys_tell_the_domain();
    void focused_chart_shows_a_frame();
    void focus_rings_follow_a_resize_data();
    void focus_rings_follow_a_resize();
};

void TestKeyboard::each_key_runs_the_handler_once_data()
{
    QTest::addColumn<QString>("target"); // field, list or button
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::newRow("Return in the field") << "field" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter in the field") << "field" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in the list") << "list" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter in the list") << "list" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return on the button") << "button" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on the button") << "button" << int(Qt::Key_Enter) << true;
    QTest::newRow("Space on the button") << "button" << int(Qt::Key_Space) << false;
}

void TestKeyboard::each_key_runs_the_handler_once()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    CountingPage page;
    QVERIFY(page.button->autoDefault());
    QWidget* widget = page.button;
    if (target == u"field"_s)
        widget = page.field;
    else if (target == u"list"_s)
        widget = page.choice;
    QVERIFY(focus_in_active_window(page.window, widget));
    QTest::keyClick(page.window.windowHandle(), Qt::Key(key),
                    keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(page.runs, 1);
    QCOMPARE(QApplication::focusWidget(), widget);
    QCOMPARE(page.choice->currentIndex(), 0); // the choice stays as it was
}

// Down on the closed list changes the choice and tells it once (on Qt 6.4); Up again.
void TestKeyboard::arrows_in_a_list_tell_the_choice()
{
    CountingPage page;
    QVERIFY(focus_in_active_window(page.window, page.choice));
    for (const auto& [key, told] : {std::pair{Qt::Key_Down, u"Deux"_s}, std::pair{Qt::Key_Up, u"Une"_s}}) {
        QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
        QTest::keyClick(page.window.windowHandle(), key);
        QCOMPARE(page.choice->currentText(), told);
        if (!kFrameTellsChanges) {
            QCoreApplication::processEvents();
            QCOMPARE(spoken.count(), 0);
            continue;
        }
        QTRY_COMPARE(spoken.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(spoken.count(), 1);
        QCOMPARE(spoken.at(0).at(1).toString(), told);
    }
    // A choice made by the program is not the user's: nothing is told.
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    page.choice->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QCOMPARE(spoken.count(), 0);
    QCOMPARE(page.runs, 0);
}

// With its popup open, Return chooses the entry under the cursor and computes
// nothing (the reader follows the popup itself: nothing is announced); closed
// again, Return computes.
void TestKeyboard::open_list_takes_return_for_itself()
{
    CountingPage page;
    QVERIFY(focus_in_active_window(page.window, page.choice));
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    page.choice->showPopup();
    QAbstractItemView* list = page.choice->view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(page.choice->currentText(), u"Deux"_s);
    QCOMPARE(page.runs, 0);
    QCoreApplication::processEvents();
    QCOMPARE(spoken.count(), 0);
    // The offscreen platform leaves the closed popup the active window.
    QVERIFY(activate(page.window));
    QVERIFY(wait_for_focus(page.choice));
    QTest::keyClick(page.window.windowHandle(), Qt::Key_Return);
    QCOMPARE(page.runs, 1);
}

void TestKeyboard::return_on_every_page_button_data()
{
    QTest::addColumn<QString>("page_title");
    Velmora window;
    for (const QString& title : velmora::test::page_titles(window))
        QTest::newRow(qPrintable(title)) << title;
}

// Return on a page's focused button gives what a click gives, chart included.
void TestKeyboard::return_on_every_page_button()
{
    QFETCH(QString, page_title);
    KeyedAndClicked windows;
    QVERIFY(windows.open(page_title));
    auto [keyed_page, clicked_page] = windows.pages();
    auto* button = keyed_page->findChild<QPushButton*>();
    QVERIFY(focus_on(button));
    QTest::keyClick(windows.keyed.windowHandle(), Qt::Key_Return);
    press(clicked_page, button->text());
    QCOMPARE(result_text_if_any(keyed_page), result_text_if_any(clicked_page));
    QCOMPARE(chart_data_of(keyed_page), chart_data_of(clicked_page));
    QVERIFY(!result_text_if_any(keyed_page).isEmpty() || !chart_data_of(keyed_page).isEmpty());
    QVERIFY(button->hasFocus());
}

void TestKeyboard::return_in_every_list_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("list_name");
    QTest::addColumn<QString>("choice");
    QTest::newRow("Calcul de Diamètres") << "Calcul de Diamètres" << "method_combo" << "Colebrook";
    QTest::newRow("Intensité de Pluie") << "Intensité de Pluie" << "method_combo" << "Montana";
    QTest::newRow("Sélection de Pompes") << "Sélection de Pompes" << "pump_type_combo" << "Volute";
    QTest::newRow("Stations d'Épuration")
        << "Stations d'Épuration" << "treatment_type_combo" << "Lagoons";
}

// Return in a selection list computes with the choice it shows, as the button would.
void TestKeyboard::return_in_every_list()
{
    QFETCH(QString, page_title);
    QFETCH(QString, list_name);
    QFETCH(QString, choice);
    KeyedAndClicked windows;
    QVERIFY(windows.open(page_title));
    auto [keyed_page, clicked_page] = windows.pages();
    auto* list = keyed_page->findChild<QComboBox*>(list_name);
    QVERIFY(list);
    const QString initial = result_text_if_any(keyed_page);
    choose(keyed_page, list_name, choice);
    choose(clicked_page, list_name, choice);
    QCOMPARE(result_text_if_any(keyed_page), initial); // choosing alone computes nothing
    QVERIFY(focus_on(list));
    QTest::keyClick(windows.keyed.windowHandle(), Qt::Key_Return);
    press(clicked_page, keyed_page->findChild<QPushButton*>()->text());
    QVERIFY(result_text_if_any(keyed_page) != initial);
    QCOMPARE(result_text_if_any(keyed_page), result_text_if_any(clicked_page));
    QCOMPARE(chart_data_of(keyed_page), chart_data_of(clicked_page));
    QCOMPARE(list->currentText(), choice);
}

void TestKeyboard::ctrl_page_keys_tell_the_domain_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("titles"); // after each press, from the first domain
    QTest::newRow("Ctrl+PgDown")
        << int(Qt::Key_PageDown)
        << QStringList{"Gestion des Eaux Pluviales", "Stations de Pompage", "Outils Environnementaux",
                       "Dimensionnement de Réseaux"};
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp)
                               << QStringList{"Outils Environnementaux", "Stations de Pompage"};
}

// Each press shows the next domain, its form takes the focus, and the domain
// is the focus's nearest named grouping, named with its title, which a screen
// reader says first on arriving. Nothing is announced besides: told once more
// (as Qt 6.4's frame did before the domains were groupings), the title was
// said twice.
void TestKeyboard::ctrl_page_keys_tell_the_domain()
{
    QFETCH(int, key);
    QFETCH(QStringList, titles);
    Velmora window;
    QVERIFY(show_active(window));
    for (const QString& title : titles) {
        QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
        QTest::keyClick(window.windowHandle(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(window.tabs->tabText(window.tabs->currentIndex()), title);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && window.tabs->currentWidget()->isAncestorOf(focus));
        QAccessibleInterface* domain = QAccessible::queryAccessibleInterface(window.tabs->currentWidget());
        QVERIFY(domain);
        QCOMPARE(domain->role(), QAccessible::Grouping);
        QCOMPARE(domain->text(QAccessible::Name), title);
        QCoreApplication::processEvents();
        QCOMPARE(spoken.count(), 0);
    }
}

// The frame runs along the edge of the figure in the highlight colour while
// the chart has the focus, and goes with it; the figure inside is untouched.
void TestKeyboard::focused_chart_shows_a_frame()
{
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* chart = new ChartPanel;
    auto* other = new QLineEdit;
    layout->addWidget(chart);
    layout->addWidget(other);
    chart->draw_bars({.title = u"Bilan"_s, .y_title = u"Volume (m³/jour)"_s, .y_unit = u"m³/jour"_s},
                     {{.category = u"A"_s, .value = 3, .color = Qt::blue}});
    QVERIFY(focus_in_active_window(holder, other));
    const QImage without = chart->grab().toImage();
    QVERIFY(focus_on(chart, Qt::TabFocusReason));
    const QImage with = chart->grab().toImage();
    QVERIFY(focus_on(other));
    const QImage after = chart->grab().toImage();

    const QColor highlight = chart->palette().color(QPalette::Highlight);
    const QRect area = chart->viewport()->geometry();
    const double ratio = with.devicePixelRatio();
    const auto pixel = [ratio](const QImage& image, QPoint p) {
        return image.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
    };
    for (const QPoint edge : {QPoint(area.left() + 1, area.center().y()),
                              QPoint(area.center().x(), area.top() + 1),
                              QPoint(area.right() - 1, area.center().y()),
                              QPoint(area.center().x(), area.bottom() - 1)}) {
        QCOMPARE(pixel(with, edge), highlight);
        QVERIFY(pixel(without, edge) != highlight);
        QCOMPARE(pixel(after, edge), pixel(without, edge));
    }
    const QPoint inside = area.center();
    QCOMPARE(pixel(with, inside), pixel(without, inside));
}

void TestKeyboard::focus_rings_follow_a_resize_data()
{
    QTest::addColumn<QString>("widget_name"); // empty: the page's button
    QTest::newRow("a field") << "required_flow_input";
    QTest::newRow("a list") << "pump_type_combo";
    QTest::newRow("a button") << "";
    QTest::newRow("a result") << "pump_result";
}

// A widget's focus ring runs along its edge: ringed once, then resized with
// the window (wider and narrower), its ring takes its new size.
void TestKeyboard::focus_rings_follow_a_resize()
{
    QFETCH(QString, widget_name);
    Velmora window;
    QVERIFY(show_active(window));
    QWidget* page = show_page(window, u"Sélection de Pompes");
    QVERIFY(page);
    QVERIFY(press(page));
    QWidget* widget = widget_name.isEmpty() ? page->findChild<QPushButton*>() : page->findChild<QWidget*>(widget_name);
    QVERIFY(widget);
    QVERIFY(focus_on(widget, Qt::TabFocusReason));
    auto* ring = widget->findChild<QWidget*>(u"velmora_focus_ring"_s, Qt::FindDirectChildrenOnly);
    QVERIFY(ring);
    QCOMPARE(ring->geometry(), widget->rect());
    for (const int step : {200, -300}) {
        const QSize before = widget->size();
        window.resize(window.width() + step, window.height());
        QTRY_VERIFY2(widget->width() != before.width(), qPrintable(u"%1 px wide"_s.arg(widget->width())));
        QCoreApplication::processEvents();
        QCOMPARE(ring->geometry(), widget->rect());
        QVERIFY(ring->isVisible());
    }
}

VELMORA_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
