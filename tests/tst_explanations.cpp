// Every page explains itself: a one-line tooltip on its button, and the same
// What's This text on its button and its result (the chart on "Courbes IDF"),
// naming the units of its fields and the constants its formula uses.
#include "gui/chart_panel.h"
#include "gui_test_support.h"
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWhatsThis>

#include <memory>

using velmora::Velmora;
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
    void shift_f1_enters_whats_this_mode();

private:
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

    const QString text = button->whatsThis();
    QVERIFY(Qt::mightBeRichText(text));
    QCOMPARE(result->whatsThis(), text);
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

// Shift+F1 from a field enters What's This mode; a click on a page's button
// then shows its text in Qt's own popup.
void TestExplanations::shift_f1_enters_whats_this_mode()
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget* p = page_of(*window, 0, 0);
    auto* field = p->findChild<QLineEdit*>(QStringLiteral("flow_rate_input"));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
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
    // The click explained; it computed nothing.
    QCOMPARE(p->findChild<QLabel*>(QStringLiteral("diameter_result"))->text(),
             QStringLiteral("Diamètre recommandé: -"));
}

QTEST_MAIN(TestExplanations)
#include "tst_explanations.moc"
