#pragma once

#include <stdexcept>

namespace velmora::calc {

// Raised when a formula meets an operation that has no meaningful real result:
// a zero divisor, a fractional power of a negative number, a power or square of
// finite numbers that overflows, or a logarithm of a non-positive number.
// The pages catch it and show their error text; nothing else does.
class ArithmeticFault : public std::domain_error {
public:
    explicit ArithmeticFault(const char* what) : std::domain_error(what) {}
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
