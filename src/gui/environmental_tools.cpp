#include "gui/environmental_tools.h"

#include "calculations/environmental_pages.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/handler_frame.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

EnvironmentalToolsTab::EnvironmentalToolsTab(QWidget* parent) : QWidget(parent)
{
    init_ui();
}

void EnvironmentalToolsTab::init_ui()
{
    // The braced list builds the pages in order, left to right.
    sub_tabs = build_domain_frame(this, u"Outils Environnementaux"_s,
                                  {create_pollutant_tab(), create_treatment_tab(), create_balance_tab()});
}

BuiltPage EnvironmentalToolsTab::create_pollutant_tab()
{
    const BuiltPage page =
        build_page(calc::pollutant_page(), this, &EnvironmentalToolsTab::calculate_pollutant_load);
    flow_rate_input = page.field("flow_rate_input");
    bod_input = page.field("bod_input");
    cod_input = page.field("cod_input");
    tss_input = page.field("tss_input");
    nitrogen_input = page.field("nitrogen_input");
    phosphorus_input = page.field("phosphorus_input");
    pollutant_result = page.text_area();
    pollutant_page_ = page.state;
    return page;
}

BuiltPage EnvironmentalToolsTab::create_treatment_tab()
{
    const BuiltPage page = build_page(calc::treatment_page(), this, &EnvironmentalToolsTab::size_treatment_plant);
    pop_equiv_input = page.field("pop_equiv_input");
    bod_load_input = page.field("bod_load_input");
    treatment_type_combo = page.choice("treatment_type_combo");
    treatment_result = page.text_area();
    treatment_page_ = page.state;
    return page;
}

BuiltPage EnvironmentalToolsTab::create_balance_tab()
{
    const BuiltPage page =
        build_page(calc::balance_page(), this, &EnvironmentalToolsTab::calculate_water_balance);
    inflow_input = page.field("inflow_input");
    consumption_input = page.field("consumption_input");
    evaporation_input = page.field("evaporation_input");
    leakage_input = page.field("leakage_input");
    balance_result = page.label();
    balance_canvas = page.chart();
    balance_page_ = page.state;
    return page;
}

void EnvironmentalToolsTab::calculate_pollutant_load()
{
    compute(*pollutant_page_);
}

void EnvironmentalToolsTab::size_treatment_plant()
{
    compute(*treatment_page_);
}

// The balance, then the bars of the four values typed: the page's formula
// gives both, and a field that cannot be read leaves the chart as it was.
void EnvironmentalToolsTab::calculate_water_balance()
{
    compute(*balance_page_);
}

void EnvironmentalToolsTab::generate_balance_chart(double inflow, double consumption, double evaporation,
                                                   double leakage)
{
    if (const auto& chart = calc::balance_page().chart)
        balance_canvas->draw(*chart, {.bars = {inflow, consumption, evaporation, leakage}});
}

} // namespace velmora::gui
