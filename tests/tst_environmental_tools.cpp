// The environmental tab's pages at work: the text areas' results, the water
// balance and its bars whatever the values. Their layout and initial texts are
// checked with every page's in tst_pages.
#include "gui/chart_panel.h"
#include "gui/environmental_tools.h"
#include "gui_test_support.h"
#include "test_main.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <cmath>
#include <limits>
#include <memory>

using namespace velmora::test;
using velmora::gui::EnvironmentalToolsTab;

namespace {
const QString kPollutantButton = QStringLiteral("Calculer Charges Polluantes");
const QString kTreatmentButton = QStringLiteral("Dimensionner Station");
const QString kBalanceButton = QStringLiteral("Calculer Bilan");
const QStringList kCategories{"Apports", "Consommation", "Evaporation", "Fuites"};

QStackedBarSeries* bars(EnvironmentalToolsTab* tab)
{
    const auto series = tab->balance_canvas->chart()->series();
    return series.isEmpty() ? nullptr : qobject_cast<QStackedBarSeries*>(series.first());
}

// Height of each category's bar: its own set's value there (the others hold 0).
// No series, no heights.
QList<qreal> bar_heights(QStackedBarSeries* series)
{
    QList<qreal> heights;
    for (int i = 0; series && i < series->count(); ++i)
        heights << series->barSets().at(i)->at(i);
    return heights;
}
} // namespace

class TestEnvironmentalTools : public QObject {
    Q_OBJECT
private slots:
    void init() { tab = std::make_unique<EnvironmentalToolsTab>(); }
    void cleanup() { tab.reset(); }

    void pollutant_loads();
    void error_replaces_the_whole_text();
    void pages_data();
    void pages();
    void balance_chart();
    void failure_keeps_the_chart();
    void undrawable_bars_data();
    void undrawable_bars();

private:
    std::unique_ptr<EnvironmentalToolsTab> tab;
};

void TestEnvironmentalTools::pollutant_loads()
{
    QVERIFY(press(tab.get(), kPollutantButton));
    QCOMPARE(result_text(tab.get(), "pollutant_result"),
             QStringLiteral("Charges polluantes journalières:\n"
                            "BOD: 20.0 kg/jour\n"
                            "COD: 40.0 kg/jour\n"
                            "TSS: 15.0 kg/jour\n"
                            "Nitrogen: 3.0 kg/jour\n"
                            "Phosphorus: 0.5 kg/jour\n"));
    // A second calculation replaces the whole text rather than adding to it.
    QVERIFY(type_into(tab.get(), "flow_rate_input", "1e400"));
    QVERIFY(type_into(tab.get(), "phosphorus_input", "-nan"));
    QVERIFY(press(tab.get(), kPollutantButton));
    QCOMPARE(result_text(tab.get(), "pollutant_result"),
             QStringLiteral("Charges polluantes journalières:\n"
                            "BOD: inf kg/jour\n"
                            "COD: inf kg/jour\n"
                            "TSS: inf kg/jour\n"
                            "Nitrogen: inf kg/jour\n"
                            "Phosphorus: nan kg/jour\n"));
}

void TestEnvironmentalTools::error_replaces_the_whole_text()
{
    QVERIFY(press(tab.get(), kPollutantButton));
    QVERIFY(type_into(tab.get(), "tss_input", "150 mg/L"));
    QVERIFY(press(tab.get(), kPollutantButton));
    QCOMPARE(result_text(tab.get(), "pollutant_result"), kError);

    QVERIFY(press(tab.get(), kTreatmentButton));
    QVERIFY(type_into(tab.get(), "bod_load_input", ""));
    QVERIFY(press(tab.get(), kTreatmentButton));
    QCOMPARE(result_text(tab.get(), "treatment_result"), kError);
}

