/*
 * Repeats a page's computation while one numeric field varies, and turns each outcome into a table
 * row or into the lines of its formula. spaced_values() makes the values once spacing_problem()
 * finds nothing against the range. series_row() rebuilds the page's inputs on a fresh worksheet,
 * evaluates them and sorts what comes back into values, a message or a failure. series_rows() runs
 * it for a whole vector, on several threads when there are enough rows; they share the page and
 * the base through const references and write to separate index ranges, so no lock is taken.
 */
#include "series.h"

#include "page_run.h"
#include "page_text.h"
#include "written_numbers.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace velmora::calc {

namespace {

// The inputs of the page with `value` in the numeric field `field`.
Inputs inputs_of(const PageDefinition& page, Worksheet& sheet, const SeriesBase& base, std::size_t field,
                 double value)
{
    Inputs inputs;
    inputs.fields.reserve(base.fields.size());
    std::size_t numeric = 0;
    std::size_t list = 0;
    // Lists and numeric fields are counted apart, so `field` counts numeric rows and not page
    // rows: with rows number, list, number, field 1 is the third row.
    for (const Row& row : page.rows) {
        if (!row.items.empty()) {
            // A list with no choice in the base falls back to its first item.
            inputs.choices.push_back(list < base.choices.size() ? base.choices[list] : std::string(row.items.front()));
            ++list;
            continue;
        }
        // The base's own value for the varied field is not read. For the others, at() throws if
        // the base holds fewer values than the page has numeric rows.
        const double typed = numeric == field ? value : base.fields.at(numeric);
        enter_field(inputs, sheet, row, typed);
        ++numeric;
    }
    return inputs;
}

} // namespace

std::string spacing_problem(double from, double to, int count, Spacing spacing)
{
    if (count < 2 || count > kMaxSeriesValues)
        return "de 2 à " + std::to_string(kMaxSeriesValues) + " valeurs";
    if (!std::isfinite(from) || !std::isfinite(to))
        return "les bornes doivent être des nombres finis";
    if (spacing == Spacing::Logarithmic && (from == 0 || to == 0 || (from < 0) != (to < 0)))
        return "une progression logarithmique va d'une borne à l'autre sans passer par zéro";
    return {};
}

std::optional<std::vector<double>> spaced_values(double from, double to, int count, Spacing spacing)
{
    if (!spacing_problem(from, to, count, spacing).empty())
        return std::nullopt;
    std::vector<double> values(static_cast<std::size_t>(count));
    // A double, so that i / last below is not an integer division. The count is at least 2 here,
    // so it is never zero.
    const double last = count - 1;
    if (spacing == Spacing::Linear) {
        // std::lerp: exact at both ends, monotonic, and free of overflow
        // even from -1e308 to 1e308, where to − from is infinite.
        for (int i = 0; i < count; ++i)
            values[std::size_t(i)] = std::lerp(from, to, i / last);
    } else {
        // The quotient is positive because both ends have one sign, so two negative ends work too.
        // From 1 to 100 in 3 values: ratio = ln(100) / 2, which gives 1, 10, 100.
        const double ratio = std::log(to / from) / last;
        for (int i = 0; i < count; ++i)
            values[std::size_t(i)] = from * std::exp(ratio * i);
    }
    // exp(log(x)) rounds, so the ends are written back exactly as given.
    values.front() = from;
    values.back() = to;
    return values;
}

// Uses the same test as inputs_of(), an empty item list, so that position n here is the field n it
// counts.
std::vector<std::size_t> numeric_rows(const PageDefinition& page)
{
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        if (page.rows[i].items.empty())
            rows.push_back(i);
    }
    return rows;
}

SeriesRow series_row(const PageDefinition& page, const SeriesBase& base, std::size_t field, double value)
{
    SeriesRow row{.varied = value};
    // Declared outside the try block so that the handler can still read the steps written before a
    // fault.
    Worksheet sheet;
    try {
        const Inputs inputs = inputs_of(page, sheet, base, field, value);
        Outcome outcome = evaluate(page, sheet, inputs);
        // The text is built first, while the outcome is whole: its parts are moved out just below.
        if (outcome.message.empty() && page.text)
            row.text = page.text(inputs, outcome);
        row.message = std::move(outcome.message);
        if (row.message.empty())
            row.values = std::move(outcome.values);
        row.remarks = std::move(outcome.remarks);
    } catch (const ArithmeticFault&) {
        row.failure = failure_reason(page, sheet);
    } catch (...) {
        // Whatever else stopped it (memory exhausted), this row only.
        row.failure.clear();
    }
    // Gives a reason to rows that have none, including those whose failure the catch-all handler
    // cleared.
    if (row.failure.empty() && row.values.empty() && row.message.empty())
        row.failure = "pas de résultat";
    return row;
}

std::vector<SeriesRow> series_rows(const PageDefinition& page, const SeriesBase& base, std::size_t field,
                                   const std::vector<double>& values)
{
    std::vector<SeriesRow> rows(values.size());
    const auto compute = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            rows[i] = series_row(page, base, field, values[i]);
    };
    // Below a few hundred rows a thread costs more than it saves.
    constexpr std::size_t kRowsPerThread = 256;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    // 1000 values give 1000 / 256 = 3 threads at most, 5000 are capped at 8, and fewer than 512
    // stay on the calling thread.
    const std::size_t threads = std::min({cores, std::size_t(8), values.size() / kRowsPerThread});
    if (threads <= 1) {
        compute(0, values.size());
        return rows;
    }
    // Declared after `rows`, so if starting a thread throws, the threads already running are
    // joined before the rows they write to are destroyed.
    std::vector<std::jthread> workers;
    workers.reserve(threads - 1);
    // Rounded up so that no row is left over: 1000 values on 3 threads give shares of 334, 334 and
    // 332, the min() calls cutting the last one short.
    const std::size_t share = (values.size() + threads - 1) / threads;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(compute, std::min(values.size(), t * share), std::min(values.size(), (t + 1) * share));
    compute(0, std::min(values.size(), share));
    workers.clear(); // each joins: every row is written before they are handed on
    return rows;
}

std::vector<std::string> series_formula(const PageDefinition& page, const SeriesBase& base, std::size_t field,
                                        double value)
{
    // Outlives the try block, since its steps are read after a fault as well.
    Worksheet sheet;
    try {
        const Inputs inputs = inputs_of(page, sheet, base, field, value);
        (void)evaluate(page, sheet, inputs);
    } catch (const ArithmeticFault&) { // NOLINT(bugprone-empty-catch)
        // The steps written before the fault are the formula as far as it went.
    }
    std::vector<std::string> lines;
    lines.reserve(sheet.steps().size());
    for (const Step& step : sheet.steps())
        lines.push_back(step_text(sheet, step));
    return lines;
}

} // namespace velmora::calc
