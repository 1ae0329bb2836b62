#include "gui/stormwater_management.h"

#include "calculations/remarks.h"
#include "calculations/stormwater_calculations.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/computation.h"
#include "gui/frame/handler_frame.h"
#include "gui/help/stormwater_management_help.h"
#include "gui/frame/page_builder.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

const QString kIdfTitle = QStringLiteral("Courbes Intensité-Durée-Fréquence");

} // namespace

StormwaterManagementTab::StormwaterManagementTab(QWidget* parent) : QWidget(parent)
{
    init_ui();
}

void StormwaterManagementTab::init_ui()
{
    // The braced list builds the pages in order, left to right.
    sub_tabs = build_domain_frame(this, u"Gestion des Eaux Pluviales"_s, {
        {.page = create_rainfall_tab(), .title = u"Intensité de Pluie"_s},
        {.page = create_retention_tab(), .title = u"Bassins de Rétention"_s},
        {.page = create_peak_flow_tab(), .title = u"Débits de Pointe"_s},
        {.page = create_idf_tab(), .title = u"Courbes IDF"_s},
    });
}

QWidget* StormwaterManagementTab::create_rainfall_tab()
{
    PageBuilder page(u"Paramètres d'Intensité de Pluie"_s);
    duration_input = page.add_field(u"Durée (min):"_s, "duration_input", u"60"_s);
    return_period_input =
        page.add_field(u"Période de retour (ans):"_s, "return_period_input", u"100"_s);
    method_combo = page.add_choice(u"Méthode:"_s, "method_combo",
                                   {u"Méthode Rationnelle"_s, u"Montana"_s});
    page.add_button(u"Calculer Intensité"_s, this,
                    &StormwaterManagementTab::calculate_rainfall_intensity);
    rainfall_result = page.add_result_label("rainfall_result", u"Intensité de pluie: -"_s);
    page.explain(rainfall_help());
    return page.page();
}

QWidget* StormwaterManagementTab::create_retention_tab()
{
    PageBuilder page(u"Dimensionnement de Bassins"_s);
    basin_area_input =
        page.add_field(u"Surface du bassin versant (m²):"_s, "basin_area_input", u"10000"_s);
    runoff_coeff_input =
        page.add_field(u"Coefficient de ruissellement:"_s, "runoff_coeff_input", u"0.8"_s);
    rainfall_depth_input =
        page.add_field(u"Hauteur de pluie (mm):"_s, "rainfall_depth_input", u"50"_s);
    page.add_button(u"Calculer Volume"_s, this, &StormwaterManagementTab::calculate_retention_volume);
    retention_result = page.add_result_label("retention_result", u"Volume de rétention: -"_s);
    page.explain(retention_help());
    return page.page();
}

QWidget* StormwaterManagementTab::create_peak_flow_tab()
{
    PageBuilder page(u"Calcul de Débit de Pointe"_s);
    peak_area_input = page.add_field(u"Surface imperméable (m²):"_s, "peak_area_input", u"5000"_s);
    peak_coeff_input =
        page.add_field(u"Coefficient de ruissellement:"_s, "peak_coeff_input", u"0.6"_s);
    peak_intensity_input =
        page.add_field(u"Intensité de pluie (mm/h):"_s, "peak_intensity_input", u"120"_s);
    page.add_button(u"Calculer Débit de Pointe"_s, this, &StormwaterManagementTab::calculate_peak_flow);
    peak_result = page.add_result_label("peak_result", u"Débit de pointe: -"_s);
    page.explain(peak_flow_help());
    return page.page();
}

// The only page without a form: the chart first, its button below.
QWidget* StormwaterManagementTab::create_idf_tab()
{
    PageBuilder page;
    idf_canvas = page.add_chart("idf_canvas", kIdfTitle);
    page.add_button(u"Générer Courbe IDF"_s, this, &StormwaterManagementTab::generate_idf_curve);
    page.explain(idf_help());
    return page.page();
}

void StormwaterManagementTab::calculate_rainfall_intensity()
{
    show_result(rainfall_result, [this](Computation& c) {
        // Both numbers are read before the method is looked at.
        const double duration = c.number(duration_input);
        const double return_period = c.number(return_period_input);
        const char* method =
            method_combo->currentText() == u"Méthode Rationnelle"_s ? "rational" : "montana";
        const double intensity = calc::rainfall_intensity(duration, return_period, method, &c.sheet);
        c.remark(calc::rainfall_remarks(method == std::string_view("rational"), duration));
        return c.value_text(u"Intensité de pluie: "_s, intensity, 1, u" mm/h"_s);
    });
}

void StormwaterManagementTab::calculate_retention_volume()
{
    show_result(retention_result, [this](Computation& c) {
        const double area = c.number(basin_area_input);
        const double coefficient = c.number(runoff_coeff_input);
        const double depth = c.let("h", c.read(rainfall_depth_input) / 1000.0, "m"); // mm → m
        // The full runoff volume: no retention efficiency on this page.
        const double volume = calc::runoff_volume(area, coefficient, depth, &c.sheet);
        c.remark(calc::runoff_remarks(coefficient, area));
        return c.value_text(u"Volume de rétention: "_s, volume, 1, u" m³"_s);
    });
}

void StormwaterManagementTab::calculate_peak_flow()
{
    show_result(peak_result, [this](Computation& c) {
        const double area = c.number(peak_area_input);
        const double coefficient = c.number(peak_coeff_input);
        // mm/h → m/s
        const double intensity = c.let("i", c.read(peak_intensity_input) / 1000.0 / 3600.0, "m/s");
        const double flow = calc::peak_flow_rational(area, coefficient, intensity, &c.sheet);
        c.remark(calc::runoff_remarks(coefficient, area));
        return c.value_text(u"Débit de pointe: "_s, flow, 2, u" m³/s"_s);
    });
}

void StormwaterManagementTab::generate_idf_curve()
{
    // Reference curves for return periods of 10 and 100 years.
    static const QList<qreal> durations{5, 10, 15, 30, 60, 120};
    static const QList<qreal> t10{150, 120, 100, 80, 60, 40};
    static const QList<qreal> t100{200, 160, 130, 100, 75, 50};
    auto points = [](const QList<qreal>& intensities) {
        QList<QPointF> result;
        for (qsizetype i = 0; i < durations.size(); ++i)
            result.append({durations[i], intensities[i]});
        return result;
    };
    idf_canvas->draw_lines({.title = kIdfTitle,
                            .x_title = u"Durée (min)"_s,
                            .y_title = u"Intensité (mm/h)"_s,
                            .legend = true,
                            .grid = true},
                           {{.name = u"T=10 ans"_s, .points = points(t10), .color = QColor(0, 0, 255)},
                            {.name = u"T=100 ans"_s, .points = points(t100), .color = QColor(255, 0, 0)}});
}

} // namespace velmora::gui
