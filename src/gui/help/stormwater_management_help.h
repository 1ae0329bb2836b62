#pragma once

#include "gui/help/explanation.h"

// What each page of the stormwater management tab explains about itself (Shift+F1,
// What's This, the button's tooltip), one function per page.
namespace velmora::gui {

Explanation rainfall_help();
Explanation retention_help();
Explanation peak_flow_help();
Explanation idf_help();

} // namespace velmora::gui