void TestEnvironmentalTools::pages_data()
{
    add_page_case_columns();
    auto treatment = [](const char* tag, const QString& fields, const QString& type,
                        const QString& expected) {
        QTest::newRow(tag) << fields << type << kTreatmentButton << "treatment_result" << expected;
    };
    auto balance = [](const char* tag, const QString& fields, const QString& expected) {
        QTest::newRow(tag) << fields << "" << kBalanceButton << "balance_result" << expected;
    };

    const QString sizing = QStringLiteral("Dimensionnement station d'épuration (%1):\n"
                                          "Capacité: %2 m³/jour\nVolume réacteur: %3 m³\n"
                                          "Surface filtres: %4 m²\n");
    const QString small = QStringLiteral("pop_equiv_input=100;bod_load_input=60");
    treatment("activated sludge, 1.5 shows as 2", small, "Boues activées",
              sizing.arg("Boues activées", "15", "3", "2"));
    treatment("trickling filters", small, "Filtres biologiques",
              sizing.arg("Filtres biologiques", "12", "0", "30"));
    treatment("lagoons", small, "Lagoons", sizing.arg("Lagoons", "18", "180", "0"));
    treatment("initial values", "", "Boues activées",
              sizing.arg("Boues activées", "1500", "300", "150"));
    treatment("negative zero", "pop_equiv_input=-0", "Lagoons", sizing.arg("Lagoons", "-0", "-0", "0"));

    const QString net = QStringLiteral("Bilan hydrique: %1 m³/jour");
    balance("balance, initial values", "", net.arg("130.0"));
    balance("balance, 100, 80, 5, 2",
            "inflow_input=100;consumption_input=80;evaporation_input=5;leakage_input=2",
            net.arg("13.0"));
    balance("balance, 0.3 - 3 × 0.1 is just below zero",
            "inflow_input=0.3;consumption_input=0.1;evaporation_input=0.1;leakage_input=0.1",
            net.arg("-0.0"));
    balance("balance, outflows exceed inflow",
            "inflow_input=10;consumption_input=8;evaporation_input=3;leakage_input=1", net.arg("-2.0"));
    balance("balance, inf - inf", "inflow_input=inf;consumption_input=inf", net.arg("nan"));
    balance("balance, unreadable leakage", "leakage_input=20,5", kError);
}

void TestEnvironmentalTools::pages()
{
    run_page_case(tab.get(), "treatment_type_combo");
}

void TestEnvironmentalTools::balance_chart()
{
    QVERIFY(fill(tab.get(), "inflow_input=100;consumption_input=80;evaporation_input=5;leakage_input=-2"));
    QVERIFY(press(tab.get(), kBalanceButton));
    QChart* chart = tab->balance_canvas->chart();
    QCOMPARE(chart->title(), QStringLiteral("Bilan Hydrique"));
    QVERIFY(!chart->legend()->isVisible());
    QStackedBarSeries* series = bars(tab.get());
    QVERIFY(series);
    QCOMPARE(chart->series().size(), 1); // the net balance is not drawn
    QCOMPARE(bar_heights(series), QList<qreal>({100, 80, 5, -2}));
    const QList<QColor> colours{QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0),
                                QColor(255, 165, 0)};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(series->barSets().at(i)->color(), colours[i]);

    auto* x_axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* y_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(x_axis && y_axis);
    QCOMPARE(x_axis->categories(), kCategories);
    QVERIFY(x_axis->titleText().isEmpty());
    QCOMPARE(y_axis->titleText(), QStringLiteral("Volume (m³/jour)"));
    QVERIFY(!x_axis->isGridLineVisible() && !y_axis->isGridLineVisible());
    QVERIFY(y_axis->min() <= -2 && y_axis->max() >= 100);

    // Redrawing leaves one series, two axes and still no legend.
    QVERIFY(press(tab.get(), kBalanceButton));
    QCOMPARE(chart->series().size(), 1);
    QCOMPARE(chart->axes().size(), 2);
}

