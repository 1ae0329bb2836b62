/*
 * Turns a page's description into the French text that surrounds it: labels, symbol lines to read
 * or to speak, formula lines, result text and axis titles. It also enters field values on a
 * worksheet, converted to the formula's unit, and initial_inputs does this for a whole form from
 * its starting texts. formula_lines relies on that: it runs the formula once per list choice, each
 * on a fresh worksheet, and writes out the recorded steps, so the text follows the formula that
 * really runs.
 */
#include "page_text.h"

#include "written_numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace velmora::calc {

namespace {

// The row's own mark wins over its unit; with neither, the label gets no parentheses at all.
std::string parenthesized_mark(const Row& row)
{
    const std::string_view mark = row.label_mark.empty() ? row.unit.symbol : row.label_mark;
    return mark.empty() ? std::string() : " (" + std::string(mark) + ")";
}

// ", divisé par 1000 puis par 3600 (m/s)", in symbols or in words.
std::string conversion_words(const Row& row, bool spoken)
{
    const Conversion& c = row.conversion;
    // A zero first divisor means no conversion, so the second is looked at only when the first is
    // set.
    if (c.divisors[0] == 0)
        return {};
    std::string text = row.feminine ? ", divisée par " : ", divisé par ";
    text += written(c.divisors[0]);
    if (c.divisors[1] != 0)
        text += " puis par " + written(c.divisors[1]);
    text += " (" + std::string(spoken ? c.unit.words : c.unit.symbol) + ")";
    return text;
}

// What follows the symbol: « débit de projet en L/s, divisé par 1000 (m³/s),
// note », in symbols or in words.
std::string field_words(const Row& row, bool spoken)
{
    std::string text(row.phrase);
    const std::string_view unit = spoken ? row.unit.words : row.unit.symbol;
    if (!unit.empty())
        text += (text.empty() ? "en " : " en ") + std::string(unit);
    else
        text += text.empty() ? "sans unité" : ", sans unité";
    text += conversion_words(row, spoken);
    if (!row.note.empty())
        text += ", " + std::string(row.note);
    return text;
}

// A list's words: its note, else its choices, « A, B ou C ».
std::string choice_words(const Row& row)
{
    if (!row.note.empty())
        return std::string(row.note);
    std::string text;
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        // The last separator differs: three items give « A, B ou C », two give « A ou B ».
        if (i > 0)
            text += i + 1 == row.items.size() ? " ou " : ", ";
        text += row.items[i];
    }
    return text;
}

std::string decimals_words(int decimals)
{
    if (decimals <= 0)
        return "sans décimale";
    if (decimals == 1)
        return "à une décimale";
    if (decimals == 2)
        return "à deux décimales";
    return "à " + std::to_string(decimals) + " décimales";
}

// Reads the number with a decimal point whatever the locale. Reading stops at the first character
// that does not fit, so "12,5" gives 12, and an empty or unreadable text leaves 0.
double parsed(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::string step_text(const Worksheet& sheet, const Step& step)
{
    // A step that carries a source unit is a unit conversion: its target unit goes before the
    // equals sign, « Q en m³/s = … ». Other steps get their unit after the formula.
    if (!step.from_unit.empty())
        return step.symbol + " en " + step.unit + " = " + sheet.formula(step.node);
    std::string text = step.symbol + " = " + sheet.formula(step.node);
    if (!step.unit.empty())
        text += ", en " + step.unit;
    return text;
}

namespace {

// What one run leaves behind. The steps are kept as text so that runs can be compared once their
// worksheets are gone.
struct Run {
    std::vector<std::string> steps;
    std::string message;
    Outcome outcome;
};

// Computes the page from its starting values with one list choice. The inputs are entered on the
// same sheet the formula then writes to, and the steps are put into words before that sheet goes
// out of scope.
Run run_with(const PageDefinition& page, std::string_view choice)
{
    Worksheet sheet;
    const Inputs inputs = initial_inputs(page, sheet, choice);
    Run run;
    run.outcome = page.formula ? page.formula(sheet, inputs) : Outcome{};
    for (const Step& step : sheet.steps())
        run.steps.push_back(step_text(sheet, step));
    run.message = run.outcome.message;
    return run;
}

// Gives the first list of the form, or null when the form has text fields only.
const Row* list_of(const PageDefinition& page)
{
    for (const Row& row : page.rows) {
        if (!row.items.empty())
            return &row;
    }
    return nullptr;
}

// Joins the parts from an index onward; an index at or past the end gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::size_t from, std::string_view separator)
{
    std::string text;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (i > from)
            text += separator;
        text += parts[i];
    }
    return text;
}

// « résultat : D en mm, à une décimale »: the results that share a unit and
// their decimals named together.
std::string results_line(const PageDefinition& page)
{
    std::string text = page.results.size() == 1 ? "résultat : " : "résultats : ";
    std::size_t i = 0;
    bool first = true;
    while (i < page.results.size()) {
        const Result& r = page.results[i];
        // Only neighbours are grouped, which keeps the page's order. D in mm with 1 decimal, then
        // V and U in m/s with 2, give « D en mm, à une décimale ; V, U en m/s, à deux décimales ».
        // Starting at i + 1 makes each pass advance by at least one result.
        std::size_t j = i + 1;
        while (j < page.results.size() && page.results[j].unit.symbol == r.unit.symbol
               && page.results[j].decimals == r.decimals)
            ++j;
        std::string names;
        for (std::size_t k = i; k < j; ++k) {
            const Result& named = page.results[k];
            if (k > i)
                names += ", ";
            names += named.symbol.empty() ? std::string(named.name) : std::string(named.symbol);
        }
        if (!first)
            text += " ; ";
        first = false;
        text += names;
        if (!r.unit.symbol.empty())
            text += " en " + std::string(r.unit.symbol);
        text += ", " + decimals_words(r.decimals);
        i = j;
    }
    return text;
}

std::string values_text(const std::vector<double>& values, std::string_view unit)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += i + 1 == values.size() ? " et " : ", ";
        text += written(values[i]);
    }
    return unit.empty() ? text : text + " " + std::string(unit);
}

} // namespace

