// Every page explains itself: a one-line tooltip on its button, and the same
// What's This text on its button, its result and its chart, naming the units of
// its fields and the constants its formula uses; each form row explains its own
// symbol. Shift+F1 shows and speaks the focused widget's explanation.
#include "gui/accessibility.h"
#include "gui/chart_panel.h"
#include "gui/page_frame.h"
#include "gui_test_support.h"
#include "main_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWhatsThis>

#include <memory>

using namespace Qt::StringLiterals;
using velmora::Velmora;
using velmora::gui::explanation_of;
using velmora::test::page_of;

namespace {

// The page's result, or its chart where it has nothing else.
QWidget* result_of(QWidget* page)
{
    if (QWidget* result = velmora::test::result_widget(page))
        return result;
    return page->findChild<velmora::gui::ChartPanel*>();
}

QString plain(const QString& rich_text)
{
    return QTextDocumentFragment::fromHtml(rich_text).toPlainText();
}

} // namespace

class TestExplanations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { window = std::make_unique<Velmora>(); }
    void cleanupTestCase() { window.reset(); }

    void page_explains_itself_data();
    void page_explains_itself();
    void field_explains_itself_data();
    void field_explains_itself();
    void shift_f1_explains_the_focused_widget_data();
    void shift_f1_explains_the_focused_widget();
    void shift_f1_elsewhere_enters_whats_this_mode();

private:
    void show_window();

    std::unique_ptr<Velmora> window;
};

void TestExplanations::page_explains_itself_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("constants"); // as the formula uses them
    QTest::newRow("Calcul de Diamètres") << 0 << 0 << QStringList{"3.14159", "0.375", "0.5", "1000"};
    QTest::newRow("Pertes de Charge")
        << 0 << 1 << QStringList{"3.14159", "1e-06", "19.62", "3.7", "5.74", "0.9", "0.25", "1000"};
    QTest::newRow("Analyse de Vitesses") << 0 << 2 << QStringList{"0.6666666666666666", "0.5", "4", "1000"};
    QTest::newRow("Intensité de Pluie") << 1 << 0 << QStringList{"120", "15", "100", "0.5"};
    QTest::newRow("Bassins de Rétention") << 1 << 1 << QStringList{"1000"};
    QTest::newRow("Débits de Pointe") << 1 << 2 << QStringList{"1000", "3600"};
    QTest::newRow("Courbes IDF")
        << 1 << 3
        << QStringList{"5, 10, 15, 30, 60 et 120 min", "150, 120, 100, 80, 60 et 40",
                       "200, 160, 130, 100, 75 et 50", "10 ans", "100 ans"};
    QTest::newRow("Calcul HMT") << 2 << 0 << QStringList{};
    QTest::newRow("Sélection de Pompes")
        << 2 << 1 << QStringList{"Q·0.5", "Q·0.75", "Q·1.25", "Q·1.5", "H·1.3", "H·1.1", "H·0.8", "H·0.6"};
    QTest::newRow("Dimensionnement Réservoirs") << 2 << 2 << QStringList{};
    QTest::newRow("Calcul de Puissance") << 2 << 3 << QStringList{"1000 kg/m³", "9.81", "3600", "1000"};
    QTest::newRow("Charge Polluante") << 3 << 0 << QStringList{"/ 1000"};
    QTest::newRow("Stations d'Épuration")
        << 3 << 1 << QStringList{"EH·0.15", "·0.5", "/ 10", "EH·0.12", "/ 0.2", "EH·0.18", "·10", "/ 1000"};
    QTest::newRow("Bilan Hydrique") << 3 << 2 << QStringList{};
}

void TestExplanations::page_explains_itself()
{
    QFETCH(int, domain);
    QFETCH(int, page);
    QFETCH(QStringList, constants);
    QWidget* p = page_of(*window, domain, page);
    auto* button = p->findChild<QPushButton*>();
    QWidget* result = result_of(p);
    QVERIFY(result);

    const QString tooltip = button->toolTip();
    QVERIFY(!tooltip.isEmpty());
    QVERIFY2(!tooltip.contains(u'\n'), qPrintable(tooltip));

    const QString text = explanation_of(button);
    QVERIFY(Qt::mightBeRichText(text));
    QCOMPARE(explanation_of(result), text);
    if (auto* chart = p->findChild<velmora::gui::ChartPanel*>())
        QCOMPARE(explanation_of(chart), text);
    // Kept out of Qt's What's This text, which screen readers get as the
    // widget's help text, tags and all.
    for (QWidget* explained : {static_cast<QWidget*>(button), result}) {
        QVERIFY(explained->whatsThis().isEmpty());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(explained);
        QVERIFY(iface && iface->text(QAccessible::Help).isEmpty());
    }
    const QString words = plain(text);
    // Where the page shows its error text.
    QVERIFY2(words.contains(velmora::test::kError), qPrintable(words));

    // Every unit its field labels name, such as "m³/jour" in "Apports (m³/jour):".
    const auto labels = p->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (!label->buddy())
            continue;
        const QString name = label->text();
        QVERIFY2(words.contains(name), qPrintable(name)); // the field by its label
        const qsizetype open = name.indexOf(u'(');
        if (open >= 0) {
            const QString unit = name.mid(open + 1, name.indexOf(u')') - open - 1);
            QVERIFY2(words.contains(unit), qPrintable(unit));
        }
    }
    for (const QString& constant : constants)
        QVERIFY2(words.contains(constant), qPrintable(constant + QStringLiteral(" in ") + words));
}

