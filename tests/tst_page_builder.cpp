// What every calculation page does the same way, checked on all fourteen of
// the real window's pages: Return computes, results can be selected and
// copied, Tab leaves the text areas, charts and fields have accessible names.
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_builder.h"
#include "fixture_pages.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

using namespace velmora::test;
using velmora::Velmora;
using velmora::gui::ChartPanel;
using namespace Qt::StringLiterals;

namespace {

// Calls visit(page widget, page title) for every page of the window.
void for_each_page(Velmora& window, const std::function<void(QWidget*, const QString&)>& visit)
{
    for (const QString& title : page_titles(window))
        visit(page_titled(window, title), title);
}

QString accessible_text(QObject* object, QAccessible::Text which)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QStringLiteral("<no accessible interface>");
}

// A page whose handler fails in a way no page foresees.
class FailingPage : public QObject {
public:
    std::function<void()> failure;
    QLabel* label = nullptr;
    QTextEdit* text = nullptr;
    void handle()
    {
        if (label)
            label->setText(QStringLiteral("computing"));
        failure();
    }
};

// A page whose handler counts its runs.
class CountingHandler : public QObject {
public:
    int computed = 0;
    void handle() { ++computed; }
};

} // namespace

class TestPageBuilder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { window.reset(); }

    void return_computes_data();
    void return_computes();
    void return_computes_in_every_row();
    void result_label_copies_data();
    void result_label_copies();
    void tab_leaves_text_area_data();
    void tab_leaves_text_area();
    void field_accessible_name_data();
    void field_accessible_name();
    void chart_accessible_data();
    void chart_accessible();
    void unexpected_exception_stays_in_the_page_data();
    void unexpected_exception_stays_in_the_page();

private:
    // The window the tables are read from.
    std::unique_ptr<Velmora> window;
};

void TestPageBuilder::initTestCase()
{
    window = std::make_unique<Velmora>();
}

// Return in each row of a page, a field or a list, and keypad Enter, press
// its button once: the handler runs once a key.
void TestPageBuilder::return_computes_in_every_row()
{
    CountingHandler receiver;
    const velmora::gui::BuiltPage built =
        velmora::gui::build_page(field_and_list_page(), &receiver, &CountingHandler::handle);
    std::unique_ptr<QWidget> page(built.widget);
    QLineEdit* value = built.field("value_input");
    QComboBox* choice = built.choice("method_combo");
    QVERIFY(value && choice);
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(receiver.computed, 1);
    QTest::keyClick(value, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(receiver.computed, 2);
    QTest::keyClick(choice, Qt::Key_Return);
    QCOMPARE(receiver.computed, 3);
    QTest::keyClick(choice, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(receiver.computed, 4);
}

void TestPageBuilder::return_computes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field_name");
    for_each_page(*window, [](QWidget* page, const QString& title) {
        const auto fields = page->findChildren<QLineEdit*>();
        for (const QLineEdit* f : fields) {
            if (!f->objectName().isEmpty())
                QTest::addRow("%s / %s", qPrintable(title), qPrintable(f->objectName()))
                    << title << f->objectName();
        }
    });
}

// Return, and keypad Enter, in a field give what a click gives on the same
// input, chart included; typing alone computes nothing.
void TestPageBuilder::return_computes()
{
    QFETCH(QString, page);
    QFETCH(QString, field_name);
    Velmora keyed;
    Velmora clicked;
    QVERIFY(show_exposed(keyed));
    QWidget* keyed_page = show_page(keyed, page);
    QWidget* clicked_page = show_page(clicked, page);
    QVERIFY(keyed_page && clicked_page);
    QLineEdit* edit = field(keyed_page, field_name);
    QVERIFY(edit);
    const QString initial = result_text(keyed_page);

    for (auto [text, key] : {std::pair{"2", Qt::Key_Return}, std::pair{"3.5", Qt::Key_Enter}}) {
        QVERIFY(type_into(keyed_page, field_name, text));
        QVERIFY(type_into(clicked_page, field_name, text));
        if (key == Qt::Key_Return)
            QCOMPARE(result_text(keyed_page), initial);
        edit->setFocus();
        QTest::keyClick(edit, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(press(clicked_page));
        QVERIFY(result_text(keyed_page) != initial);
        QCOMPARE(result_text(keyed_page), result_text(clicked_page));
        QCOMPARE(chart_data_of(keyed_page), chart_data_of(clicked_page));
        QCOMPARE(edit->text(), QString::fromLatin1(text)); // the field keeps what was typed
    }
}

void TestPageBuilder::result_label_copies_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label_name");
    for_each_page(*window, [](QWidget* page, const QString& title) {
        const auto labels = page->findChildren<QLabel*>();
        for (const QLabel* l : labels) {
            if (l->objectName().endsWith(QLatin1String("_result")))
                QTest::addRow("%s", qPrintable(l->objectName())) << title << l->objectName();
        }
    });
}

// A result is selected from the keyboard (Ctrl+A) or with the mouse and copied
// with Ctrl+C, and its look and size policy stay those of a plain label.
void TestPageBuilder::result_label_copies()
{
    QFETCH(QString, page);
    QFETCH(QString, label_name);
    Velmora w;
    QWidget* p = activate_page(w, page);
    QVERIFY(p);
    QVERIFY(press(p));
    auto* label = p->findChild<QLabel*>(label_name);
    QVERIFY(label);
    QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // The result spans the page, as wide as its button.
    QCOMPARE(label->width(), button(p)->width());

    QApplication::clipboard()->clear();
    label->setFocus();
    QVERIFY(label->hasFocus());
    QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(label->selectedText(), label->text());
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), label->text());

    // The label's context menu copies the selection too.
    QApplication::clipboard()->clear();
    const QPoint where(4, label->height() / 2);
    QContextMenuEvent request(QContextMenuEvent::Mouse, where, label->mapToGlobal(where));
    QApplication::sendEvent(label, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* copy = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Copy))
            copy = action;
    }
    QVERIFY(copy && copy->isEnabled());
    copy->trigger();
    menu->close();
    QCOMPARE(QApplication::clipboard()->text(), label->text());

    // A double click selects one word; the text is still the result's.
    label->setSelection(0, 0);
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
    QVERIFY(!label->selectedText().isEmpty());
    QVERIFY(label->text().startsWith(label->selectedText()));
}

