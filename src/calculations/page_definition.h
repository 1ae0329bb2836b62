#pragma once

#include "remarks.h"
#include "sources.h"
#include "units.h"
#include "worksheet.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One calculation page, described once: its form, its results, its formula
// on the worksheet, its chart and its prose. The window builds the page from
// it; the page's help, its calculation note, what a screen reader is told of
// it, a series over one of its fields and the values carried between pages
// are all derived from this one description, never retyped.
namespace velmora::calc {

// What a number is, beyond its unit. A value is carried only into a field
// of the same quantity: a head loss is no static head, a peak flow no daily
// volume, although each pair shares a unit.
enum class Quantity {
    None,
    Flow,            // a flow at an instant: m³/s, L/s, m³/h
    WastewaterFlow,  // a wastewater flow a day: a plant's capacity, the flow whose loads are counted
    DailyFlow,       // a term of a water balance, a volume a day: m³/jour
    DailyVolume,     // a day's consumption, in m³
    Diameter,
    PipeLength,
    Slope,
    ManningN,
    Roughness,       // absolute roughness ε
    Velocity,
    HeadLoss,        // friction losses, m
    StaticHead,
    VelocityHead,
    PumpHead,        // the head a pump delivers, m
    Duration,
    ReturnPeriod,
    RainIntensity,
    RainDepth,
    Area,            // a catchment's
    FilterArea,      // a treatment plant's filters
    RunoffCoefficient,
    Volume,
    FireReserve,     // set by the risk, under the fire regulation: no page computes one
    PeakFactor,
    Efficiency,
    Power,
    Concentration,
    PopulationEquivalent,
    SpecificBodLoad,
    Load,
};

// How a field's typed value becomes the formula's: divided by each divisor
// in turn (mm/h → m/s: by 1000, then by 3600), into `unit`. No divisor: the
// value is the formula's as typed.
struct Conversion {
    std::array<double, 2> divisors{};
    Unit unit{};
};

// One row of a page's form: a text field, or a selection list (items set).
struct Row {
    std::string_view name;          // its objectName and member name: "flow_rate_input"
    std::string_view quantity_text; // its label's words: "Débit"
    std::string_view symbol{};      // its symbol in the formula: "Q"; a list has none
    Quantity quantity = Quantity::None;
    Unit unit{};                    // as typed: L/s
    std::string_view label_mark{};  // what the label's parentheses hold where that is no unit: "n"
    std::string_view initial{};     // the text the field starts with
    Conversion conversion{};
    std::string_view phrase{};      // what it is, for the help and a screen reader: "débit de projet"
    std::string_view note{};        // said after its unit: "inverse du coefficient K de Strickler (…)"
    bool feminine = false;          // « divisée par » for a feminine quantity (la rugosité)
    std::vector<std::string_view> items{}; // a list's choices, the first one selected
};

// One number a page shows.
struct Result {
    std::string_view name;     // the words before it: "Diamètre recommandé"
    std::string_view symbol{}; // its symbol in the formula: "D"
    Quantity quantity = Quantity::None;
    Unit unit{};
    int decimals = 0;
};

// A colour of the charts, as CSS names it (blue is 0, 0, 255).
struct Rgb {
    int red;
    int green;
    int blue;
};

// One line or bar of a chart.
struct SeriesLook {
    std::string_view name;   // its legend label, or its bar's category
    Rgb colour;
    double width = 0;        // 0 keeps the chart's own pen width
    double marker_size = 0;  // > 0: circle markers only, no line
};

// A page's chart: its look; the formula gives the points (Outcome).
struct Chart {
    std::string_view name;   // its objectName: "pump_canvas"
    std::string_view title;
    std::string_view x_quantity{}; // "Durée", with x_unit: the axis title « Durée (min) »
    Unit x_unit{};
    std::string_view y_quantity{};
    Unit y_unit{};
    bool legend = false;
    bool grid = false;
    bool bars = false;       // one bar per series, else a line each
    std::vector<SeriesLook> series{};
};

struct Point {
    double x;
    double y;
};

// What a page's formula hands the page, beside the steps it wrote.
struct Outcome {
    std::vector<double> values{};          // one per result, in order
    std::string message{};                 // a text shown in place of the values
    std::string words{};                   // the part of the text that is no number
    std::vector<std::string> remarks{};    // what practice would remark, in order
    std::vector<Check> checks{};           // the criteria the result is checked against, in order
    std::vector<std::vector<Point>> lines{}; // a line chart: each series' points
    std::vector<double> bars{};            // a bar chart: each bar's value
    // The values its remarks state, one per `PageDefinition::stated`; none
    // where no remark states it (no DN beyond the series).
    std::vector<std::optional<double>> stated{};
};

// What the formula is given: each field's term, in the formula's unit, and
// each list's choice, both in form order.
struct Inputs {
    std::vector<Term> fields{};
    std::vector<double> typed{}; // each field's value as typed, before its conversion
    std::vector<std::string> choices{};

    // The first N fields' terms, for a structured binding.
    template <std::size_t N>
    std::array<Term, N> terms() const
    {
        std::array<Term, N> first{};
        for (std::size_t i = 0; i < N; ++i)
            first[i] = fields.at(i);
        return first;
    }
};

// The words only an engineer writes: what the page computes and how, where
// it holds, its constants and its error cases. Numbers in them come from the
// code's constants (written_numbers.h).
struct Prose {
    std::string method;
    std::string context;
    // What the computation assumes and a design file must state: the flow's
    // regime, what the page cannot know (the kind of network, the rainfall
    // station), where an input's value comes from (n, ε).
    std::vector<std::string> hypotheses{};
    std::vector<std::string> constants{};
    std::string limits{};
    std::vector<std::string> errors{};
    // Every text its remarks and limits cite, in full.
    std::vector<Source> references{};
};

// The result widget a page has.
enum class ResultWidget { Label, TextArea, None };

// A piece of a result's text: words, or one of the page's values (set
// `value`), written with its result's decimals.
struct TextPiece {
    std::string text{};
    int value = -1;
};

struct PageDefinition {
    std::string_view title;          // its tab's title: "Calcul de Diamètres"
    std::string_view group;          // its form's group title; empty: no form
    std::string_view button;         // "Calculer Diamètre"
    std::string_view tooltip;        // what the page computes, in which unit
    std::string_view result_name{};  // the result widget's objectName: "diameter_result"
    ResultWidget widget = ResultWidget::Label;
    std::vector<Row> rows{};
    std::vector<Result> results{};
    // Values a remark states beside the results, which can be carried into
    // another page as they can (the DN retained).
    std::vector<Result> stated{};
    std::optional<Chart> chart{};
    // The result label's text before the first computation; empty: its
    // first result's name and « : - ».
    std::string_view initial_text{};
    // A text area's first line, made of the inputs; none for a label.
    std::string (*heading)(const Inputs&) = nullptr;
    // The result's text where it is not one line per value, « name: value
    // unit » (a pump's recommendation); nothing for that layout.
    std::vector<TextPiece> (*text)(const Inputs&, const Outcome&) = nullptr;
    // The computation: reads the inputs' terms, writes its steps on their
    // worksheet, and returns the values, remarks and chart points.
    Outcome (*formula)(Worksheet&, const Inputs&) = nullptr;
    Prose (*prose)() = nullptr;
};

} // namespace velmora::calc
