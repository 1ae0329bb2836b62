#include "worksheet.h"

#include "checked_math.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace velmora::calc {

namespace {

using Kind = Worksheet::Kind;

// How tightly an operation binds when written: a part binding less tightly
// than its place asks is put in parentheses.
int binding(Kind kind)
{
    switch (kind) {
    case Kind::Add:
    case Kind::Subtract:
        return 1;
    case Kind::Multiply:
    case Kind::Divide:
        return 2;
    case Kind::Log10:
        return 3;
    case Kind::Power:
    case Kind::Square:
        return 4;
    case Kind::Symbol:
    case Kind::Number:
    case Kind::Fixed:
        break;
    }
    return 5;
}

std::string shortest_text(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

void append_escaped(std::string& out, const std::string& text, Notation notation)
{
    if (notation == Notation::Plain) {
        out += text;
        return;
    }
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
}

} // namespace

double Term::value() const
{
    return sheet->value(node);
}

Worksheet::Worksheet()
{
    nodes_.reserve(32);
}

Term Worksheet::leaf(Kind kind, double value, std::string text)
{
    nodes_.push_back({.kind = kind, .value = value, .text = std::move(text)});
    return {.sheet = this, .node = int(nodes_.size()) - 1};
}

Term Worksheet::input(std::string symbol, double value)
{
    return leaf(Kind::Symbol, value, std::move(symbol));
}

Term Worksheet::constant(const Constant& constant)
{
    return leaf(Kind::Symbol, constant.value, constant.symbol);
}

Term Worksheet::number(double value)
{
    return leaf(Kind::Number, value, {});
}

Term Worksheet::fixed(const Fixed& fixed)
{
    return leaf(Kind::Fixed, fixed.value, fixed.text);
}

Term Worksheet::binary(Kind kind, const Term& left, const Term& right)
{
    assert(left.sheet == this && right.sheet == this);
    Node node{.kind = kind, .left = left.node, .right = right.node};
    const Node& a = nodes_[std::size_t(left.node)];
    const Node& b = nodes_[std::size_t(right.node)];
    if (a.fault || b.fault) {
        node.fault = a.fault ? a.fault : b.fault;
        node.value = std::nan("");
    } else {
        try {
            switch (kind) {
            case Kind::Add:
                node.value = a.value + b.value;
                break;
            case Kind::Subtract:
                node.value = a.value - b.value;
                break;
            case Kind::Multiply:
                node.value = a.value * b.value;
                break;
            case Kind::Divide:
                node.value = checked_div(a.value, b.value);
                break;
            case Kind::Power:
                node.value = checked_pow(a.value, b.value);
                break;
            default:
                assert(false);
            }
        } catch (const ArithmeticFault& fault) {
            node.fault = fault.fault();
            node.value = std::nan("");
        }
    }
    nodes_.push_back(std::move(node));
    return {.sheet = this, .node = int(nodes_.size()) - 1};
}

Term Worksheet::unary(Kind kind, const Term& operand)
{
    assert(operand.sheet == this);
    Node node{.kind = kind, .left = operand.node};
    const Node& a = nodes_[std::size_t(operand.node)];
    if (a.fault) {
        node.fault = a.fault;
        node.value = std::nan("");
    } else {
        try {
            node.value = kind == Kind::Square ? checked_square(a.value) : checked_log10(a.value);
        } catch (const ArithmeticFault& fault) {
            node.fault = fault.fault();
            node.value = std::nan("");
        }
    }
    nodes_.push_back(std::move(node));
    return {.sheet = this, .node = int(nodes_.size()) - 1};
}

double Worksheet::value(int node) const
{
    const Node& n = nodes_[std::size_t(node)];
    if (n.fault)
        throw ArithmeticFault(*n.fault);
    return n.value;
}

Term Worksheet::let(std::string symbol, const Term& expression, std::string unit)
{
    const Node& node = nodes_[std::size_t(expression.node)];
    if (node.fault) {
        failure_ = Failure{.symbol = std::move(symbol), .node = expression.node, .fault = *node.fault};
        throw ArithmeticFault(failure_->fault);
    }
    const double value = node.value;
    steps_.push_back({.symbol = symbol, .unit = std::move(unit), .node = expression.node, .value = value});
    return leaf(Kind::Symbol, value, std::move(symbol));
}

Term Worksheet::convert(const Term& quantity, const Term& converted, std::string unit)
{
    const Node& named = nodes_[std::size_t(quantity.node)];
    std::string symbol = named.text;
    std::string from_unit;
    for (std::size_t i = steps_.size(); i-- > 0;) {
        if (steps_[i].symbol == symbol) {
            from_unit = steps_[i].unit;
            break;
        }
    }
    const Node& node = nodes_[std::size_t(converted.node)];
    if (node.fault) {
        failure_ = Failure{.symbol = symbol, .node = converted.node, .fault = *node.fault};
        throw ArithmeticFault(failure_->fault);
    }
    const double value = node.value;
    steps_.push_back({.symbol = symbol,
                      .unit = std::move(unit),
                      .node = converted.node,
                      .value = value,
                      .from_unit = std::move(from_unit),
                      .from_value = named.value});
    return leaf(Kind::Symbol, value, std::move(symbol));
}

void Worksheet::compact()
{
    nodes_.shrink_to_fit();
    steps_.shrink_to_fit();
}

std::optional<Worksheet::Origin> Worksheet::fault_origin(int node) const
{
    const Node* here = &nodes_[std::size_t(node)];
    if (!here->fault)
        return std::nullopt;
    // Down the operands that carry the fault, to the one that met it.
    for (;;) {
        const bool left_faulty = here->left >= 0 && nodes_[std::size_t(here->left)].fault;
        const bool right_faulty = here->right >= 0 && nodes_[std::size_t(here->right)].fault;
        if (!left_faulty && !right_faulty)
            return Origin{.node = node, .kind = here->kind, .left = here->left, .right = here->right};
        node = left_faulty ? here->left : here->right;
        here = &nodes_[std::size_t(node)];
    }
}

std::vector<std::pair<std::string, double>> Worksheet::symbols_in(int node) const
{
    std::vector<std::pair<std::string, double>> found;
    std::vector<int> pending{node};
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        if (at < 0)
            continue;
        const Node& n = nodes_[std::size_t(at)];
        if (n.kind == Kind::Symbol) {
            found.emplace_back(n.text, n.value);
            continue;
        }
        // Right first on the stack, so that the left comes out first.
        pending.push_back(n.right);
        pending.push_back(n.left);
    }
    return found;
}

