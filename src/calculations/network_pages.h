#pragma once

#include "page_definition.h"

// The pages of pipe network sizing: design diameter, friction head loss and
// full-pipe velocity.
namespace velmora::calc {

const PageDefinition& diameter_page();
const PageDefinition& head_loss_page();
const PageDefinition& velocity_page();

} // namespace velmora::calc
