#include "gui/pumping_stations.h"

#include "calculations/pumping_pages.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/handler_frame.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

PumpingStationsTab::PumpingStationsTab(QWidget* parent) : QWidget(parent)
{
    init_ui();
}

void PumpingStationsTab::init_ui()
{
    // The braced list builds the pages in order, left to right.
    sub_tabs = build_domain_frame(this, u"Stations de Pompage"_s,
                                  {create_hmt_tab(), create_pump_selection_tab(), create_reservoir_tab(),
                                   create_power_tab()});
}

BuiltPage PumpingStationsTab::create_hmt_tab()
{
    const BuiltPage page = build_page(calc::hmt_page(), this, &PumpingStationsTab::calculate_hmt);
    static_head_input = page.field("static_head_input");
    friction_loss_input = page.field("friction_loss_input");
    velocity_head_input = page.field("velocity_head_input");
    hmt_result = page.label();
    hmt_page_ = page.state;
    return page;
}

BuiltPage PumpingStationsTab::create_pump_selection_tab()
{
    const BuiltPage page = build_page(calc::pump_selection_page(), this, &PumpingStationsTab::select_pump);
    required_flow_input = page.field("required_flow_input");
    required_head_input = page.field("required_head_input");
    pump_type_combo = page.choice("pump_type_combo");
    pump_result = page.label();
    pump_canvas = page.chart();
    pump_page_ = page.state;
    return page;
}

BuiltPage PumpingStationsTab::create_reservoir_tab()
{
    const BuiltPage page = build_page(calc::reservoir_page(), this, &PumpingStationsTab::calculate_reservoir);
    daily_consumption_input = page.field("daily_consumption_input");
    peak_factor_input = page.field("peak_factor_input");
    fire_reserve_input = page.field("fire_reserve_input");
    reservoir_result = page.label();
    reservoir_page_ = page.state;
    return page;
}

BuiltPage PumpingStationsTab::create_power_tab()
{
    const BuiltPage page = build_page(calc::power_page(), this, &PumpingStationsTab::calculate_power);
    power_flow_input = page.field("power_flow_input");
    power_head_input = page.field("power_head_input");
    efficiency_input = page.field("efficiency_input");
    power_result = page.label();
    power_page_ = page.state;
    return page;
}

void PumpingStationsTab::calculate_hmt()
{
    compute(*hmt_page_);
}

// The recommendation, then the curve through the duty point: the page's
// formula gives both, and a field that cannot be read leaves the chart as
// it was.
void PumpingStationsTab::select_pump()
{
    compute(*pump_page_);
}

void PumpingStationsTab::generate_pump_curve(double design_flow, double design_head)
{
    if (const auto& chart = calc::pump_selection_page().chart)
        pump_canvas->draw(*chart, calc::pump_curve_outcome(design_flow, design_head));
}

void PumpingStationsTab::calculate_reservoir()
{
    compute(*reservoir_page_);
}

void PumpingStationsTab::calculate_power()
{
    compute(*power_page_);
}

} // namespace velmora::gui
