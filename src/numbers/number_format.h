#pragma once

#include <QString>

namespace velmora::gui {

// Fixed-point text of the exact binary value, rounded to `decimals` places with
// ties to even, "." as the decimal mark, no grouping, independent of locale.
// Negative zero keeps its "-", infinities read "inf"/"-inf" and every NaN "nan".
// A negative count of decimals counts as none.
QString format_fixed(double value, int decimals);

// The shortest text that reads back as exactly `value` ("0.1", "1e+308", "-0"),
// with "." as the decimal mark whatever the locale; "inf", "-inf" and "nan"
// otherwise. For copied chart data, where the value itself matters.
QString format_shortest(double value);

// The value rounded to `digits` significant digits, in the shortest of fixed
// and scientific notation ("0.01275", "294.8", "1.5e+10"), "." as the decimal
// mark; "inf", "-inf" and "nan" otherwise.
QString format_significant(double value, int digits);

} // namespace velmora::gui