std::string label_of(const Row& row)
{
    return quantity_of(row) + ":";
}

std::string quantity_of(const Row& row)
{
    // A list shows its words alone, even if the row has a mark or a unit.
    return std::string(row.quantity_text) + (row.items.empty() ? parenthesized_mark(row) : std::string());
}

std::string symbol_line(const Row& row)
{
    const std::string label = "« " + label_of(row) + " »";
    if (!row.items.empty())
        return label + " : " + choice_words(row);
    return std::string(row.symbol) + " : " + label + ", " + field_words(row, false);
}

std::string spoken_symbol_line(const Row& row)
{
    if (!row.items.empty())
        return choice_words(row);
    return std::string(row.symbol) + " : " + field_words(row, true);
}

// Puts a typed value on the sheet and returns the term the formula works with. Without a
// conversion the value is an input under the row's symbol. With one, the typed number is entered
// under the quantity's words and the symbol names the divided result: 50 with a divisor of 1000
// gives a term worth 0.05, and the division shows as a step.
Term enter(Worksheet& sheet, const Row& row, double typed)
{
    const Conversion& c = row.conversion;
    if (c.divisors[0] == 0)
        return sheet.input(std::string(row.symbol), typed);
    Term converted = sheet.input(std::string(row.quantity_text), typed) / c.divisors[0];
    if (c.divisors[1] != 0)
        converted = converted / c.divisors[1];
    return sheet.let(std::string(row.symbol), converted, std::string(c.unit.symbol));
}

// Both lists grow together, so one index finds a field's term and its typed value; evaluate relies
// on this to quote what was typed.
void enter_field(Inputs& inputs, Worksheet& sheet, const Row& row, double typed)
{
    inputs.fields.push_back(enter(sheet, row, typed));
    inputs.typed.push_back(typed);
}

std::vector<TextPiece> result_pieces(const PageDefinition& page, const Inputs& inputs,
                                     const Outcome& outcome)
{
    // A message replaces everything else, including the page's own text layout and its heading.
    if (!outcome.message.empty())
        return {{.text = outcome.message}};
    if (page.text)
        return page.text(inputs, outcome);
    const bool area = page.widget == ResultWidget::TextArea;
    std::vector<TextPiece> pieces;
    // In a text area the heading and each value end their own line; in a label, line breaks go
    // only between values, so the text has no trailing one.
    if (page.heading)
        pieces.push_back({.text = page.heading(inputs) + (area ? "\n" : "")});
    for (std::size_t i = 0; i < page.results.size(); ++i) {
        const Result& r = page.results[i];
        if (i > 0 && !area)
            pieces.push_back({.text = "\n"});
        pieces.push_back({.text = std::string(r.name) + ": "});
        // Holds the index of the result, not its number: whoever writes the piece looks up the
        // value and its decimals.
        pieces.push_back({.value = int(i)});
        std::string after = r.unit.symbol.empty() ? std::string() : " " + std::string(r.unit.symbol);
        if (area)
            after += "\n";
        if (!after.empty())
            pieces.push_back({.text = after});
    }
    return pieces;
}