void TestPageBuilder::tab_leaves_text_area_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("area_name");
    QTest::newRow("pollutant_result") << "Charge Polluante" << "pollutant_result";
    QTest::newRow("treatment_result") << "Stations d'Épuration" << "treatment_result";
}

void TestPageBuilder::tab_leaves_text_area()
{
    QFETCH(QString, page);
    QFETCH(QString, area_name);
    Velmora w;
    QWidget* p = activate_page(w, page);
    QVERIFY(p);
    auto* area = p->findChild<QTextEdit*>(area_name);
    QVERIFY(area);
    QVERIFY(!area->isReadOnly());
    area->setFocus();
    QTest::keyClicks(area, "note");
    QTest::keyClick(area, Qt::Key_Tab);
    QVERIFY(!area->hasFocus());
    QCOMPARE(area->toPlainText(), QStringLiteral("note")); // editable, no tab typed
    QCOMPARE(area->maximumHeight(), 150);
}

void TestPageBuilder::field_accessible_name_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field_name");
    QTest::addColumn<QString>("label");
    for_each_page(*window, [](QWidget* page, const QString& title) {
        const auto labels = page->findChildren<QLabel*>();
        for (const QLabel* l : labels) {
            if (auto* buddy = qobject_cast<QLineEdit*>(l->buddy()))
                QTest::addRow("%s / %s", qPrintable(title), qPrintable(buddy->objectName()))
                    << title << buddy->objectName() << l->text();
        }
    });
}

// A screen reader names each field by its form label.
void TestPageBuilder::field_accessible_name()
{
    QFETCH(QString, page);
    QFETCH(QString, field_name);
    QFETCH(QString, label);
    QLineEdit* edit = field(page_titled(*window, page), field_name);
    QVERIFY(edit);
    QCOMPARE(accessible_text(edit, QAccessible::Name), label);
}

