#pragma once

#include "page_definition.h"

// The pages of environmental tools: daily pollutant loads, a first sizing of
// a treatment plant, a water balance.
namespace velmora::calc {

const PageDefinition& pollutant_page();
const PageDefinition& treatment_page();
const PageDefinition& balance_page();

} // namespace velmora::calc