std::string initial_result_text(const PageDefinition& page)
{
    if (!page.initial_text.empty())
        return std::string(page.initial_text);
    // Only a label has a default text; the test on the results also protects front() below.
    if (page.widget != ResultWidget::Label || page.results.empty())
        return {};
    return std::string(page.results.front().name) + ": -";
}

Inputs initial_inputs(const PageDefinition& page, Worksheet& sheet, std::string_view choice)
{
    Inputs inputs;
    for (const Row& row : page.rows) {
        // Text fields are entered in form order, the order in which formulas and evaluate read
        // them back. An empty choice selects a list's first item.
        if (row.items.empty())
            enter_field(inputs, sheet, row, parsed(row.initial));
        else
            inputs.choices.emplace_back(choice.empty() ? row.items.front() : choice);
    }
    return inputs;
}

// Describes the computation by running it: first the steps all choices share, then a line for each
// choice where they differ, then the results, then the points of a chart whose run wrote no step.
std::vector<std::string> formula_lines(const PageDefinition& page)
{
    std::vector<std::string> lines;
    const Row* list = list_of(page);
    // A page without a list keeps this single empty choice, so there is at least one run and
    // runs.front() is valid.
    std::vector<std::string_view> choices{std::string_view()};
    if (list)
        choices.assign(list->items.begin(), list->items.end());
    std::vector<Run> runs;
    runs.reserve(choices.size());
    for (std::string_view choice : choices)
        runs.push_back(run_with(page, choice));
    // The steps every choice writes alike, once; then each choice's own.
    std::size_t common = runs.front().steps.size();
    // Shrinks the shared part to the longest common beginning. Steps a, b, c against a, x, c leave
    // 1: c comes after the difference, so it is repeated under each choice.
    for (const Run& run : runs) {
        std::size_t same = 0;
        while (same < common && same < run.steps.size() && run.steps[same] == runs.front().steps[same])
            ++same;
        common = same;
    }
    // A common beginning does not prove the runs equal: one may go on with further steps, or
    // differ by its message alone.
    const bool all_alike = std::ranges::all_of(runs, [&runs](const Run& run) {
        return run.steps == runs.front().steps && run.message == runs.front().message;
    });
    if (all_alike)
        common = runs.front().steps.size();
    lines.insert(lines.end(), runs.front().steps.begin(), runs.front().steps.begin() + std::ptrdiff_t(common));
    if (!all_alike) {
        for (std::size_t c = 0; c < runs.size(); ++c) {
            std::string own = joined(runs[c].steps, common, " ; ");
            // A choice may write no step of its own and only show a message; the separator is then
            // left out.
            if (!runs[c].message.empty())
                own += (own.empty() ? "" : " ; ") + std::string("la page affiche « ") + runs[c].message
                    + " » sans rien calculer";
            lines.push_back("avec « " + std::string(choices[c]) + " » : " + own);
        }
    }
    if (!page.results.empty())
        lines.push_back(results_line(page));
    // A chart drawn from fixed values: the values.
    if (page.chart && runs.front().steps.empty()) {
        const Chart& chart = *page.chart;
        const Outcome& drawn = runs.front().outcome;
        // Stops at the shorter of the two lists, since a line needs its series' name and a series
        // needs its points.
        for (std::size_t s = 0; s < drawn.lines.size() && s < chart.series.size(); ++s) {
            std::vector<double> ys;
            for (const Point& p : drawn.lines[s])
                ys.push_back(p.y);
            lines.push_back(std::string(chart.series[s].name) + " : " + values_text(ys, chart.y_unit.symbol));
        }
        if (!drawn.lines.empty()) {
            // The x values are read from the first line only and written once, as the ones the
            // series share.
            std::vector<double> xs;
            for (const Point& p : drawn.lines.front())
                xs.push_back(p.x);
            std::string x_words(chart.x_quantity);
            if (!x_words.empty())
                x_words[0] = char(std::tolower(static_cast<unsigned char>(x_words[0])));
            lines.push_back(x_words + " : " + values_text(xs, chart.x_unit.symbol));
        }
    }
    return lines;
}

// Without a quantity there is no title, even if a unit is set; without a unit the quantity stands
// alone.
std::string x_title(const Chart& chart)
{
    if (chart.x_quantity.empty())
        return {};
    return std::string(chart.x_quantity)
        + (chart.x_unit.symbol.empty() ? std::string() : " (" + std::string(chart.x_unit.symbol) + ")");
}

std::string y_title(const Chart& chart)
{
    if (chart.y_quantity.empty())
        return {};
    return std::string(chart.y_quantity)
        + (chart.y_unit.symbol.empty() ? std::string() : " (" + std::string(chart.y_unit.symbol) + ")");
}

} // namespace velmora::calc
