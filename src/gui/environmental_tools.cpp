#include "environmental_tools.h"

#include "calculations/environmental_calculations.h"
#include "chart_panel.h"
#include "number_format.h"
#include "number_input.h"
#include "page_frame.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

EnvironmentalToolsTab::EnvironmentalToolsTab(QWidget* parent) : QWidget(parent)
{
    init_ui();
}

void EnvironmentalToolsTab::init_ui()
{
    // The braced list builds the pages in order, left to right.
    sub_tabs = build_domain_frame(this, u"Outils Environnementaux"_s, {
        {.page = create_pollutant_tab(), .title = u"Charge Polluante"_s},
        {.page = create_treatment_tab(), .title = u"Stations d'Épuration"_s},
        {.page = create_balance_tab(), .title = u"Bilan Hydrique"_s},
    });
}

QWidget* EnvironmentalToolsTab::create_pollutant_tab()
{
    PageBuilder page(u"Calcul de Charge Polluante"_s);
    flow_rate_input = page.add_field(u"Débit (m³/jour):"_s, "flow_rate_input", u"100"_s);
    bod_input = page.add_field(u"DBO (mg/L):"_s, "bod_input", u"200"_s);
    cod_input = page.add_field(u"DCO (mg/L):"_s, "cod_input", u"400"_s);
    tss_input = page.add_field(u"MES (mg/L):"_s, "tss_input", u"150"_s);
    nitrogen_input = page.add_field(u"Azote (mg/L):"_s, "nitrogen_input", u"30"_s);
    phosphorus_input = page.add_field(u"Phosphore (mg/L):"_s, "phosphorus_input", u"5"_s);
    page.add_button(u"Calculer Charges Polluantes"_s, this,
                    &EnvironmentalToolsTab::calculate_pollutant_load);
    pollutant_result = page.add_result_text("pollutant_result");
    page.explain({
        .tooltip = u"Charges polluantes journalières (DBO, DCO, MES, azote, phosphore) d'un débit, en kg/jour"_s,
        .method = u"Charges polluantes journalières"_s,
        .context = u"Un débit en m³/jour fois une concentration en mg/L, c'est-à-dire en g/m³, donne des g/jour ; divisés par 1000, des kg/jour. Le résultat nomme les polluants en anglais : BOD (DBO), COD (DCO), TSS (MES), Nitrogen (azote), Phosphorus (phosphore)."_s,
        .formula = {
            u"charge = Q·c / 1000 pour chaque polluant, dans l'ordre BOD, COD, TSS, Nitrogen, Phosphorus, en kg/jour, à une décimale"_s,
        },
        .symbols = {
            u"Q : « Débit (m³/jour): », en m³/jour"_s,
            u"c (BOD) : « DBO (mg/L): », en mg/L"_s,
            u"c (COD) : « DCO (mg/L): », en mg/L"_s,
            u"c (TSS) : « MES (mg/L): », en mg/L"_s,
            u"c (Nitrogen) : « Azote (mg/L): », en mg/L"_s,
            u"c (Phosphorus) : « Phosphore (mg/L): », en mg/L"_s,
        },
        .constants = {
            u"1000 : g → kg"_s,
        },
        .limits = u"des charges par jour, pour le débit et les concentrations moyennes saisis ; la page ne les rapporte pas à l'équivalent-habitant (60 g de DBO₅ par jour)."_s,
        .errors = {
            u"quand un champ n'est pas un nombre ; le texte d'erreur remplace alors tout le résultat"_s,
        },
    });
    return page.page();
}

