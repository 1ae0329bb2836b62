/*
 * Selects which computed values can move between pages and rescales them to the receiving unit.
 * carriable_values lists what a page offers, carry_targets matches one offered quantity against
 * the rows of the other pages, and converted_value applies the fraction built by conversion_ratio.
 * No state is shared, but the returned lists point into the page definitions, which must outlive
 * them and stay unmodified.
 */
#include "carry.h"

#include <numeric>

namespace velmora::calc {

std::vector<Carriable> carriable_values(const PageDefinition& page)
{
    std::vector<Carriable> values;
    values.reserve(page.results.size() + page.stated.size());
    // The index is the place in the source vector, not in the filtered list: if results[0] has no
    // quantity, the first entry can carry index 1.
    for (std::size_t i = 0; i < page.results.size(); ++i) {
        if (page.results[i].quantity != Quantity::None)
            values.push_back({.value = &page.results[i], .stated = false, .index = i});
    }
    for (std::size_t i = 0; i < page.stated.size(); ++i) {
        if (page.stated[i].quantity != Quantity::None)
            values.push_back({.value = &page.stated[i], .stated = true, .index = i});
    }
    return values;
}

std::vector<CarryTarget> carry_targets(const std::vector<const PageDefinition*>& pages, const PageDefinition* from,
                                       Quantity quantity)
{
    std::vector<CarryTarget> targets;
    if (quantity == Quantity::None)
        return targets;
    // Pages are compared by address, so a copy of the source definition would count as another
    // page. Null entries are skipped.
    for (const PageDefinition* page : pages) {
        if (!page || page == from)
            continue;
        for (std::size_t row = 0; row < page->rows.size(); ++row) {
            const Row& r = page->rows[row];
            if (r.items.empty() && r.quantity == quantity)
                targets.push_back({.page = page, .row = row});
        }
    }
    return targets;
}

Ratio conversion_ratio(const Unit& from, const Unit& to)
{
    // One `from` is from.numerator/from.denominator base units, one `to`
    // to.numerator/to.denominator: the ratio of the two.
    std::int64_t numerator = from.numerator * to.denominator;
    std::int64_t denominator = from.denominator * to.numerator;
    // Units of 1/3600 and 1/1000 give 1000 over 3600; the common divisor 200 reduces this to 5/18.
    // Without the reduction, converted_value would miss its single-operation cases.
    const std::int64_t common = std::gcd(numerator, denominator);
    if (common > 1) {
        numerator /= common;
        denominator /= common;
    }
    return {.numerator = numerator, .denominator = denominator};
}

double converted_value(double value, const Unit& from, const Unit& to)
{
    const Ratio ratio = conversion_ratio(from, to);
    // Whole numbers of a unit's size are exact in a double (below 2⁵³).
    const auto numerator = static_cast<double>(ratio.numerator);
    const auto denominator = static_cast<double>(ratio.denominator);
    if (ratio.denominator == 1)
        return value * numerator;
    if (ratio.numerator == 1)
        return value / denominator;
    return value * numerator / denominator;
}

} // namespace velmora::calc
