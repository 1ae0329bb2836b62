#include "checked_math.h"

#include <cmath>
#include <string>

namespace velmora::calc {

std::string_view french_words(Fault fault)
{
    switch (fault) {
    case Fault::DivisionByZero:
        return "division par zéro";
    case Fault::FractionalPowerOfNegative:
        return "puissance fractionnaire d'un nombre négatif";
    case Fault::PowerOverflow:
    case Fault::SquareOverflow:
        return "résultat trop grand pour être représenté";
    case Fault::LogOfNonPositive:
        return "logarithme d'un nombre négatif ou nul";
    }
    return {};
}

std::string_view english_words(Fault fault)
{
    switch (fault) {
    case Fault::DivisionByZero:
        return "division by zero";
    case Fault::FractionalPowerOfNegative:
        return "fractional power of a negative number";
    case Fault::PowerOverflow:
        return "power overflows";
    case Fault::SquareOverflow:
        return "square overflows";
    case Fault::LogOfNonPositive:
        return "logarithm of a non-positive number";
    }
    return {};
}

ArithmeticFault::ArithmeticFault(Fault fault) : std::domain_error(std::string(english_words(fault))), fault_(fault) {}

double checked_div(double a, double b)
{
    if (b == 0.0)
        throw ArithmeticFault(Fault::DivisionByZero);
    return a / b;
}

double checked_pow(double base, double exponent)
{
    const bool finite_operands = std::isfinite(base) && std::isfinite(exponent);
    if (finite_operands && base < 0.0 && std::trunc(exponent) != exponent)
        throw ArithmeticFault(Fault::FractionalPowerOfNegative);
    const double result = std::pow(base, exponent);
    if (finite_operands && std::isinf(result))
        throw ArithmeticFault(Fault::PowerOverflow);
    return result;
}

double checked_square(double x)
{
    const double result = x * x;
    if (std::isfinite(x) && std::isinf(result))
        throw ArithmeticFault(Fault::SquareOverflow);
    return result;
}

double checked_log10(double x)
{
    if (x <= 0.0)
        throw ArithmeticFault(Fault::LogOfNonPositive);
    return std::log10(x);
}

} // namespace velmora::calc
