#include "gui/environmental_tools.h"

#include "calculations/environmental_calculations.h"
#include "calculations/remarks.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/computation.h"
#include "gui/frame/handler_frame.h"
#include "gui/help/environmental_tools_help.h"
#include "gui/frame/page_builder.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

const QString kBalanceChartTitle = QStringLiteral("Bilan Hydrique");

} // namespace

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
    page.explain(pollutant_help());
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
    page.explain(treatment_help());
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
    balance_canvas = page.add_chart("balance_canvas", kBalanceChartTitle);
    page.explain(balance_help());
    return page.page();
}

void EnvironmentalToolsTab::calculate_pollutant_load()
{
    show_result(pollutant_result, [this](Computation& c) {
        const double flow = c.number(flow_rate_input);
        // The result names the pollutants in English, in this order.
        const std::pair<const char*, QLineEdit*> fields[] = {
            {"BOD", bod_input},           {"COD", cod_input},
            {"TSS", tss_input},           {"Nitrogen", nitrogen_input},
            {"Phosphorus", phosphorus_input},
        };
        calc::NamedValues concentrations;
        for (const auto& [name, input] : fields)
            concentrations.emplace_back(name, c.number(input));
        QString text = u"Charges polluantes journalières:\n"_s;
        for (const auto& [name, load] : calc::pollutant_load(flow, concentrations, &c.sheet))
            text += c.value_text(QString::fromStdString(name) + u": "_s, load, 1, u" kg/jour\n"_s);
        return text;
    });
}

void EnvironmentalToolsTab::size_treatment_plant()
{
    show_result(treatment_result, [this](Computation& c) {
        const double pop_equiv = c.number(pop_equiv_input);
        const double bod_load = c.number(bod_load_input);
        const QString type = treatment_type_combo->currentText();
        const calc::TreatmentSizing sizing =
            calc::treatment_plant_sizing(pop_equiv, bod_load, type.toStdString(), &c.sheet);
        c.remark(calc::treatment_remarks(type.toStdString(), pop_equiv));
        // One statement a line: the shown values are recorded in reading order.
        QString text = u"Dimensionnement station d'épuration ("_s + type + u"):\n"_s;
        text += c.value_text(u"Capacité: "_s, sizing.capacity, 0, u" m³/jour\n"_s);
        text += c.value_text(u"Volume réacteur: "_s, sizing.reactor_volume, 0, u" m³\n"_s);
        text += c.value_text(u"Surface filtres: "_s, sizing.filter_area, 0, u" m²\n"_s);
        return text;
    });
}

void EnvironmentalToolsTab::calculate_water_balance()
{
    double inflow = 0;
    double consumption = 0;
    double evaporation = 0;
    double leakage = 0;
    show_result(balance_result, [&](Computation& c) {
        inflow = c.number(inflow_input);
        consumption = c.number(consumption_input);
        evaporation = c.number(evaporation_input);
        leakage = c.number(leakage_input);
        const calc::WaterBalance balance =
            calc::water_balance(inflow, consumption, evaporation, leakage, &c.sheet);
        c.remark(calc::balance_remarks(balance.inflow, balance.outflows));
        return c.value_text(u"Bilan hydrique: "_s, balance.net_balance, 1, u" m³/jour"_s);
    });
    // Reached only when the result was shown: an error leaves the chart as it was.
    generate_balance_chart(inflow, consumption, evaporation, leakage);
}

void EnvironmentalToolsTab::generate_balance_chart(double inflow, double consumption,
                                                   double evaporation, double leakage)
{
    // No horizontal axis title, no legend, no grid.
    balance_canvas->draw_bars({.title = kBalanceChartTitle, .y_title = u"Volume (m³/jour)"_s},
                              {{.category = u"Apports"_s, .value = inflow, .color = QColor(0, 0, 255)},
                               {.category = u"Consommation"_s, .value = consumption, .color = QColor(255, 0, 0)},
                               {.category = u"Evaporation"_s, .value = evaporation, .color = QColor(0, 128, 0)},
                               {.category = u"Fuites"_s, .value = leakage, .color = QColor(255, 165, 0)}});
}

} // namespace velmora::gui
