#include "checked_math.h"

#include <cmath>

namespace velmora::calc {

double checked_div(double a, double b)
{
    if (b == 0.0)
        throw ArithmeticFault("division by zero");
    return a / b;
}

double checked_pow(double base, double exponent)
{
    const bool finite_operands = std::isfinite(base) && std::isfinite(exponent);
    if (finite_operands && base < 0.0 && std::trunc(exponent) != exponent)
        throw ArithmeticFault("fractional power of a negative number");
    const double result = std::pow(base, exponent);
    if (finite_operands && std::isinf(result))
        throw ArithmeticFault("power overflows");
    return result;
}

double checked_square(double x)
{
    const double result = x * x;
    if (std::isfinite(x) && std::isinf(result))
        throw ArithmeticFault("square overflows");
    return result;
}

double checked_log10(double x)
{
    if (x <= 0.0)
        throw ArithmeticFault("logarithm of a non-positive number");
    return std::log10(x);
}

} // namespace velmora::calc
