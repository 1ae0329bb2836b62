// The pumping tab's pages at work: results, errors, and the pump curve drawn
// whatever the design point. Their layout and initial texts are checked with
// every page's in tst_pages.
#include "gui/chart_panel.h"
#include "gui/pumping_stations.h"
#include "gui_test_support.h"
#include "test_main.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>
#include <memory>

using namespace velmora::test;
using velmora::gui::PumpingStationsTab;

namespace {
const QString kHmtButton = QStringLiteral("Calculer HMT");
const QString kSelectButton = QStringLiteral("Sélectionner Pompe");
const QString kReservoirButton = QStringLiteral("Calculer Volume Réservoir");
const QString kPowerButton = QStringLiteral("Calculer Puissance");

// Every point the chart holds is finite and inside its axes' ranges.
void verify_chart_sane(QChart* chart)
{
    for (QAbstractSeries* series : chart->series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        QVERIFY(xy);
        const auto axes = series->attachedAxes();
        QCOMPARE(axes.size(), 2);
        auto* x_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        auto* y_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(x_axis && y_axis);
        QVERIFY(std::isfinite(x_axis->max() - x_axis->min()) && x_axis->min() < x_axis->max());
        QVERIFY(std::isfinite(y_axis->max() - y_axis->min()) && y_axis->min() < y_axis->max());
        for (const QPointF& p : xy->points()) {
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
            QVERIFY(x_axis->min() <= p.x() && p.x() <= x_axis->max());
            QVERIFY(y_axis->min() <= p.y() && p.y() <= y_axis->max());
        }
    }
}
} // namespace

class TestPumpingStations : public QObject {
    Q_OBJECT
private slots:
    void init() { tab = std::make_unique<PumpingStationsTab>(); }
    void cleanup() { tab.reset(); }

    void pages_data();
    void pages();
    void pump_curve();
    void every_type_draws_the_same_curve();
    void failure_keeps_the_chart();
    void long_result_keeps_the_page_width();
    void undrawable_design_points_data();
    void undrawable_design_points();

private:
    std::unique_ptr<PumpingStationsTab> tab;
};

void TestPumpingStations::pages_data()
{
    add_page_case_columns();

    auto row = [](const char* tag, const QString& fields, const QString& button_text,
                  const char* result, const QString& expected) {
        QTest::newRow(tag) << fields << "Centrifuge" << button_text << result << expected;
    };
    auto select = [](const char* tag, const QString& fields, const QString& type,
                     const QString& expected) {
        QTest::newRow(tag) << fields << type << kSelectButton << "pump_result" << expected;
    };

    row("hmt, initial values", "", kHmtButton, "hmt_result", "HMT: 25.50 m");
    row("hmt, 3 + 1 + 0.25",
        "static_head_input=3;friction_loss_input=1;velocity_head_input=0.25", kHmtButton,
        "hmt_result", "HMT: 4.25 m");
    row("hmt, 3 + 1 + 0.5", "static_head_input=3;friction_loss_input=1;velocity_head_input=0.5",
        kHmtButton, "hmt_result", "HMT: 4.50 m");
    row("hmt, inf - inf", "static_head_input=inf;friction_loss_input=-inf", kHmtButton,
        "hmt_result", "HMT: nan m");
    row("hmt, unreadable", "velocity_head_input=0.5 m", kHmtButton, "hmt_result", kError);

    row("reservoir, initial values", "", kReservoirButton, "reservoir_result",
        "Volume du réservoir: 3500.0 m³");
    row("reservoir, 10 · 2 + 5",
        "daily_consumption_input=10;peak_factor_input=2;fire_reserve_input=5", kReservoirButton,
        "reservoir_result", "Volume du réservoir: 25.0 m³");
    row("reservoir, unreadable", "peak_factor_input=1,5", kReservoirButton, "reservoir_result",
        kError);

    row("power, initial values", "", kPowerButton, "power_result", "Puissance requise: 4.5 kW");
    row("power, negative flow", "power_flow_input=-50", kPowerButton, "power_result",
        "Puissance requise: -4.5 kW");
    row("power, zero efficiency", "efficiency_input=0", kPowerButton, "power_result", kError);
    row("power, negative zero efficiency", "efficiency_input=-0", kPowerButton, "power_result",
        kError);
    row("power, efficiency as a percentage", "efficiency_input=75%", kPowerButton, "power_result",
        kError);
    row("power, overflow is inf", "power_flow_input=1e308;power_head_input=1e308", kPowerButton,
        "power_result", "Puissance requise: inf kW");

    const QString recommended = QStringLiteral("Pompe recommandée: %1%2 m³/h à %3 m");
    select("selection, initial values", "", "Centrifuge",
           recommended.arg("Pompe centrifuge ", "100", "30"));
    select("selection, volute", "", "Volute", recommended.arg("Pompe volute ", "100", "30"));
    select("selection, multistage", "", "Multistage",
           recommended.arg("Pompe multistage ", "100", "30"));
    select("selection, 2.5 ties to 2", "required_flow_input=2.5", "Centrifuge",
           recommended.arg("Pompe centrifuge ", "2", "30"));
    select("selection, 3.5 ties to 4", "required_flow_input=3.5", "Centrifuge",
           recommended.arg("Pompe centrifuge ", "4", "30"));
    select("selection, infinite flow", "required_flow_input=1e400", "Centrifuge",
           recommended.arg("Pompe centrifuge ", "inf", "30"));
    select("selection, nan head", "required_head_input=NaN", "Volute",
           recommended.arg("Pompe volute ", "100", "nan"));
    select("selection, unreadable head", "required_head_input=30m", "Centrifuge", kError);
}

