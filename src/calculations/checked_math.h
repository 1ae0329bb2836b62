#pragma once

#include <stdexcept>
#include <string_view>

namespace velmora::calc {

// What a formula can meet that has no meaningful real result.
enum class Fault {
    DivisionByZero,
    FractionalPowerOfNegative, // a fractional power of a finite negative number
    PowerOverflow,             // a power of finite numbers beyond the largest double
    SquareOverflow,            // a square of a finite number beyond the largest double
    LogOfNonPositive,          // a logarithm of zero or of a negative number
};

// The fault in an engineer's words: in French for the pages and their notes,
// in English for a programmer's message.
std::string_view french_words(Fault fault);
std::string_view english_words(Fault fault);

// Raised when a formula meets a fault. The pages catch it and show their
// error text; nothing else does.
class ArithmeticFault : public std::domain_error {
public:
    explicit ArithmeticFault(Fault fault);
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

// a / b, refusing a zero divisor. Non-finite operands follow IEEE 754.
double checked_div(double a, double b);

// base^exponent, refusing a finite negative base with a fractional exponent
// and an overflow from finite operands.
double checked_pow(double base, double exponent);

// x², refusing an overflow from a finite x.
double checked_square(double x);

// log10(x), refusing zero and negative arguments (negative infinity included).
// NaN goes through as NaN.
double checked_log10(double x);

} // namespace velmora::calc
