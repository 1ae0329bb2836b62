#include "gui/stormwater_management.h"

#include "calculations/stormwater_pages.h"
#include "gui/frame/handler_frame.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

StormwaterManagementTab::StormwaterManagementTab(QWidget* parent) : QWidget(parent)
{
    init_ui();
}

void StormwaterManagementTab::init_ui()
{
    // The braced list builds the pages in order, left to right.
    sub_tabs = build_domain_frame(this, u"Gestion des Eaux Pluviales"_s,
                                  {create_rainfall_tab(), create_retention_tab(), create_peak_flow_tab(),
                                   create_idf_tab()});
}

BuiltPage StormwaterManagementTab::create_rainfall_tab()
{
    const BuiltPage page =
        build_page(calc::rainfall_page(), this, &StormwaterManagementTab::calculate_rainfall_intensity);
    duration_input = page.field("duration_input");
    return_period_input = page.field("return_period_input");
    method_combo = page.choice("method_combo");
    rainfall_result = page.label();
    rainfall_page_ = page.state;
    return page;
}

BuiltPage StormwaterManagementTab::create_retention_tab()
{
    const BuiltPage page =
        build_page(calc::retention_page(), this, &StormwaterManagementTab::calculate_retention_volume);
    basin_area_input = page.field("basin_area_input");
    runoff_coeff_input = page.field("runoff_coeff_input");
    rainfall_depth_input = page.field("rainfall_depth_input");
    retention_result = page.label();
    retention_page_ = page.state;
    return page;
}

BuiltPage StormwaterManagementTab::create_peak_flow_tab()
{
    const BuiltPage page = build_page(calc::peak_flow_page(), this, &StormwaterManagementTab::calculate_peak_flow);
    peak_area_input = page.field("peak_area_input");
    peak_coeff_input = page.field("peak_coeff_input");
    peak_intensity_input = page.field("peak_intensity_input");
    peak_result = page.label();
    peak_flow_page_ = page.state;
    return page;
}

// The only page without a form: the chart first, its button below.
BuiltPage StormwaterManagementTab::create_idf_tab()
{
    const BuiltPage page = build_page(calc::idf_page(), this, &StormwaterManagementTab::generate_idf_curve);
    idf_canvas = page.chart();
    idf_page_ = page.state;
    return page;
}

void StormwaterManagementTab::calculate_rainfall_intensity()
{
    compute(*rainfall_page_);
}

void StormwaterManagementTab::calculate_retention_volume()
{
    compute(*retention_page_);
}

void StormwaterManagementTab::calculate_peak_flow()
{
    compute(*peak_flow_page_);
}

// Reads no field and cannot fail: the fixed curves, drawn again.
void StormwaterManagementTab::generate_idf_curve()
{
    compute(*idf_page_);
}

} // namespace velmora::gui
