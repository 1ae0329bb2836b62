#pragma once

#include "page_definition.h"

// The pages of urban stormwater: rainfall intensity, runoff volume, rational
// peak flow and the illustrative intensity-duration-frequency curves.
namespace velmora::calc {

const PageDefinition& rainfall_page();
const PageDefinition& retention_page();
const PageDefinition& peak_flow_page();
const PageDefinition& idf_page();

} // namespace velmora::calc
