#pragma once

#include "page_definition.h"

#include <string>
#include <vector>

// The texts a page's definition gives, composed from its parts, never
// retyped: a row's label and symbol line, the result's layout, the formula
// as the help writes it. Plain text, "." as the decimal mark, plain spaces
// (the interface applies French typography).
namespace velmora::calc {

// « Débit (L/s): »: the quantity's words, the unit (or the label's mark) in
// parentheses, a colon.
std::string label_of(const Row& row);

// The label without its colon: « Débit (L/s) », how a note names the row.
std::string quantity_of(const Row& row);

// What the help says of a row: « Q : « Débit (L/s): », débit de projet en L/s,
// divisé par 1000 (m³/s) »; of a list, « « Méthode: » : » and its note or choices.
std::string symbol_line(const Row& row);

// The same as a screen reader is told it, after the label it says already:
// without the label, the units in words.
std::string spoken_symbol_line(const Row& row);

// The field's term in the formula: its typed value as an input named by its
// symbol, or, where it is converted, an input named by its quantity's words
// and a step that converts it (Q = Débit / 1000, in m³/s).
Term enter(Worksheet& sheet, const Row& row, double typed);

// The next field of `inputs`: its term, and its value as typed.
void enter_field(Inputs& inputs, Worksheet& sheet, const Row& row, double typed);

// One step of a worksheet in symbols, as the help writes it: « D = (K·Q·n /
// (π·S^(1/2)))^(3/8), en m », or a change of unit « D en mm = D·1000 ».
std::string step_text(const Worksheet& sheet, const Step& step);

// The value of a result as text is the interface's to write; the rest of its
// text is this: one line per result, « name: value unit », after the page's
// heading for a text area (each line of a text area then ends with a line
// break), or the page's own layout, or the formula's message.
std::vector<TextPiece> result_pieces(const PageDefinition& page, const Inputs& inputs,
                                     const Outcome& outcome);

// The result label's text before the first computation (« HMT: - »).
std::string initial_result_text(const PageDefinition& page);

// The page's formula as its help writes it: the worksheet's own steps in
// symbols, computed from the form's initial values, those that change with
// the choice of a list once for each choice (« avec « Montana » : … »), then
// what the result shows; for a chart drawn from fixed values, those values.
std::vector<std::string> formula_lines(const PageDefinition& page);

// The inputs of the form as it starts, on `sheet`, with `choice` for the
// page's list (its first item when empty).
Inputs initial_inputs(const PageDefinition& page, Worksheet& sheet, std::string_view choice = {});

// The axis titles of a chart: « Durée (min) ».
std::string x_title(const Chart& chart);
std::string y_title(const Chart& chart);

} // namespace velmora::calc
