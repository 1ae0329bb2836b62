#pragma once

#include "page_definition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A page's computation repeated over the values of one of its fields, the
// others as typed: each row is the page's own formula on its own worksheet,
// exactly as if the engineer had typed that value and pressed the button.
namespace velmora::calc {

enum class Spacing { Linear, Logarithmic };

// The longest series a window computes.
inline constexpr int kMaxSeriesValues = 10000;

// `count` values from `from` to `to`, both ends exactly as given: evenly
// spaced, or in a constant ratio (both ends of one sign, neither zero).
// Nothing where the range cannot be spaced so (a count under 2 or over
// kMaxSeriesValues, an end not finite, a logarithmic range through zero).
std::optional<std::vector<double>> spaced_values(double from, double to, int count, Spacing spacing);

// Why spaced_values() gave nothing, in French; empty where it gives values.
std::string spacing_problem(double from, double to, int count, Spacing spacing);

// The form of the page apart from the field varied: each field's value as
// read, in the order of the numeric rows, and each list's choice.
struct SeriesBase {
    std::vector<double> fields{};
    std::vector<std::string> choices{};
};

// One value of the series and what the page computes of it.
struct SeriesRow {
    double varied = 0;
    std::string typed{};               // a listed text that is no number: the row has no value
    std::vector<double> values{};      // one per result; empty where none
    std::vector<TextPiece> text{};     // the result's text, for a page whose layout is its own
    std::string message{};             // a text the page shows in place of its values
    std::vector<std::string> remarks{};
    std::string failure{};             // why there is no result
};

// The numeric rows of `page` (those a series can vary), as indices into its rows.
std::vector<std::size_t> numeric_rows(const PageDefinition& page);

// The row of the series for `value` in the numeric field `field` (an index
// into numeric_rows()). Never throws for an arithmetic fault: the row says
// why it has no result.
SeriesRow series_row(const PageDefinition& page, const SeriesBase& base, std::size_t field, double value);

// The rows for each of `values`, in order: series_row() for each, spread over
// the machine's cores for a long series (each row is computed alone, on a
// worksheet of its own, so the rows are the same whichever core computes them).
std::vector<SeriesRow> series_rows(const PageDefinition& page, const SeriesBase& base, std::size_t field,
                                   const std::vector<double>& values);

// The formula in symbols, step by step (« D = (K·Q·n / (π·S^(1/2)))^(3/8) »,
// with its unit), as one computation of the series writes it.
std::vector<std::string> series_formula(const PageDefinition& page, const SeriesBase& base, std::size_t field,
                                        double value);

} // namespace velmora::calc
