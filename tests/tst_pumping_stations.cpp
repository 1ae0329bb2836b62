// The pumping tab's pages at work: the pump curve drawn whatever the design
// point, kept through an error, and a long result that keeps the page's
// width. What each page shows for typed values is in tst_page_results' table,
// their layout in tst_pages.
#include "gui/charts/chart_panel.h"
#include "gui/pumping_stations.h"
#include "gui_test_support.h"
#include "test_main.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

using namespace velmora::test;
using velmora::gui::PumpingStationsTab;

namespace {
const QString kSelectButton = QStringLiteral("Sélectionner Pompe");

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
    void pump_curve();
    void every_type_draws_the_same_curve();
    void failure_keeps_the_chart();
    void long_result_keeps_the_page_width();
    void undrawable_design_points_data();
    void undrawable_design_points();
};

void TestPumpingStations::pump_curve()
{
    PumpingStationsTab tab;
    QVERIFY(press(&tab, kSelectButton));
    QChart* chart = tab.pump_canvas->chart();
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
    PumpingStationsTab tab;
    QList<QList<QPointF>> curves;
    for (const char* type : {"Centrifuge", "Volute", "Multistage"}) {
        QVERIFY(choose(&tab, "pump_type_combo", type));
        QVERIFY(press(&tab, kSelectButton));
        auto* curve = qobject_cast<QXYSeries*>(tab.pump_canvas->chart()->series().value(0));
        QVERIFY(curve);
        curves << curve->points();
    }
    QCOMPARE(curves[1], curves[0]);
    QCOMPARE(curves[2], curves[0]);
}

void TestPumpingStations::failure_keeps_the_chart()
{
    PumpingStationsTab tab;
    QVERIFY(press(&tab, kSelectButton));
    QChart* chart = tab.pump_canvas->chart();
    QAbstractSeries* before = chart->series().value(0);
    QVERIFY(before);
    QVERIFY(type_into(&tab, "required_flow_input", "200"));
    QVERIFY(type_into(&tab, "required_head_input", "abc"));
    QVERIFY(press(&tab, kSelectButton));
    QCOMPARE(result_text(&tab, "pump_result"), kError);
    QCOMPARE(chart->series().size(), 2);
    QCOMPARE(chart->series().at(0), before);
    QCOMPARE(qobject_cast<QXYSeries*>(before)->at(2), QPointF(100, 30));
    // Fixed input draws again and replaces the error.
    QVERIFY(type_into(&tab, "required_head_input", "40"));
    QVERIFY(press(&tab, kSelectButton));
    auto* design = qobject_cast<QXYSeries*>(chart->series().value(1));
    QVERIFY(design);
    QCOMPARE(design->at(0), QPointF(200, 40));
}

// 1e308 without decimals is a 309-digit recommendation: the window keeps its size.
void TestPumpingStations::long_result_keeps_the_page_width()
{
    PumpingStationsTab tab;
    tab.resize(900, 700);
    QVERIFY(expose_page(tab, u"Sélection de Pompes"));
    QVERIFY(type_into(&tab, "required_flow_input", "1e308"));
    QVERIFY(press(&tab, kSelectButton));
    QVERIFY(result_text(&tab, "pump_result").size() > 300);
    QCoreApplication::processEvents(); // let the layouts take in the new text
    QCOMPARE(tab.width(), 900);
    QVERIFY(tab.minimumSizeHint().width() <= 900);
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
    PumpingStationsTab tab;
    QFETCH(QString, flow);
    QFETCH(QString, head);
    QFETCH(int, series);
    QFETCH(int, curve_points);
    QVERIFY(expose_page(tab, u"Sélection de Pompes"));
    QVERIFY(type_into(&tab, "required_flow_input", flow));
    QVERIFY(type_into(&tab, "required_head_input", head));
    QVERIFY(press(&tab, kSelectButton));
    QVERIFY(!tab.pump_canvas->grab().isNull()); // paint: where Qt lays out the ticks
    QVERIFY(result_text(&tab, "pump_result").startsWith("Pompe recommandée: Pompe centrifuge "));
    QChart* chart = tab.pump_canvas->chart();
    QCOMPARE(chart->title(), QStringLiteral("Courbe Caractéristique de la Pompe"));
    QCOMPARE(chart->series().size(), series);
    if (series > 0)
        QCOMPARE(qobject_cast<QXYSeries*>(chart->series().at(0))->count(), curve_points);
    verify_chart_sane(chart);
}

VELMORA_TEST_MAIN(TestPumpingStations)
#include "tst_pumping_stations.moc"
