#pragma once

#include "gui/help/explanation.h"

// What each page of the pipe network sizing tab explains about itself (Shift+F1,
// What's This, the button's tooltip), one function per page.
namespace velmora::gui {

Explanation diameter_help();
Explanation head_loss_help();
Explanation velocity_help();

} // namespace velmora::gui
