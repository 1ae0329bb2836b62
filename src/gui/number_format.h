#pragma once

#include <QString>

namespace velmora::gui {

// Fixed-point text of the exact binary value, rounded to `decimals` places with
// ties to even, "." as the decimal mark, no grouping, independent of locale.
// Negative zero keeps its "-", infinities read "inf"/"-inf" and every NaN "nan".
QString format_fixed(double value, int decimals);

} // namespace velmora::gui
