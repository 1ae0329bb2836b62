/*
 * Turns doubles into text for prose, independent of the locale because it relies on to_chars and
 * from_chars. Both forms of written end in the shortest round-trip text, with an exponent
 * rewritten as a power of ten, whereas fixed keeps a set number of decimals and uses no exponent.
 */
#include "written_numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace velmora::calc {

namespace {

std::string shortest(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

// "1e-06" as an engineer writes it: 10⁻⁶ (1.5e+08: 1.5·10⁸).
std::string as_power_of_ten(const std::string& text)
{
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    static constexpr std::array<const char*, 10> kSuperscript{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
    const std::string mantissa = text.substr(0, e);
    // atoi takes the sign and skips leading zeros, so "-06" gives -6 and one superscript digit.
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string power = "10";
    if (exponent < 0)
        power += "⁻";
    for (char digit : std::to_string(std::abs(exponent)))
        power += kSuperscript[static_cast<std::size_t>(digit - '0')];
    // Only a mantissa of exactly "1" is dropped; -1e-06 keeps its own and becomes -1·10⁻⁶.
    return mantissa == "1" ? power : mantissa + "·" + power;
}

} // namespace

std::string written(double value)
{
    return as_power_of_ten(shortest(value));
}

std::string written(double value, int significant)
{
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significant);
    // Starts as the value itself because from_chars leaves it untouched on overflow: the largest
    // double, rounded to two digits, reads 1.8e+308, which no double can hold.
    double rounded = value;
    std::from_chars(buffer.data(), result.ptr, rounded);
    // Reading the rounded text back lets the shortest form choose the layout: 1234567 at six
    // digits passes through "1.23457e+06" and comes out as 1234570.
    return written(rounded);
}

std::string fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return shortest(value);
    // The largest doubles have 309 digits before the point, so with sign and point there is room
    // for 89 decimals.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return {buffer.data(), result.ptr};
}

} // namespace velmora::calc