void TestExplanations::field_explains_itself_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<int>("page");
    for (int d = 0; d < window->tabs->count(); ++d) {
        QTabWidget* pages = velmora::test::pages_of(*window, d);
        for (int p = 0; p < pages->count(); ++p) {
            if (pages->widget(p)->findChild<QFormLayout*>())
                QTest::addRow("%s", qPrintable(pages->tabText(p))) << d << p;
        }
    }
}

// Each form row explains itself: its accessible description is its symbol line
// (which quotes the row's label, so a line given to the wrong row shows), and
// its What's This that line followed by the page's formula.
void TestExplanations::field_explains_itself()
{
    QFETCH(int, domain);
    QFETCH(int, page);
    QWidget* p = page_of(*window, domain, page);
    auto* form = p->findChild<QFormLayout*>();
    QVERIFY(form);
    const QString page_words = plain(explanation_of(p->findChild<QPushButton*>()));
    QVERIFY(form->rowCount() > 0);
    for (int row = 0; row < form->rowCount(); ++row) {
        QWidget* field = form->itemAt(row, QFormLayout::FieldRole)->widget();
        auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        QVERIFY(field && label);
        const QString description = field->accessibleDescription();
        QVERIFY2(description.contains(u"« "_s + label->text() + u" »"_s),
                 qPrintable(label->text() + u" / "_s + description));
        QVERIFY2(!description.contains(u'\n'), qPrintable(description));
        QVERIFY2(page_words.contains(description), qPrintable(description));
        const QString words = plain(explanation_of(field));
        const QString head = description + u"\nCalcul :\n"_s;
        QVERIFY2(words.startsWith(head), qPrintable(words));
        const QString formula = words.mid(head.size());
        QVERIFY(!formula.isEmpty());
        QVERIFY2(page_words.contains(u"Calcul :\n"_s + formula), qPrintable(formula));
    }
}

void TestExplanations::shift_f1_explains_the_focused_widget_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("widget_name"); // empty: the page's button
    QTest::newRow("a field") << "Calcul de Diamètres" << "slope_input";
    QTest::newRow("a selection list") << "Calcul de Diamètres" << "method_combo";
    QTest::newRow("a button") << "Pertes de Charge" << "";
    QTest::newRow("a result label") << "Analyse de Vitesses" << "vel_result";
    QTest::newRow("a text area") << "Charge Polluante" << "pollutant_result";
    QTest::newRow("a chart") << "Courbes IDF" << "idf_canvas";
}

// Shift+F1 on a focused widget shows its explanation at once and speaks it;
// the focus stays and What's This mode is not entered.
void TestExplanations::shift_f1_explains_the_focused_widget()
{
    QFETCH(QString, page_title);
    QFETCH(QString, widget_name);
    show_window();
    QWidget* p = velmora::test::show_page(*window, page_title);
    QVERIFY(p);
    QWidget* target = widget_name.isEmpty() ? p->findChild<QPushButton*>()
                                            : p->findChild<QWidget*>(widget_name);
    QVERIFY(target);
    QVERIFY(!explanation_of(target).isEmpty());
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());

    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QCOMPARE(popup->metaObject()->className(), "QWhatsThat");
    QTRY_COMPARE(spoken.count(), 1);
    QCOMPARE(spoken.at(0).at(1).toString(), plain(explanation_of(target)));
    popup->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), target);
}

// Where the focus has no explanation of its own (the domain tab bar), Shift+F1
// enters What's This mode; a click on a page's button then shows its text in
// Qt's own popup, and computes nothing.
void TestExplanations::shift_f1_elsewhere_enters_whats_this_mode()
{
    show_window();
    QWidget* p = velmora::test::show_page(*window, u"Calcul de Diamètres");
    QVERIFY(p);
    QTabBar* bar = window->tabs->tabBar();
    bar->setFocus();
    QTRY_VERIFY(bar->hasFocus());
    QVERIFY(explanation_of(bar).isEmpty());
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());

    auto* button = p->findChild<QPushButton*>();
    const QPoint centre = button->mapTo(window.get(), button->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QCOMPARE(popup->metaObject()->className(), "QWhatsThat");
    popup->close();
    QCOMPARE(p->findChild<QLabel*>(QStringLiteral("diameter_result"))->text(),
             QStringLiteral("Diamètre recommandé: -"));
}

void TestExplanations::show_window()
{
    if (window->isActiveWindow())
        return;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The first activation puts the focus in the first field, a moment later.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
}

QTEST_MAIN(TestExplanations)
#include "tst_explanations.moc"