void TestPumpingStations::pages()
{
    run_page_case(tab.get(), "pump_type_combo");
}

void TestPumpingStations::pump_curve()
{
    QVERIFY(press(tab.get(), kSelectButton));
    QChart* chart = tab->pump_canvas->chart();
    QCOMPARE(chart->title(), QStringLiteral("Courbe Caractéristique de la Pompe"));
    QCOMPARE(chart->series().size(), 2);
    QVERIFY(chart->legend()->isVisible());

    auto* curve = qobject_cast<QLineSeries*>(chart->series().at(0));
    QVERIFY(curve);
    QCOMPARE(curve->name(), QStringLiteral("Courbe H-Q"));
    QCOMPARE(curve->pen().color(), QColor(0, 0, 255));
    QCOMPARE(curve->pen().widthF(), 2.0);
    QCOMPARE(curve->pen().style(), Qt::SolidLine);
    QVERIFY(!curve->pointsVisible());
    QCOMPARE(curve->points(),
             QList<QPointF>({{50, 39}, {75, 33}, {100, 30}, {125, 24}, {150, 18}}));

    auto* design = qobject_cast<QScatterSeries*>(chart->series().at(1));
    QVERIFY(design);
    QCOMPARE(design->name(), QStringLiteral("Point de fonctionnement"));
    QCOMPARE(design->points(), QList<QPointF>({{100, 30}}));
    QCOMPARE(design->color(), QColor(255, 0, 0));
    QCOMPARE(design->markerShape(), QScatterSeries::MarkerShapeCircle);
    QCOMPARE(design->markerSize(), 8.0);

    auto* x_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* y_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(x_axis && y_axis);
    QCOMPARE(x_axis->titleText(), QStringLiteral("Débit (m³/h)"));
    QCOMPARE(y_axis->titleText(), QStringLiteral("Hauteur (m)"));
    QVERIFY(x_axis->isGridLineVisible() && y_axis->isGridLineVisible());
    verify_chart_sane(chart);
}

void TestPumpingStations::every_type_draws_the_same_curve()
{
    QList<QList<QPointF>> curves;
    for (const char* type : {"Centrifuge", "Volute", "Multistage"}) {
        QVERIFY(choose(tab.get(), "pump_type_combo", type));
        QVERIFY(press(tab.get(), kSelectButton));
        auto* curve = qobject_cast<QXYSeries*>(tab->pump_canvas->chart()->series().value(0));
        QVERIFY(curve);
        curves << curve->points();
    }
    QCOMPARE(curves[1], curves[0]);
    QCOMPARE(curves[2], curves[0]);
}