QWidget* EnvironmentalToolsTab::create_treatment_tab()
{
    PageBuilder page(u"Dimensionnement Station d'Épuration"_s);
    pop_equiv_input = page.add_field(u"Équivalents-habitants:"_s, "pop_equiv_input", u"10000"_s);
    bod_load_input = page.add_field(u"Charge DBO (g/EH/jour):"_s, "bod_load_input", u"60"_s);
    treatment_type_combo =
        page.add_choice(u"Type de traitement:"_s, "treatment_type_combo",
                        {u"Boues activées"_s, u"Filtres biologiques"_s, u"Lagoons"_s});
    page.add_button(u"Dimensionner Station"_s, this, &EnvironmentalToolsTab::size_treatment_plant);
    treatment_result = page.add_result_text("treatment_result");
    page.explain({
        .tooltip = u"Prédimensionne une station d'épuration par ratios : capacité en m³/jour, volume de réacteur en m³, surface de filtres en m²"_s,
        .method = u"Prédimensionnement d'une station d'épuration"_s,
        .context = u"Des ratios fixes par équivalent-habitant (EH) et par kg de DBO₅, selon le procédé, pour une première estimation : ce n'est pas un dimensionnement de projet."_s,
        .formula = {
            u"DBO totale = EH·B / 1000, en kg de DBO₅ par jour"_s,
            u"« Boues activées » : capacité = EH·0.15 ; volume réacteur = DBO totale·0.5 ; surface filtres = capacité / 10"_s,
            u"« Filtres biologiques » : capacité = EH·0.12 ; volume réacteur = 0, sans objet pour ce procédé ; surface filtres = DBO totale / 0.2"_s,
            u"« Lagoons » : capacité = EH·0.18 ; volume réacteur = capacité·10 ; surface filtres = 0, sans objet pour ce procédé"_s,
            u"résultats sans décimale : capacité en m³/jour, volume en m³, surface en m²"_s,
        },
        .symbols = {
            u"EH : « Équivalents-habitants: », nombre d'équivalents-habitants"_s,
            u"B : « Charge DBO (g/EH/jour): », DBO₅ par équivalent-habitant et par jour, en g (60 g pour l'équivalent-habitant usuel)"_s,
            u"« Type de traitement: » : Boues activées, Filtres biologiques ou Lagoons (lagunage)"_s,
        },
        .constants = {
            u"boues activées : 0.15 m³/jour par EH ; 0.5 m³ de réacteur par kg de DBO₅ par jour ; 1 m² de filtre pour 10 m³/jour"_s,
            u"filtres biologiques : 0.12 m³/jour par EH ; 5 m² de filtre par kg de DBO₅ par jour (0.2 kg de DBO₅ par jour et par m²)"_s,
            u"lagunage : 0.18 m³/jour par EH ; un volume de 10 jours de capacité"_s,
            u"1000 : g → kg"_s,
        },
        .limits = u"un volume ou une surface de 0 signifie « sans objet pour ce procédé » (pas de réacteur pour les filtres biologiques, pas de filtres pour le lagunage)."_s,
        .errors = {
            u"quand un champ n'est pas un nombre ; le texte d'erreur remplace alors tout le résultat"_s,
        },
    });
    return page.page();
}

QWidget* EnvironmentalToolsTab::create_balance_tab()
{
    PageBuilder page(u"Bilan Hydrique"_s);
    inflow_input = page.add_field(u"Apports (m³/jour):"_s, "inflow_input", u"1000"_s);
    consumption_input = page.add_field(u"Consommation (m³/jour):"_s, "consumption_input", u"800"_s);
    evaporation_input = page.add_field(u"Evaporation (m³/jour):"_s, "evaporation_input", u"50"_s);
    leakage_input = page.add_field(u"Fuites (m³/jour):"_s, "leakage_input", u"20"_s);
    page.add_button(u"Calculer Bilan"_s, this, &EnvironmentalToolsTab::calculate_water_balance);
    balance_result = page.add_result_label("balance_result", u"Bilan hydrique: -"_s);
    balance_canvas = page.add_chart("balance_canvas");
    page.explain({
        .tooltip = u"Bilan hydrique net, apports moins sorties, en m³/jour, avec le graphique des apports et des sorties"_s,
        .method = u"Bilan hydrique"_s,
        .context = u"Les apports moins la somme des sorties (consommation, évaporation, fuites) : négatif quand les sorties dépassent les apports."_s,
        .formula = {
            u"sorties = Consommation + Evaporation + Fuites"_s,
            u"bilan = Apports − sorties, en m³/jour, à une décimale"_s,
            u"graphique : une barre par valeur saisie, Apports, Consommation, Evaporation et Fuites ; le bilan n'y figure pas"_s,
        },
        .symbols = {
            u"Apports : « Apports (m³/jour): », en m³/jour"_s,
            u"Consommation : « Consommation (m³/jour): », en m³/jour"_s,
            u"Evaporation : « Evaporation (m³/jour): », en m³/jour"_s,
            u"Fuites : « Fuites (m³/jour): », en m³/jour"_s,
        },
        .limits = u"le bilan est arrondi à l'affichage seulement ; avec 0.3 d'apports et 0.1 de chaque sortie, il s'affiche -0.0, car en binaire la somme des sorties dépasse à peine 0.3."_s,
        .errors = {
            u"quand un champ n'est pas un nombre ; le graphique garde alors son tracé précédent"_s,
        },
    });
    return page.page();
}

