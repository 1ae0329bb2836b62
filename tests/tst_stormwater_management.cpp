// The stormwater tab's pages at work: a method change that waits for the
// button, and the IDF chart. What each page shows for typed values is in
// tst_page_results' table, their layout in tst_pages.
#include "gui/charts/chart_panel.h"
#include "gui/stormwater_management.h"
#include "gui_test_support.h"
#include "test_main.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>


using namespace velmora::test;
using velmora::gui::ChartPanel;
using velmora::gui::StormwaterManagementTab;

namespace {
const QString kRainfallButton = QStringLiteral("Calculer Intensité");
const QString kIdfButton = QStringLiteral("Générer Courbe IDF");
} // namespace

class TestStormwaterManagement : public QObject {
    Q_OBJECT
private slots:
    void method_change_needs_the_button();
    void idf_chart_content();
    void idf_chart_redraws_cleanly();
};

void TestStormwaterManagement::method_change_needs_the_button()
{
    StormwaterManagementTab tab;
    QVERIFY(press(&tab, kRainfallButton));
    const QString rational = result_text(&tab, "rainfall_result");
    QVERIFY(choose(&tab, "method_combo", "Montana"));
    QCOMPARE(result_text(&tab, "rainfall_result"), rational);
    QVERIFY(press(&tab, kRainfallButton));
    QVERIFY(result_text(&tab, "rainfall_result") != rational);
}

void TestStormwaterManagement::idf_chart_content()
{
    StormwaterManagementTab tab;
    QVERIFY(press(&tab, kIdfButton));
    QChart* chart = tab.idf_canvas->chart();
    QCOMPARE(chart->title(), QStringLiteral("Courbes Intensité-Durée-Fréquence"));
    QCOMPARE(chart->series().size(), 2);
    QVERIFY(chart->legend()->isVisible());

    const QList<qreal> durations{5, 10, 15, 30, 60, 120};
    const QList<QList<qreal>> intensities{{150, 120, 100, 80, 60, 40}, {200, 160, 130, 100, 75, 50}};
    const QStringList names{"T=10 ans", "T=100 ans"};
    const QList<QColor> colours{QColor(0, 0, 255), QColor(255, 0, 0)};
    for (int s = 0; s < 2; ++s) {
        auto* line = qobject_cast<QLineSeries*>(chart->series().at(s));
        QVERIFY(line);
        QCOMPARE(line->name(), names[s]);
        QCOMPARE(line->pen().color(), colours[s]);
        QCOMPARE(line->pen().style(), Qt::SolidLine);
        QVERIFY(!line->pointsVisible());
        QCOMPARE(line->count(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(line->at(i), QPointF(durations[i], intensities[s][i]));
    }
    auto* x_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* y_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(x_axis && y_axis); // linear axes at the real durations
    QCOMPARE(x_axis->titleText(), QStringLiteral("Durée (min)"));
    QCOMPARE(y_axis->titleText(), QStringLiteral("Intensité (mm/h)"));
    QVERIFY(x_axis->isGridLineVisible() && y_axis->isGridLineVisible());
    QVERIFY(x_axis->min() <= 5 && x_axis->max() >= 120);
    QVERIFY(y_axis->min() <= 40 && y_axis->max() >= 200);
}

void TestStormwaterManagement::idf_chart_redraws_cleanly()
{
    StormwaterManagementTab tab;
    QVERIFY(expose_page(tab, u"Courbes IDF"));
    const QImage empty = tab.idf_canvas->grab().toImage();
    for (int i = 0; i < 5; ++i)
        QVERIFY(press(&tab, kIdfButton));
    QChart* chart = tab.idf_canvas->chart();
    QCOMPARE(chart->series().size(), 2);
    QCOMPARE(chart->axes().size(), 2);
    QCOMPARE(chart->legend()->markers().size(), 2);
    QVERIFY(tab.idf_canvas->grab().toImage() != empty); // the figure was repainted
}

VELMORA_TEST_MAIN(TestStormwaterManagement)
#include "tst_stormwater_management.moc"
