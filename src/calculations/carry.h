#pragma once

#include "page_definition.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Carrying a value that one page computed into a field of another page: the
// user's own act, like a paste, after which the other page computes from its
// fields as always. Which fields may take a value follows from the pages'
// definitions alone: a field of the same quantity (a peak flow into a design
// flow, never into a daily volume), whatever its unit, the value converted by
// the units' factors.
namespace velmora::calc {

// A value a page computes that may be carried: one of its results, or one
// that its remark line states (the DN retained).
struct Carriable {
    const Result* value = nullptr; // what it is: name, symbol, quantity, unit, decimals
    bool stated = false;           // one of the definition's `stated`, else of its `results`
    std::size_t index = 0;         // its place in `results` or in `stated`
};

// Every value of `page` that has a quantity, its results first, then what
// its remarks state.
std::vector<Carriable> carriable_values(const PageDefinition& page);

// A field that takes a carried value: row `row` of `page`.
struct CarryTarget {
    const PageDefinition* page = nullptr;
    std::size_t row = 0;
};

// The text fields of `pages`, other than those of `from`, that take
// `quantity`, in the order of the pages, then of their rows; none for a value
// without a quantity.
std::vector<CarryTarget> carry_targets(const std::vector<const PageDefinition*>& pages, const PageDefinition* from,
                                       Quantity quantity);

// How many of `to` one `from` is, as a fraction in lowest terms: m³/s to L/s
// is 1000/1, m³/h to L/s 5/18. Both units measure the same quantity.
struct Ratio {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
};
Ratio conversion_ratio(const Unit& from, const Unit& to);

// `value`, in `from`, written in `to`. Where the ratio or its inverse is a
// whole number (every power of ten, m³/s to m³/h), one multiplication or one
// division, rounded once: the double nearest the exact product or quotient.
// Otherwise (m³/h to L/s, 5/18) the multiplication by the numerator, then the
// division by the denominator, each rounded.
double converted_value(double value, const Unit& from, const Unit& to);

} // namespace velmora::calc
