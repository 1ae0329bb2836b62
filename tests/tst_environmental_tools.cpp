// The environmental tab's pages at work: the text areas' results replaced
// whole, the water balance and its bars whatever the values. What each page
// shows for typed values is in tst_page_results' table, their layout in
// tst_pages.
#include "gui/charts/chart_panel.h"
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
    void pollutant_loads();
    void error_replaces_the_whole_text();
    void balance_chart();
    void failure_keeps_the_chart();
    void undrawable_bars_data();
    void undrawable_bars();
};

void TestEnvironmentalTools::pollutant_loads()
{
    EnvironmentalToolsTab tab;
    QVERIFY(press(&tab, kPollutantButton));
    QCOMPARE(result_text(&tab, "pollutant_result"),
             QStringLiteral("Charges polluantes journalières:\n"
                            "BOD: 20.0 kg/jour\n"
                            "COD: 40.0 kg/jour\n"
                            "TSS: 15.0 kg/jour\n"
                            "Nitrogen: 3.0 kg/jour\n"
                            "Phosphorus: 0.5 kg/jour\n"));
    // A second calculation replaces the whole text rather than adding to it.
    QVERIFY(type_into(&tab, "flow_rate_input", "1e400"));
    QVERIFY(type_into(&tab, "phosphorus_input", "-nan"));
    QVERIFY(press(&tab, kPollutantButton));
    QCOMPARE(result_text(&tab, "pollutant_result"),
             QStringLiteral("Charges polluantes journalières:\n"
                            "BOD: inf kg/jour\n"
                            "COD: inf kg/jour\n"
                            "TSS: inf kg/jour\n"
                            "Nitrogen: inf kg/jour\n"
                            "Phosphorus: nan kg/jour\n"));
}

void TestEnvironmentalTools::error_replaces_the_whole_text()
{
    EnvironmentalToolsTab tab;
    QVERIFY(press(&tab, kPollutantButton));
    QVERIFY(type_into(&tab, "tss_input", "150 mg/L"));
    QVERIFY(press(&tab, kPollutantButton));
    QCOMPARE(result_text(&tab, "pollutant_result"), kError);

    QVERIFY(press(&tab, kTreatmentButton));
    QVERIFY(type_into(&tab, "bod_load_input", ""));
    QVERIFY(press(&tab, kTreatmentButton));
    QCOMPARE(result_text(&tab, "treatment_result"), kError);
}

void TestEnvironmentalTools::balance_chart()
{
    EnvironmentalToolsTab tab;
    QVERIFY(fill(&tab, "inflow_input=100;consumption_input=80;evaporation_input=5;leakage_input=-2"));
    QVERIFY(press(&tab, kBalanceButton));
    QChart* chart = tab.balance_canvas->chart();
    QCOMPARE(chart->title(), QStringLiteral("Bilan Hydrique"));
    QVERIFY(!chart->legend()->isVisible());
    QStackedBarSeries* series = bars(&tab);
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
    QVERIFY(press(&tab, kBalanceButton));
    QCOMPARE(chart->series().size(), 1);
    QCOMPARE(chart->axes().size(), 2);
}

void TestEnvironmentalTools::failure_keeps_the_chart()
{
    EnvironmentalToolsTab tab;
    QVERIFY(press(&tab, kBalanceButton));
    QStackedBarSeries* before = bars(&tab);
    QVERIFY(before);
    QVERIFY(type_into(&tab, "inflow_input", "2000"));
    QVERIFY(type_into(&tab, "evaporation_input", "x"));
    QVERIFY(press(&tab, kBalanceButton));
    QCOMPARE(result_text(&tab, "balance_result"), kError);
    QCOMPARE(bars(&tab), before);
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
    EnvironmentalToolsTab tab;
    QFETCH(QString, fields);
    QFETCH(QList<qreal>, heights);
    QVERIFY(expose_page(tab, u"Bilan Hydrique"));
    QVERIFY(fill(&tab, fields));
    QVERIFY(press(&tab, kBalanceButton));
    const QImage image = tab.balance_canvas->grab().toImage();
    QChart* chart = tab.balance_canvas->chart();
    QCOMPARE(chart->title(), QStringLiteral("Bilan Hydrique"));
    auto* x_axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(x_axis);
    QCOMPARE(x_axis->categories(), kCategories);

    const QList<qreal> drawn = bar_heights(bars(&tab));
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
