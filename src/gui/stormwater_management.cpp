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
        {create_rainfall_tab(), u"Intensité de Pluie"_s},
        {create_retention_tab(), u"Bassins de Rétention"_s},
        {create_peak_flow_tab(), u"Débits de Pointe"_s},
        {create_idf_tab(), u"Courbes IDF"_s},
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
        u"Calcule l'intensité de pluie (formule rationnelle ou de Montana), en mm/h"_s,
        u"Intensité de pluie : formule rationnelle ou loi de Montana"_s,
        u"Intensité moyenne d'une averse de durée t ; la loi de Montana la fait croître avec la période de retour T."_s,
        {
            u"« Méthode Rationnelle » : i = 120 / (t + 15) ; T est lu mais n'entre pas dans la formule"_s,
            u"« Montana » : i = (100·T^0.5) / t^0.5"_s,
            u"résultat en mm/h, à une décimale"_s,
        },
        {
            u"t : « Durée (min): », en min"_s,
            u"T : « Période de retour (ans): », en ans"_s,
            u"« Méthode: » : Méthode Rationnelle ou Montana"_s,
        },
        {
            u"formule rationnelle : a = 120, b = 15 min"_s,
            u"loi de Montana : facteur 100, exposants 0.5 de T et de t"_s,
        },
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre (les deux champs sont lus quelle que soit la méthode), pour une durée de -15 min en rationnelle ou de 0 en Montana (division par zéro) et une durée ou une période de retour négative en Montana (racine d'un nombre négatif)."_s,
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
        u"Calcule le volume de ruissellement à retenir, en m³"_s,
        u"Volume de rétention : volume ruisselé"_s,
        u"Le volume que le bassin versant fait ruisseler pour une hauteur de pluie ; aucun rendement de rétention n'est appliqué sur cette page."_s,
        {
            u"h = Hauteur de pluie / 1000 (mm → m)"_s,
            u"V = A·C·h, multiplié de gauche à droite, en m³, à une décimale"_s,
        },
        {
            u"A : « Surface du bassin versant (m²): », en m²"_s,
            u"C : « Coefficient de ruissellement: », sans unité"_s,
            u"h : « Hauteur de pluie (mm): », en mm, divisée par 1000 (m)"_s,
        },
        {
            u"1000 : mm → m"_s,
        },
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre."_s,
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
        u"Calcule le débit de pointe par la méthode rationnelle, en m³/s"_s,
        u"Débit de pointe : méthode rationnelle"_s,
        u"Le débit maximal qu'une pluie d'intensité i fait ruisseler d'une surface imperméable A."_s,
        {
            u"i = Intensité / 1000 / 3600 (mm/h → m/s)"_s,
            u"Q = C·i·A, multiplié de gauche à droite, en m³/s, à deux décimales"_s,
        },
        {
            u"A : « Surface imperméable (m²): », en m²"_s,
            u"C : « Coefficient de ruissellement: », sans unité"_s,
            u"i : « Intensité de pluie (mm/h): », en mm/h, divisée par 1000 puis par 3600 (m/s)"_s,
        },
        {
            u"1000 : mm → m"_s,
            u"3600 : h → s"_s,
        },
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre."_s,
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
        u"Trace les courbes intensité-durée-fréquence de référence pour 10 et 100 ans, en mm/h"_s,
        u"Courbes intensité-durée-fréquence (IDF)"_s,
        u"Des courbes de référence fixes : l'intensité d'une pluie baisse avec sa durée et croît avec sa période de retour."_s,
        {
            u"aucun calcul : deux séries fixes tracées point par point, durée en min, intensité en mm/h"_s,
            u"T = 10 ans : 150, 120, 100, 80, 60 et 40 mm/h"_s,
            u"T = 100 ans : 200, 160, 130, 100, 75 et 50 mm/h"_s,
        },
        {},
        {
            u"durées : 5, 10, 15, 30, 60 et 120 min"_s,
            u"périodes de retour : 10 ans et 100 ans"_s,
        },
        u"Cette page ne lit aucun champ et ne peut pas échouer : « Erreur: valeurs numériques requises » n'y apparaît jamais."_s,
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
    idf_canvas->draw_lines({u"Courbes Intensité-Durée-Fréquence"_s, u"Durée (min)"_s,
                            u"Intensité (mm/h)"_s, true, true},
                           {{u"T=10 ans"_s, points(t10), QColor(0, 0, 255)},
                            {u"T=100 ans"_s, points(t100), QColor(255, 0, 0)}});
}

} // namespace velmora::gui