void TestPageBuilder::chart_accessible_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");       // the figure's
    QTest::addColumn<QString>("description"); // after a draw with the initial values
    QTest::newRow("idf_canvas")
        << u"Courbes IDF"_s << u"Courbes Intensité-Durée-Fréquence"_s
        << u"T=10\u00A0ans\u202F: 5\u00A0minutes, 150\u00A0millimètres par heure\u202F; "
           u"10\u00A0minutes, 120\u00A0millimètres par heure\u202F; 15\u00A0minutes, 100\u00A0millimètres par heure\u202F; 30\u00A0minutes, 80\u00A0millimètres par heure\u202F; "
           u"60\u00A0minutes, 60\u00A0millimètres par heure\u202F; 120\u00A0minutes, 40\u00A0millimètres par heure. T=100\u00A0ans\u202F: "
           u"5\u00A0minutes, 200\u00A0millimètres par heure\u202F; 10\u00A0minutes, 160\u00A0millimètres par heure\u202F; 15\u00A0minutes, 130\u00A0millimètres par heure\u202F; "
           u"30\u00A0minutes, 100\u00A0millimètres par heure\u202F; 60\u00A0minutes, 75\u00A0millimètres par heure\u202F; 120\u00A0minutes, 50\u00A0millimètres par heure."_s;
    QTest::newRow("pump_canvas")
        << u"Sélection de Pompes"_s << u"Courbe Caractéristique de la Pompe"_s
        << u"Courbe H-Q\u202F: 50\u00A0mètres cubes par heure, 39\u00A0mètres\u202F; "
           u"75\u00A0mètres cubes par heure, 33\u00A0mètres\u202F; 100\u00A0mètres cubes par heure, 30\u00A0mètres\u202F; 125\u00A0mètres cubes par heure, 24\u00A0mètres\u202F; "
           u"150\u00A0mètres cubes par heure, 18\u00A0mètres. Point de fonctionnement\u202F: 100\u00A0mètres cubes par heure, 30\u00A0mètres."_s;
    QTest::newRow("balance_canvas")
        << u"Bilan Hydrique"_s << u"Bilan Hydrique"_s
        << u"Apports\u202F: 1000\u00A0mètres cubes par jour\u202F; Consommation\u202F: 800\u00A0mètres cubes par jour\u202F; "
           u"Evaporation\u202F: 50\u00A0mètres cubes par jour\u202F; Fuites\u202F: 20\u00A0mètres cubes par jour."_s;
}

// A chart is named with the figure's title from the start (named after its
// page, the chart that opens its page repeated the page's title; nameless
// while empty, it was said as « graphique » alone) and once drawn described
// by its data, without the title again.
void TestPageBuilder::chart_accessible()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, description);
    Velmora w;
    QWidget* p = show_page(w, page);
    QVERIFY(p);
    auto* chart = p->findChild<ChartPanel*>();
    QVERIFY(chart);
    QCOMPARE(accessible_text(chart, QAccessible::Name), title);
    QVERIFY(accessible_text(chart, QAccessible::Description).isEmpty());
    QVERIFY(press(p));
    QCOMPARE(accessible_text(chart, QAccessible::Name), title);
    QCOMPARE(accessible_text(chart, QAccessible::Description), description);
}

void TestPageBuilder::unexpected_exception_stays_in_the_page_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("text_area");
    const char* kinds[] = {"bad_alloc", "logic_error", "not a std::exception"};
    for (int k = 0; k < 3; ++k) {
        QTest::addRow("%s, label", kinds[k]) << k << false;
        QTest::addRow("%s, text area", kinds[k]) << k << true;
    }
}

// Whatever a handler throws ends at its button: the page shows its error text
// and nothing reaches Qt's event loop (where it would end the program).
void TestPageBuilder::unexpected_exception_stays_in_the_page()
{
    QFETCH(int, kind);
    QFETCH(bool, text_area);
    FailingPage handler;
    handler.failure = [kind] {
        if (kind == 0)
            throw std::bad_alloc();
        if (kind == 1)
            throw std::logic_error("unforeseen");
        throw 42;
    };
    const velmora::gui::BuiltPage built = velmora::gui::build_page(
        text_area ? text_area_page() : field_and_list_page(), &handler, &FailingPage::handle);
    handler.text = built.text_area();
    handler.label = built.label();
    std::unique_ptr<QWidget> page(built.widget);
    QVERIFY(show_exposed(*page));
    QVERIFY(press(page.get(), QStringLiteral("Calculer")));
    QCOMPARE(result_text(page.get(), QStringLiteral("some_result")), kError);
    // Return in the field goes the same way.
    if (handler.label)
        handler.label->setText(QStringLiteral("Résultat: -"));
    else
        handler.text->clear();
    QLineEdit* value = field(page.get(), QStringLiteral("value_input"));
    QVERIFY(value);
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(result_text(page.get(), QStringLiteral("some_result")), kError);
}

VELMORA_TEST_MAIN(TestPageBuilder)
#include "tst_page_builder.moc"
