#pragma once

#include "gui/help/explanation.h"

// What each page of the pumping stations tab explains about itself (Shift+F1,
// What's This, the button's tooltip), one function per page.
namespace velmora::gui {

Explanation hmt_help();
Explanation pump_selection_help();
Explanation reservoir_help();
Explanation power_help();

} // namespace velmora::gui