void TestEnvironmentalTools::failure_keeps_the_chart()
{
    QVERIFY(press(tab.get(), kBalanceButton));
    QStackedBarSeries* before = bars(tab.get());
    QVERIFY(before);
    QVERIFY(type_into(tab.get(), "inflow_input", "2000"));
    QVERIFY(type_into(tab.get(), "evaporation_input", "x"));
    QVERIFY(press(tab.get(), kBalanceButton));
    QCOMPARE(result_text(tab.get(), "balance_result"), kError);
    QCOMPARE(bars(tab.get()), before);
    QCOMPARE(bar_heights(before), QList<qreal>({1000, 800, 50, 20}));
}

void TestEnvironmentalTools::undrawable_bars_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QList<qreal>>("heights"); // bar heights, up to one common scale
    constexpr double largest = std::numeric_limits<double>::max();
    QTest::newRow("infinite inflow") << "inflow_input=inf" << QList<qreal>({0, 800, 50, 20});
    QTest::newRow("nan leakage") << "leakage_input=nan" << QList<qreal>({1000, 800, 50, 0});
    QTest::newRow("all zero") << "inflow_input=0;consumption_input=0;evaporation_input=0;leakage_input=0"
                              << QList<qreal>({0, 0, 0, 0});
    QTest::newRow("huge but drawable") << "inflow_input=1e308" << QList<qreal>({1e308, 800, 50, 20});
    QTest::newRow("opposite huge values") << "inflow_input=1e308;consumption_input=-1e308"
                                          << QList<qreal>({1e308, -1e308, 50, 20});
    QTest::newRow("largest double") << "inflow_input=1.7976931348623157e308"
                                    << QList<qreal>({largest, 800, 50, 20});
    QTest::newRow("both largest")
        << "inflow_input=1.7976931348623157e308;consumption_input=-1.7976931348623157e308"
        << QList<qreal>({largest, -largest, 50, 20});
}

// Finite values are drawn whatever their size; a value that cannot be drawn
// leaves its category empty but in place. Near the largest double the panel
// hands Qt every value times one power of two, which keeps their proportions
// exactly; each bar that is not tiny next to the largest shows in its colour.
void TestEnvironmentalTools::undrawable_bars()
{
    QFETCH(QString, fields);
    QFETCH(QList<qreal>, heights);
    tab->show();
    QVERIFY(show_page(tab.get(), u"Bilan Hydrique"));
    QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
    QVERIFY(fill(tab.get(), fields));
    QVERIFY(press(tab.get(), kBalanceButton));
    const QImage image = tab->balance_canvas->grab().toImage();
    QChart* chart = tab->balance_canvas->chart();
    QCOMPARE(chart->title(), QStringLiteral("Bilan Hydrique"));
    auto* x_axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(x_axis);
    QCOMPARE(x_axis->categories(), kCategories);

    const QList<qreal> drawn = bar_heights(bars(tab.get()));
    QCOMPARE(drawn.size(), heights.size());
    const double scale = heights[1] != 0 ? drawn[1] / heights[1] : 1.0;
    int exponent = 0;
    QCOMPARE(std::frexp(scale, &exponent), 0.5); // a power of two
    double largest = 0;
    for (qreal h : heights)
        largest = std::max(largest, std::abs(h));
    const QList<QColor> colours{QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0),
                                QColor(255, 165, 0)};
    for (int i = 0; i < heights.size(); ++i) {
        QVERIFY2(drawn[i] == heights[i] * scale, qPrintable(kCategories[i]));
        if (heights[i] == 0 || std::abs(heights[i]) < largest / 10)
            continue;
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixelColor(x, y) == colours[i];
        QVERIFY2(pixels > 200, qPrintable(kCategories[i] + QStringLiteral(": ") + QString::number(pixels)));
    }
}

VELMORA_TEST_MAIN(TestEnvironmentalTools)
#include "tst_environmental_tools.moc"
