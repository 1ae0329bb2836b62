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
        {create_pollutant_tab(), u"Charge Polluante"_s},
        {create_treatment_tab(), u"Stations d'Épuration"_s},
        {create_balance_tab(), u"Bilan Hydrique"_s},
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
        u"Calcule les charges polluantes journalières, en kg/jour"_s,
        u"Charges polluantes journalières"_s,
        u"Un débit en m³/jour fois une concentration en mg/L donne des g/jour ; divisés par 1000, des kg/jour."_s,
        {
            u"charge = (Q·c) / 1000 pour chaque polluant, dans l'ordre BOD, COD, TSS, Nitrogen, Phosphorus, en kg/jour, à une décimale"_s,
        },
        {
            u"Q : « Débit (m³/jour): », en m³/jour"_s,
            u"c (BOD) : « DBO (mg/L): », en mg/L"_s,
            u"c (COD) : « DCO (mg/L): », en mg/L"_s,
            u"c (TSS) : « MES (mg/L): », en mg/L"_s,
            u"c (Nitrogen) : « Azote (mg/L): », en mg/L"_s,
            u"c (Phosphorus) : « Phosphore (mg/L): », en mg/L"_s,
        },
        {
            u"1000 : g → kg"_s,
        },
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre ; il remplace alors tout le texte."_s,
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
        u"Dimensionne la station d'épuration : capacité en m³/jour, volume en m³, surface en m²"_s,
        u"Prédimensionnement d'une station d'épuration"_s,
        u"Des ratios par équivalent-habitant pour une première estimation, selon le procédé."_s,
        {
            u"DBO totale = EH·B / 1000, en kg/jour"_s,
            u"« Boues activées » : capacité = EH·0.15 ; volume réacteur = DBO totale·0.5 ; surface filtres = capacité / 10"_s,
            u"« Filtres biologiques » : capacité = EH·0.12 ; volume réacteur = 0 ; surface filtres = DBO totale / 0.2"_s,
            u"« Lagoons » : capacité = EH·0.18 ; volume réacteur = capacité·10 ; surface filtres = 0"_s,
            u"résultats sans décimale : capacité en m³/jour, volume en m³, surface en m²"_s,
        },
        {
            u"EH : « Équivalents-habitants: »"_s,
            u"B : « Charge DBO (g/EH/jour): », en g/EH/jour"_s,
            u"« Type de traitement: » : Boues activées, Filtres biologiques ou Lagoons"_s,
        },
        {
            u"boues activées : 0.15 m³/jour par EH, 0.5 et 10"_s,
            u"filtres biologiques : 0.12 m³/jour par EH et 0.2"_s,
            u"lagunage : 0.18 m³/jour par EH et 10"_s,
            u"1000 : g → kg"_s,
        },
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre."_s,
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
        u"Calcule le bilan hydrique net, en m³/jour, et trace les apports et les sorties"_s,
        u"Bilan hydrique"_s,
        u"Les apports moins toutes les sorties : négatif quand les sorties dépassent les apports."_s,
        {
            u"sorties = Consommation + Evaporation + Fuites, additionnées dans cet ordre"_s,
            u"bilan = Apports − sorties, en m³/jour, à une décimale"_s,
            u"graphique : une barre par valeur saisie, Apports, Consommation, Evaporation et Fuites"_s,
        },
        {
            u"Apports : « Apports (m³/jour): », en m³/jour"_s,
            u"Consommation : « Consommation (m³/jour): », en m³/jour"_s,
            u"Evaporation : « Evaporation (m³/jour): », en m³/jour"_s,
            u"Fuites : « Fuites (m³/jour): », en m³/jour"_s,
        },
        {},
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre ; le graphique garde alors son tracé précédent."_s,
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
    balance_canvas->draw_bars({u"Bilan Hydrique"_s, {}, u"Volume (m³/jour)"_s, false, false},
                              {{u"Apports"_s, inflow, QColor(0, 0, 255)},
                               {u"Consommation"_s, consumption, QColor(255, 0, 0)},
                               {u"Evaporation"_s, evaporation, QColor(0, 128, 0)},
                               {u"Fuites"_s, leakage, QColor(255, 165, 0)}});
}

} // namespace velmora::gui
