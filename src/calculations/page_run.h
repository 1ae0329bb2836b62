#pragma once

#include "page_definition.h"

#include <string>

// A page's computation as every view of it runs it (the page itself, a
// series over one of its fields): its formula, the remarks every page
// shares, and why it stopped where it did.
namespace velmora::calc {

// The formula of `page` on `inputs`, with the remarks that apply to every
// page after its own: each value typed negative where its quantity cannot be.
// Raises the formula's ArithmeticFault.
Outcome evaluate(const PageDefinition& page, Worksheet& sheet, const Inputs& inputs);

// Why the computation on `sheet` stopped: its fault, the step where, and the
// inputs that made it (« division par zéro à l'étape D = … : pente nulle »).
// Empty when it did not stop.
std::string failure_reason(const PageDefinition& page, const Worksheet& sheet);

} // namespace velmora::calc
