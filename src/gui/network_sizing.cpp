#include "gui/network_sizing.h"

#include "calculations/network_pages.h"
#include "gui/frame/handler_frame.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

NetworkSizingTab::NetworkSizingTab(QWidget* parent) : QWidget(parent)
{
    init_ui();
}

void NetworkSizingTab::init_ui()
{
    // The braced list builds the pages in order, left to right.
    sub_tabs = build_domain_frame(this, u"Dimensionnement de Réseaux"_s,
                                  {create_diameter_tab(), create_head_loss_tab(), create_velocity_tab()});
}

BuiltPage NetworkSizingTab::create_diameter_tab()
{
    const BuiltPage page = build_page(calc::diameter_page(), this, &NetworkSizingTab::calculate_diameter);
    flow_rate_input = page.field("flow_rate_input");
    slope_input = page.field("slope_input");
    roughness_input = page.field("roughness_input");
    method_combo = page.choice("method_combo");
    diameter_result = page.label();
    diameter_page_ = page.state;
    return page;
}

BuiltPage NetworkSizingTab::create_head_loss_tab()
{
    const BuiltPage page = build_page(calc::head_loss_page(), this, &NetworkSizingTab::calculate_head_loss);
    hl_diameter_input = page.field("hl_diameter_input");
    hl_length_input = page.field("hl_length_input");
    hl_flow_input = page.field("hl_flow_input");
    hl_roughness_input = page.field("hl_roughness_input");
    hl_result = page.label();
    head_loss_page_ = page.state;
    return page;
}

BuiltPage NetworkSizingTab::create_velocity_tab()
{
    const BuiltPage page = build_page(calc::velocity_page(), this, &NetworkSizingTab::calculate_velocity);
    vel_diameter_input = page.field("vel_diameter_input");
    vel_slope_input = page.field("vel_slope_input");
    vel_roughness_input = page.field("vel_roughness_input");
    vel_result = page.label();
    velocity_page_ = page.state;
    return page;
}

void NetworkSizingTab::calculate_diameter()
{
    compute(*diameter_page_);
}

void NetworkSizingTab::calculate_head_loss()
{
    compute(*head_loss_page_);
}

void NetworkSizingTab::calculate_velocity()
{
    compute(*velocity_page_);
}

} // namespace velmora::gui
