#pragma once

#include "checked_math.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A formula written once, in C++, that both computes and can be written out:
// the symbols as an engineer writes them (D = (K·Q·n / (π·S^(1/2)))^(3/8)),
// then the same with the numbers put in, then the value. The calculation note
// shows a page's steps this way, so a changed formula changes its note with
// nothing else to edit.
//
// Each operation computes at once, in the order written, with the arithmetic
// of checked_math (a zero divisor, a fractional power of a negative number, an
// overflowing power or square, the logarithm of a non-positive number are
// faults): the value is the same double, bit for bit, as the plain expression.
// A fault travels with the terms built from it and is raised, as
// ArithmeticFault, by the step (let) that uses it, which names that step.
namespace velmora::calc {

// A named constant: its symbol in the formula, its value once the numbers are
// put in ("2g", 19.62).
struct Constant {
    const char* symbol;
    double value;
};

// A number written as engineers write it (3/8 for 0.375): the same text in the
// formula and with the numbers put in.
struct Fixed {
    const char* text;
    double value;
};

inline constexpr Fixed kOneHalf{.text = "1/2", .value = 0.5};

class Worksheet;

// A quantity of a formula as it is computed: a handle into its worksheet.
struct Term {
    Worksheet* sheet;
    int node;

    // The value; raises the fault met on the way, if any.
    double value() const;
};

// The operations a formula is written with. A plain double in a formula is a
// number of the formula, written as its shortest text (1000, 3.7).
Term operator+(const Term& a, const Term& b);
Term operator-(const Term& a, const Term& b);
Term operator*(const Term& a, const Term& b);
Term operator/(const Term& a, const Term& b);
Term operator+(const Term& a, double b);
Term operator*(const Term& a, double b);
Term operator/(const Term& a, double b);
Term operator*(double a, const Term& b);
Term operator/(double a, const Term& b);
Term pow(const Term& base, const Fixed& exponent);
Term pow(const Term& base, double exponent);
Term square(const Term& x);
Term log10(const Term& x);

// How a step is written: the formula in symbols, or with the numbers put in;
// as plain text ("S^(1/2)") or as rich text ("S<sup>1/2</sup>").
enum class Notation { Plain, Html };

// One line of the computation: symbol = formula = numbers = value unit. A
// change of unit (from_unit set) is written symbol = value from_unit = value unit.
struct Step {
    std::string symbol;
    std::string unit;
    int node;
    double value;
    std::string from_unit{};
    double from_value = 0;
};

// Where the arithmetic failed: the step, and what it met.
struct Failure {
    std::string symbol;
    int node;
    Fault fault;
};

class Worksheet {
public:
    enum class Kind : unsigned char {
        Symbol,   // an input, a constant or an earlier step: its symbol, then its value
        Number,   // a number of the formula: its shortest text
        Fixed,    // a number with a text of its own
        Add,
        Subtract,
        Multiply,
        Divide,
        Power,
        Square,
        Log10,
    };

    Worksheet();

    // A quantity the formula is given, by its symbol.
    Term input(std::string symbol, double value);
    Term constant(const Constant& constant);

    // Records a step: `expression` under `symbol`, in `unit`. Returns the step
    // as a term (its symbol in later formulas). Raises the fault the
    // expression met, after recording where.
    Term let(std::string symbol, const Term& expression, std::string unit = {});

    // Records a change of unit of the step `quantity` (D in m, then in mm):
    // `converted` is the arithmetic that does it (D * 1000).
    Term convert(const Term& quantity, const Term& converted, std::string unit);

    const std::vector<Step>& steps() const { return steps_; }
    const std::optional<Failure>& failure() const { return failure_; }

    // The value of the last step named `symbol`, if any.
    std::optional<double> value_of(const std::string& symbol) const;

    // The expression of a step (or of a failure) written out: in symbols, or
    // with the numbers put in.
    std::string formula(int node, Notation notation = Notation::Plain) const;
    std::string with_numbers(int node, Notation notation = Notation::Plain) const;

    // Gives back the room reserved for operations not written: for a
    // worksheet kept after its computation (a session's journal holds many).
    void compact();

    // Where a failure's fault arose, under `node`: the operation that met it
    // (its operands had none), with what it was.
    struct Origin {
        int node;
        Kind kind;
        int left;
        int right;
    };
    std::optional<Origin> fault_origin(int node) const;

    // The symbols (inputs, constants, earlier steps) an expression is made
    // of, each with its value, in the order written.
    std::vector<std::pair<std::string, double>> symbols_in(int node) const;

    // A value as the worksheet writes it: six significant digits, "." as the
    // decimal mark whatever the locale.
    static std::string number_text(double value);

    // The building blocks of the operations above.
    Term number(double value);
    Term fixed(const Fixed& fixed);
    Term binary(Kind kind, const Term& left, const Term& right);
    Term unary(Kind kind, const Term& operand);
    double value(int node) const;

private:
    struct Node {
        Kind kind;
        int left = -1;
        int right = -1;
        double value = 0;
        std::optional<Fault> fault{}; // the first fault met, if any
        std::string text{};          // symbol or fixed text
    };

    Term leaf(Kind kind, double value, std::string text);
    void write(std::string& out, int node, Notation notation, bool numbers) const;
    bool is_leaf(int node) const;

    std::vector<Node> nodes_;
    std::vector<Step> steps_;
    std::optional<Failure> failure_;
};

// The worksheet a function writes into: its caller's, or one of its own when
// the caller keeps no record.
class SheetOf {
public:
    explicit SheetOf(Worksheet* sheet) : sheet_(sheet)
    {
        if (!sheet_)
            sheet_ = &own_.emplace();
    }
    SheetOf(const SheetOf&) = delete;
    SheetOf& operator=(const SheetOf&) = delete;

    Worksheet* operator->() const { return sheet_; }
    Worksheet* get() const { return sheet_; }

private:
    std::optional<Worksheet> own_;
    Worksheet* sheet_;
};

} // namespace velmora::calc