void EnvironmentalToolsTab::calculate_pollutant_load()
{
    show_result(pollutant_result, [this] {
        const double flow = read_number(flow_rate_input);
        // The result names the pollutants in English, in this order.
        const std::pair<const char*, QLineEdit*> fields[] = {
            {"BOD", bod_input},           {"COD", cod_input},
            {"TSS", tss_input},           {"Nitrogen", nitrogen_input},
            {"Phosphorus", phosphorus_input},
        };
        calc::NamedValues concentrations;
        for (const auto& [name, input] : fields)
            concentrations.emplace_back(name, read_number(input));
        QString text = u"Charges polluantes journalières:\n"_s;
        for (const auto& [name, load] : calc::pollutant_load(flow, concentrations))
            text += QString::fromStdString(name) + u": "_s + format_fixed(load, 1) + u" kg/jour\n"_s;
        return text;
    });
}

void EnvironmentalToolsTab::size_treatment_plant()
{
    show_result(treatment_result, [this] {
        const double pop_equiv = read_number(pop_equiv_input);
        const double bod_load = read_number(bod_load_input);
        const QString type = treatment_type_combo->currentText();
        const calc::TreatmentSizing sizing =
            calc::treatment_plant_sizing(pop_equiv, bod_load, type.toStdString());
        return u"Dimensionnement station d'épuration ("_s + type + u"):\n"_s
            + value_text(u"Capacité: "_s, sizing.capacity, 0, u" m³/jour\n"_s)
            + value_text(u"Volume réacteur: "_s, sizing.reactor_volume, 0, u" m³\n"_s)
            + value_text(u"Surface filtres: "_s, sizing.filter_area, 0, u" m²\n"_s);
    });
}

void EnvironmentalToolsTab::calculate_water_balance()
{
    double inflow = 0;
    double consumption = 0;
    double evaporation = 0;
    double leakage = 0;
    const bool ok = show_result(balance_result, [&] {
        inflow = read_number(inflow_input);
        consumption = read_number(consumption_input);
        evaporation = read_number(evaporation_input);
        leakage = read_number(leakage_input);
        const calc::WaterBalance balance =
            calc::water_balance(inflow, consumption, evaporation, leakage);
        return value_text(u"Bilan hydrique: "_s, balance.net_balance, 1, u" m³/jour"_s);
    });
    if (ok)
        generate_balance_chart(inflow, consumption, evaporation, leakage);
}

void EnvironmentalToolsTab::generate_balance_chart(double inflow, double consumption,
                                                   double evaporation, double leakage)
{
    // No horizontal axis title, no legend, no grid.
    balance_canvas->draw_bars({.title = u"Bilan Hydrique"_s, .y_title = u"Volume (m³/jour)"_s},
                              {{.category = u"Apports"_s, .value = inflow, .color = QColor(0, 0, 255)},
                               {.category = u"Consommation"_s, .value = consumption, .color = QColor(255, 0, 0)},
                               {.category = u"Evaporation"_s, .value = evaporation, .color = QColor(0, 128, 0)},
                               {.category = u"Fuites"_s, .value = leakage, .color = QColor(255, 165, 0)}});
}

} // namespace velmora::gui