std::optional<double> Worksheet::value_of(const std::string& symbol) const
{
    // The last step of that name: walked from the end.
    for (std::size_t i = steps_.size(); i-- > 0;) {
        if (steps_[i].symbol == symbol)
            return steps_[i].value;
    }
    return std::nullopt;
}

std::string Worksheet::number_text(double value)
{
    if (!std::isfinite(value))
        return shortest_text(value);
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 6);
    return {buffer.data(), result.ptr};
}

bool Worksheet::is_leaf(int node) const
{
    return binding(nodes_[std::size_t(node)].kind) == 5;
}

std::string Worksheet::formula(int node, Notation notation) const
{
    std::string out;
    write(out, node, notation, false);
    return out;
}

std::string Worksheet::with_numbers(int node, Notation notation) const
{
    std::string out;
    write(out, node, notation, true);
    return out;
}

// Writes `node`; `numbers` puts the values in place of the symbols.
void Worksheet::write(std::string& out, int node, Notation notation, bool numbers) const
{
    const Node& n = nodes_[std::size_t(node)];
    // A part written inside another: in parentheses where asked, a quotient
    // of two plain parts written tight, as (1/n) and (ε/D).
    const auto part = [&](int child, bool parenthesize) {
        if (!parenthesize) {
            write(out, child, notation, numbers);
            return;
        }
        const Node& c = nodes_[std::size_t(child)];
        out += '(';
        if (c.kind == Kind::Divide && is_leaf(c.left) && is_leaf(c.right)) {
            write(out, c.left, notation, numbers);
            out += '/';
            write(out, c.right, notation, numbers);
        } else {
            write(out, child, notation, numbers);
        }
        out += ')';
    };
    // A leaf inside an operation: a negative number, or a symbol that holds
    // an operator (ε/D), reads as one part only in parentheses; so does the
    // base of a power written with its own power of ten, (3.2×10^298)².
    const auto leaf_part = [&](int child, bool base) {
        const Node& c = nodes_[std::size_t(child)];
        if (!is_leaf(child)) {
            part(child, true);
            return;
        }
        const bool shown_as_number = c.kind == Kind::Number || (numbers && c.kind == Kind::Symbol);
        const auto scientific = [&] {
            const std::string text = c.kind == Kind::Number ? shortest_text(c.value) : number_text(c.value);
            return text.find('e') != std::string::npos;
        };
        const bool wrap = shown_as_number ? (std::signbit(c.value) && !std::isnan(c.value)) || (base && scientific())
                                          : c.text.find('/') != std::string::npos;
        if (wrap && c.kind != Kind::Fixed) {
            out += '(';
            write(out, child, notation, numbers);
            out += ')';
        } else {
            write(out, child, notation, numbers);
        }
    };
    // An operand that is a leaf goes through leaf_part; others by binding.
    const auto operand = [&](int child, bool parenthesize, bool base = false) {
        if (is_leaf(child))
            leaf_part(child, base);
        else
            part(child, parenthesize);
    };
    const int here = binding(n.kind);
    switch (n.kind) {
    case Kind::Symbol:
        if (numbers)
            out += number_text(n.value);
        else
            append_escaped(out, n.text, notation);
        return;
    case Kind::Number:
        out += shortest_text(n.value);
        return;
    case Kind::Fixed:
        append_escaped(out, n.text, notation);
        return;
    case Kind::Add:
    case Kind::Subtract:
        operand(n.left, binding(nodes_[std::size_t(n.left)].kind) < here);
        out += n.kind == Kind::Add ? " + " : " \u2212 ";
        operand(n.right, binding(nodes_[std::size_t(n.right)].kind) <= here);
        return;
    case Kind::Multiply: {
        const Node& left = nodes_[std::size_t(n.left)];
        operand(n.left, binding(left.kind) < here || left.kind == Kind::Divide);
        out += numbers ? " \u00D7 " : "\u00B7";
        operand(n.right, binding(nodes_[std::size_t(n.right)].kind) <= here);
        return;
    }
    case Kind::Divide:
        operand(n.left, binding(nodes_[std::size_t(n.left)].kind) < here);
        out += " / ";
        operand(n.right, binding(nodes_[std::size_t(n.right)].kind) <= here);
        return;
    case Kind::Power: {
        operand(n.left, true, true);
        const Node& exponent = nodes_[std::size_t(n.right)];
        if (notation == Notation::Html) {
            out += "<sup>";
            write(out, n.right, notation, numbers);
            out += "</sup>";
        } else if (exponent.kind == Kind::Number) {
            out += '^';
            out += shortest_text(exponent.value);
        } else {
            out += "^(";
            write(out, n.right, notation, numbers);
            out += ')';
        }
        return;
    }
    case Kind::Square:
        operand(n.left, true, true);
        out += "\u00B2";
        return;
    case Kind::Log10:
        out += notation == Notation::Html ? "log<sub>10</sub> " : "log\u2081\u2080 ";
        operand(n.left, true);
        return;
    }
}

