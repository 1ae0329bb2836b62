// The stormwater tab's pages at work: results, errors, and the IDF chart.
// Their layout and initial texts are checked with every page's in tst_pages.
#include "gui/chart_panel.h"
#include "gui/stormwater_management.h"
#include "gui_test_support.h"
#include "test_main.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <memory>

using namespace velmora::test;
using velmora::gui::ChartPanel;
using velmora::gui::StormwaterManagementTab;

namespace {
const QString kRainfallButton = QStringLiteral("Calculer Intensité");
const QString kRetentionButton = QStringLiteral("Calculer Volume");
const QString kPeakButton = QStringLiteral("Calculer Débit de Pointe");
const QString kIdfButton = QStringLiteral("Générer Courbe IDF");
} // namespace

class TestStormwaterManagement : public QObject {
    Q_OBJECT
private slots:
    void init() { tab = std::make_unique<StormwaterManagementTab>(); }
    void cleanup() { tab.reset(); }

    void pages_data();
    void pages();
    void method_change_needs_the_button();
    void idf_chart_content();
    void idf_chart_redraws_cleanly();

private:
    std::unique_ptr<StormwaterManagementTab> tab;
};

void TestStormwaterManagement::pages_data()
{
    add_page_case_columns();

    auto rainfall = [](const char* tag, const QString& fields, const QString& method,
                       const QString& expected) {
        QTest::newRow(tag) << fields << method << kRainfallButton << "rainfall_result" << expected;
    };
    auto retention = [](const char* tag, const QString& fields, const QString& expected) {
        QTest::newRow(tag) << fields << "Montana" << kRetentionButton << "retention_result"
                           << expected;
    };
    auto peak = [](const char* tag, const QString& fields, const QString& expected) {
        QTest::newRow(tag) << fields << "Montana" << kPeakButton << "peak_result" << expected;
    };
    const QString rational = QStringLiteral("Méthode Rationnelle");
    const QString mmh = QStringLiteral("Intensité de pluie: %1 mm/h");
    rainfall("rational, initial values", "", rational, mmh.arg("1.6"));
    rainfall("rational ignores the return period", "return_period_input=2", rational, mmh.arg("1.6"));
    rainfall("rational, 45 min", "duration_input=45", rational, mmh.arg("2.0"));
    rainfall("rational, empty return period", "return_period_input=", rational, kError);
    rainfall("montana, empty return period", "return_period_input=", "Montana", kError);
    rainfall("montana, T 4, 25 min", "duration_input=25;return_period_input=4", "Montana",
             mmh.arg("40.0"));
    rainfall("montana, initial values", "", "Montana", mmh.arg("129.1"));
    rainfall("rational, -15 min", "duration_input=-15", rational, kError);
    rainfall("montana, 0 min", "duration_input=0", "Montana", kError);
    rainfall("montana, negative duration", "duration_input=-25", "Montana", kError);
    rainfall("montana, negative return period", "return_period_input=-4", "Montana", kError);
    rainfall("montana, infinite return period", "return_period_input=inf", "Montana", mmh.arg("inf"));
    rainfall("rational, infinite duration", "duration_input=-inf", rational, mmh.arg("-0.0"));

    const QString m3 = QStringLiteral("Volume de rétention: %1 m³");
    retention("retention, initial values", "", m3.arg("400.0"));
    retention("retention, 1000 m², 0.5, 20 mm",
              "basin_area_input=1000;runoff_coeff_input=0.5;rainfall_depth_input=20", m3.arg("10.0"));
    retention("retention, unreadable depth", "rainfall_depth_input=50mm", kError);
    retention("retention, overflow is inf", "basin_area_input=1e308;runoff_coeff_input=1e308",
              m3.arg("inf"));
    retention("retention, inf times zero", "basin_area_input=inf;runoff_coeff_input=0", m3.arg("nan"));

    const QString m3s = QStringLiteral("Débit de pointe: %1 m³/s");
    peak("peak, initial values", "", m3s.arg("0.10"));
    peak("peak, small flow rounds to zero",
         "peak_area_input=1000;peak_coeff_input=0.5;peak_intensity_input=18", m3s.arg("0.00"));
    peak("peak, 3.6e6 mm/h is 1 m/s", "peak_area_input=2;peak_coeff_input=1;peak_intensity_input=3.6e6",
         m3s.arg("2.00"));
    peak("peak, unreadable coefficient", "peak_coeff_input=0.6.", kError);
}

void TestStormwaterManagement::pages()
{
    run_page_case(tab.get(), "method_combo");
}

void TestStormwaterManagement::method_change_needs_the_button()
{
    QVERIFY(press(tab.get(), kRainfallButton));
    const QString rational = result_text(tab.get(), "rainfall_result");
    QVERIFY(choose(tab.get(), "method_combo", "Montana"));
    QCOMPARE(result_text(tab.get(), "rainfall_result"), rational);
    QVERIFY(press(tab.get(), kRainfallButton));
    QVERIFY(result_text(tab.get(), "rainfall_result") != rational);
}

void TestStormwaterManagement::idf_chart_content()
{
    QVERIFY(press(tab.get(), kIdfButton));
    QChart* chart = tab->idf_canvas->chart();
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
    tab->show();
    QVERIFY(show_page(tab.get(), u"Courbes IDF"));
    QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
    const QImage empty = tab->idf_canvas->grab().toImage();
    for (int i = 0; i < 5; ++i)
        QVERIFY(press(tab.get(), kIdfButton));
    QChart* chart = tab->idf_canvas->chart();
    QCOMPARE(chart->series().size(), 2);
    QCOMPARE(chart->axes().size(), 2);
    QCOMPARE(chart->legend()->markers().size(), 2);
    QVERIFY(tab->idf_canvas->grab().toImage() != empty); // the figure was repainted
}

VELMORA_TEST_MAIN(TestStormwaterManagement)
#include "tst_stormwater_management.moc"
