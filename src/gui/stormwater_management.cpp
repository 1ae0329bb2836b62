#include "stormwater_management.h"

#include "calculations/stormwater_calculations.h"
#include "chart_panel.h"
#include "number_input.h"
#include "page_frame.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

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
    page.explain({
        .tooltip = u"Intensité moyenne de pluie pour une durée d'averse (formule de type Talbot ou de Montana), en mm/h"_s,
        .method = u"Intensité de pluie : formule de type Talbot (« Méthode Rationnelle ») ou de Montana"_s,
        .context = u"L'intensité moyenne i d'une averse de durée t. Les coefficients sont fixes : ils ne viennent pas des statistiques d'une station."_s,
        .formula = {
            u"« Méthode Rationnelle » : i = a / (t + b), formule de type Talbot ; la période de retour T est lue mais n'intervient pas"_s,
            u"« Montana » : i = 100·T^(1/2) / t^(1/2), soit i = a·t^(−b) avec a = 100·T^(1/2) et b = 1/2"_s,
            u"résultat en mm/h, à une décimale"_s,
        },
        .symbols = {
            u"t : « Durée (min): », durée de l'averse en min"_s,
            u"T : « Période de retour (ans): », en ans"_s,
            u"« Méthode: » : Méthode Rationnelle ou Montana"_s,
        },
        .constants = {
            u"formule de type Talbot : a = 120 mm·min/h et b = 15 min, les mêmes pour toute période de retour"_s,
            u"formule de Montana : facteur 100, exposant 1/2 de T et de t"_s,
        },
        .limits = u"avec « Montana » l'intensité croît comme la racine carrée de T (multipliée par 3.16 environ de 10 à 100 ans) ; avec « Méthode Rationnelle » elle ne dépend pas de T."_s,
        .errors = {
            u"quand un champ n'est pas un nombre (les deux champs sont lus quelle que soit la méthode)"_s,
            u"avec « Méthode Rationnelle », quand t = −15 min (t + b nul : division par zéro)"_s,
            u"avec « Montana », quand t est nul (division par zéro)"_s,
            u"avec « Montana », quand t ou T est négatif (racine carrée d'un nombre négatif)"_s,
        },
    });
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
    page.explain({
        .tooltip = u"Volume que le bassin versant fait ruisseler pour une hauteur de pluie, en m³"_s,
        .method = u"Volume de rétention : volume ruisselé"_s,
        .context = u"Le volume que le bassin versant de surface A et de coefficient de ruissellement C fait ruisseler pour une hauteur de pluie h."_s,
        .formula = {
            u"h = Hauteur de pluie / 1000 (mm → m)"_s,
            u"V = A·C·h, en m³, à une décimale"_s,
        },
        .symbols = {
            u"A : « Surface du bassin versant (m²): », en m²"_s,
            u"C : « Coefficient de ruissellement: », sans unité"_s,
            u"h : « Hauteur de pluie (mm): », en mm, divisée par 1000 (m)"_s,
        },
        .constants = {
            u"1000 : mm → m"_s,
        },
        .limits = u"le volume ruisselé entier, sans débit de fuite déduit ni rendement de rétention appliqué."_s,
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
        },
    });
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
    page.explain({
        .tooltip = u"Débit de pointe d'une surface imperméable par la méthode rationnelle, en m³/s"_s,
        .method = u"Débit de pointe : méthode rationnelle"_s,
        .context = u"Le débit maximal Q = C·i·A qu'une pluie d'intensité i fait ruisseler d'une surface A."_s,
        .formula = {
            u"i = Intensité / 1000 / 3600 (mm/h → m/s)"_s,
            u"Q = C·i·A, en m³/s, à deux décimales"_s,
        },
        .symbols = {
            u"A : « Surface imperméable (m²): », en m²"_s,
            u"C : « Coefficient de ruissellement: », sans unité"_s,
            u"i : « Intensité de pluie (mm/h): », en mm/h, divisée par 1000 puis par 3600 (m/s)"_s,
        },
        .constants = {
            u"1000 : mm → m"_s,
            u"3600 : h → s"_s,
        },
        .limits = u"l'intensité à saisir est celle d'une pluie de durée égale au temps de concentration du bassin versant ; la méthode vaut pour de petits bassins versants."_s,
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
        },
    });
    return page.page();
}

// The only page without a form: the chart first, its button below.
QWidget* StormwaterManagementTab::create_idf_tab()
{
    PageBuilder page;
    idf_canvas = page.add_chart("idf_canvas");
    page.add_button(u"Générer Courbe IDF"_s, this, &StormwaterManagementTab::generate_idf_curve);
    page.explain({
        .tooltip = u"Trace deux courbes intensité-durée-fréquence illustratives, pour 10 et 100 ans, en mm/h"_s,
        .method = u"Courbes intensité-durée-fréquence (IDF)"_s,
        .context = u"Deux séries fixes, illustratives : elles ne viennent pas des statistiques d'une station. L'intensité baisse quand la durée augmente et croît avec la période de retour."_s,
        .formula = {
            u"aucun calcul : deux séries fixes tracées point par point, durée en min, intensité en mm/h"_s,
            u"T = 10 ans : 150, 120, 100, 80, 60 et 40 mm/h"_s,
            u"T = 100 ans : 200, 160, 130, 100, 75 et 50 mm/h"_s,
        },
        .constants = {
            u"durées : 5, 10, 15, 30, 60 et 120 min"_s,
        },
    });
    return page.page();
}

void StormwaterManagementTab::calculate_rainfall_intensity()
{
    show_result(rainfall_result, [this] {
        const double duration = read_number(duration_input);
        const double return_period = read_number(return_period_input);
        const char* method =
            method_combo->currentText() == u"Méthode Rationnelle"_s ? "rational" : "montana";
        const double intensity = calc::rainfall_intensity(duration, return_period, method);
        return value_text(u"Intensité de pluie: "_s, intensity, 1, u" mm/h"_s);
    });
}

void StormwaterManagementTab::calculate_retention_volume()
{
    show_result(retention_result, [this] {
        const double area = read_number(basin_area_input);
        const double coefficient = read_number(runoff_coeff_input);
        const double depth = read_number(rainfall_depth_input) / 1000.0; // mm → m
        // The full runoff volume: no retention efficiency on this page.
        const double volume = calc::runoff_volume(area, coefficient, depth);
        return value_text(u"Volume de rétention: "_s, volume, 1, u" m³"_s);
    });
}

void StormwaterManagementTab::calculate_peak_flow()
{
    show_result(peak_result, [this] {
        const double area = read_number(peak_area_input);
        const double coefficient = read_number(peak_coeff_input);
        const double intensity = read_number(peak_intensity_input) / 1000.0 / 3600.0; // mm/h → m/s
        const double flow = calc::peak_flow_rational(area, coefficient, intensity);
        return value_text(u"Débit de pointe: "_s, flow, 2, u" m³/s"_s);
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
    idf_canvas->draw_lines({.title = u"Courbes Intensité-Durée-Fréquence"_s,
                            .x_title = u"Durée (min)"_s,
                            .y_title = u"Intensité (mm/h)"_s,
                            .legend = true,
                            .grid = true},
                           {{.name = u"T=10 ans"_s, .points = points(t10), .color = QColor(0, 0, 255)},
                            {.name = u"T=100 ans"_s, .points = points(t100), .color = QColor(255, 0, 0)}});
}

} // namespace velmora::gui
