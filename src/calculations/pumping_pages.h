#pragma once

#include "page_definition.h"

// The pages of pumping stations: total manometric head, a pump and its
// curve, a storage reservoir, the power a pump draws.
namespace velmora::calc {

const PageDefinition& hmt_page();
const PageDefinition& pump_selection_page();
const PageDefinition& reservoir_page();
const PageDefinition& power_page();

// The pump page's chart for a duty point, as its formula draws it.
Outcome pump_curve_outcome(double design_flow, double design_head);

} // namespace velmora::calc