void TestPumpingStations::failure_keeps_the_chart()
{
    QVERIFY(press(tab.get(), kSelectButton));
    QChart* chart = tab->pump_canvas->chart();
    QAbstractSeries* before = chart->series().value(0);
    QVERIFY(before);
    QVERIFY(type_into(tab.get(), "required_flow_input", "200"));
    QVERIFY(type_into(tab.get(), "required_head_input", "abc"));
    QVERIFY(press(tab.get(), kSelectButton));
    QCOMPARE(result_text(tab.get(), "pump_result"), kError);
    QCOMPARE(chart->series().size(), 2);
    QCOMPARE(chart->series().at(0), before);
    QCOMPARE(qobject_cast<QXYSeries*>(before)->at(2), QPointF(100, 30));
    // Fixed input draws again and replaces the error.
    QVERIFY(type_into(tab.get(), "required_head_input", "40"));
    QVERIFY(press(tab.get(), kSelectButton));
    auto* design = qobject_cast<QXYSeries*>(chart->series().value(1));
    QVERIFY(design);
    QCOMPARE(design->at(0), QPointF(200, 40));
}

// 1e308 without decimals is a 309-digit recommendation: the window keeps its size.
void TestPumpingStations::long_result_keeps_the_page_width()
{
    tab->resize(900, 700);
    QVERIFY(show_page(tab.get(), u"Sélection de Pompes"));
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
    QVERIFY(type_into(tab.get(), "required_flow_input", "1e308"));
    QVERIFY(press(tab.get(), kSelectButton));
    QVERIFY(result_text(tab.get(), "pump_result").size() > 300);
    QCoreApplication::processEvents(); // let the layouts take in the new text
    QCOMPARE(tab->width(), 900);
    QVERIFY(tab->minimumSizeHint().width() <= 900);
}

void TestPumpingStations::undrawable_design_points_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("head");
    QTest::addColumn<int>("series"); // series left on the chart
    QTest::addColumn<int>("curve_points"); // points of the H-Q curve drawn
    QTest::newRow("all points coincide at zero") << "0" << "0" << 2 << 5;
    QTest::newRow("negative flow") << "-100" << "30" << 2 << 5;
    QTest::newRow("infinite flow") << "inf" << "30" << 0 << 0;
    QTest::newRow("nan head") << "100" << "nan" << 0 << 0;
    QTest::newRow("both infinite") << "-inf" << "inf" << 0 << 0;
    QTest::newRow("huge but drawable") << "1e308" << "1e308" << 2 << 5;
    // 1.25 × and 1.5 × the flow overflow; the rest of the curve is drawn.
    QTest::newRow("curve points overflow") << "1.5e308" << "30" << 2 << 3;
    QTest::newRow("largest double") << "1.7976931348623157e308" << "30" << 2 << 3;
    QTest::newRow("largest negative") << "-1.7976931348623157e308" << "-1.7976931348623157e308"
                                      << 2 << 1;
    // Heads 1.3 × and 1.1 × -1.7e308 overflow too: the design point remains.
    QTest::newRow("opposite huge signs") << "1.7e308" << "-1.7e308" << 2 << 1;
    QTest::newRow("subnormal") << "5e-324" << "5e-324" << 2 << 5;
    QTest::newRow("beyond padding precision") << "1e17" << "1e17" << 2 << 5;
}

// Finite values are drawn whatever their size: only points whose coordinates
// overflow are left out, and a figure without any finite point keeps its title
// alone; nothing on the console, and a hang here ends in the test's timeout.
void TestPumpingStations::undrawable_design_points()
{
    QFETCH(QString, flow);
    QFETCH(QString, head);
    QFETCH(int, series);
    QFETCH(int, curve_points);
    tab->show();
    QVERIFY(show_page(tab.get(), u"Sélection de Pompes"));
    QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
    QVERIFY(type_into(tab.get(), "required_flow_input", flow));
    QVERIFY(type_into(tab.get(), "required_head_input", head));
    QVERIFY(press(tab.get(), kSelectButton));
    QVERIFY(!tab->pump_canvas->grab().isNull()); // paint: where Qt lays out the ticks
    QVERIFY(result_text(tab.get(), "pump_result").startsWith("Pompe recommandée: Pompe centrifuge "));
    QChart* chart = tab->pump_canvas->chart();
    QCOMPARE(chart->title(), QStringLiteral("Courbe Caractéristique de la Pompe"));
    QCOMPARE(chart->series().size(), series);
    if (series > 0)
        QCOMPARE(qobject_cast<QXYSeries*>(chart->series().at(0))->count(), curve_points);
    verify_chart_sane(chart);
}

VELMORA_TEST_MAIN(TestPumpingStations)
#include "tst_pumping_stations.moc"
