/*
 * Runs a page's formula on a worksheet, adds the remarks shared by every page, and words the
 * reason when the computation stopped. evaluate fills the sheet; failure_reason then reads that
 * same sheet, so the caller keeps it after the formula has raised its fault. evaluate pairs rows
 * with inputs by position among the text fields, while failure_reason finds a row by its symbol.
 */
#include "page_run.h"

#include "page_text.h"
#include "remarks.h"
#include "written_numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace velmora::calc {

namespace {

// Quantities that may be negative: a delivery below the suction gives a
// negative static head.
bool may_be_negative(Quantity quantity)
{
    // A row that declares no quantity is let through too: nothing says which sign it may take.
    return quantity == Quantity::StaticHead || quantity == Quantity::None;
}

// « pente nulle », « débit négatif »: an input by its quantity's words, or a
// step by its symbol.
std::string named(const PageDefinition& page, const std::string& symbol, bool zero)
{
    // A step computed by the formula matches no row and keeps its symbol: a zero step J gives « J
    // = 0 ».
    const auto row = std::ranges::find_if(page.rows, [&](const Row& r) { return r.symbol == symbol; });
    if (row == page.rows.end())
        return symbol + (zero ? " = 0" : " négatif");
    std::string words(row->quantity_text);
    // The cast keeps a non-ASCII byte from reaching tolower as a negative number, which is
    // undefined.
    if (!words.empty())
        words[0] = char(std::tolower(static_cast<unsigned char>(words[0])));
    if (zero)
        return words + (row->feminine ? " nulle" : " nul");
    return words + (row->feminine ? " négative" : " négatif");
}

} // namespace

Outcome evaluate(const PageDefinition& page, Worksheet& sheet, const Inputs& inputs)
{
    // The formula runs first so that its own remarks stay ahead of the shared ones; when it
    // throws, the loop below is not reached.
    Outcome outcome = page.formula ? page.formula(sheet, inputs) : Outcome{};
    // Counts text fields only, since a list adds nothing to inputs.fields: with rows field, list,
    // field, the last row reads index 1.
    std::size_t field = 0;
    for (const Row& row : page.rows) {
        if (!row.items.empty())
            continue;
        if (field < inputs.fields.size()) {
            // As typed, in the label's unit: a flow of -50 L/s, not -0.05 m³/s.
            const double value = field < inputs.typed.size() ? inputs.typed[field] : inputs.fields[field].value();
            // Tested before the sign, so minus infinity gets one remark and not two.
            if (!std::isfinite(value))
                outcome.remarks.push_back(not_finite_remark(label_of(row), value));
            else if (value < 0 && !may_be_negative(row.quantity))
                outcome.remarks.push_back(negative_value_remark(label_of(row), value));
        }
        ++field;
    }
    return outcome;
}

std::string failure_reason(const PageDefinition& page, const Worksheet& sheet)
{
    const auto& failure = sheet.failure();
    if (!failure)
        return {};
    std::string reason = std::string(french_words(failure->fault)) + " à l'étape " + failure->symbol + " = "
        + sheet.formula(failure->node);
    // The failing step may hold a long expression; the origin is the node inside it where the
    // fault arose. Without one, the sentence ends at the step.
    const auto origin = sheet.fault_origin(failure->node);
    if (!origin)
        return reason;
    // What made it: a divisor of zero, a negative base or argument.
    std::vector<std::string> causes;
    const auto add = [&](int node, bool zero) {
        for (const auto& [symbol, value] : sheet.symbols_in(node)) {
            // Only zeros or only negatives count, depending on the fault, and a symbol met twice
            // is named once.
            const bool culprit = zero ? value == 0 : value < 0;
            std::string cause = named(page, symbol, zero);
            if (culprit && std::ranges::find(causes, cause) == causes.end())
                causes.push_back(cause);
        }
    };
    using Kind = Worksheet::Kind;
    if (failure->fault == Fault::DivisionByZero && origin->kind == Kind::Divide)
        add(origin->right, true);
    else if (failure->fault == Fault::FractionalPowerOfNegative && origin->kind == Kind::Power)
        add(origin->left, false);
    else if (failure->fault == Fault::LogOfNonPositive) {
        // A logarithm fails on zero and on negatives alike, so the argument is searched twice and
        // the zeros are listed first.
        add(origin->left, true);
        add(origin->left, false);
    }
    if (!causes.empty()) {
        reason += " : ";
        for (std::size_t i = 0; i < causes.size(); ++i)
            reason += (i > 0 ? ", " : "") + causes[i];
    }
    return reason;
}

} // namespace velmora::calc
