#pragma once

#include "gui/help/explanation.h"

// What each page of the environmental tools tab explains about itself (Shift+F1,
// What's This, the button's tooltip), one function per page.
namespace velmora::gui {

Explanation pollutant_help();
Explanation treatment_help();
Explanation balance_help();

} // namespace velmora::gui