Term operator+(const Term& a, const Term& b)
{
    return a.sheet->binary(Kind::Add, a, b);
}

Term operator-(const Term& a, const Term& b)
{
    return a.sheet->binary(Kind::Subtract, a, b);
}

Term operator*(const Term& a, const Term& b)
{
    return a.sheet->binary(Kind::Multiply, a, b);
}

Term operator/(const Term& a, const Term& b)
{
    return a.sheet->binary(Kind::Divide, a, b);
}

Term operator+(const Term& a, double b)
{
    return a + a.sheet->number(b);
}

Term operator*(const Term& a, double b)
{
    return a * a.sheet->number(b);
}

Term operator/(const Term& a, double b)
{
    return a / a.sheet->number(b);
}

Term operator*(double a, const Term& b)
{
    return b.sheet->number(a) * b;
}

Term operator/(double a, const Term& b)
{
    return b.sheet->number(a) / b;
}

Term pow(const Term& base, const Fixed& exponent)
{
    return base.sheet->binary(Kind::Power, base, base.sheet->fixed(exponent));
}

Term pow(const Term& base, double exponent)
{
    return base.sheet->binary(Kind::Power, base, base.sheet->number(exponent));
}

Term square(const Term& x)
{
    return x.sheet->unary(Kind::Square, x);
}

Term log10(const Term& x)
{
    return x.sheet->unary(Kind::Log10, x);
}

} // namespace velmora::calc
