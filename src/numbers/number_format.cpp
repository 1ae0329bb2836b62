#include "numbers/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace velmora::gui {

namespace {

QString non_finite_text(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}

// Runs `convert(first, last)` (a std::to_chars call) on a buffer of at least
// `size` characters, growing it until the text fits.
template <class Convert>
QString converted_text(std::size_t size, Convert convert)
{
    std::string buffer(size, '\0');
    for (;;) {
        const std::to_chars_result result = convert(buffer.data(), buffer.data() + buffer.size());
        if (result.ec == std::errc())
            return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

QString format_fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return non_finite_text(value);
    decimals = std::max(decimals, 0);
    // The largest double has 309 integer digits; add the sign, the point and
    // the decimals asked for.
    return converted_text(std::size_t(312) + std::size_t(decimals), [&](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    });
}

QString format_shortest(double value)
{
    if (!std::isfinite(value))
        return non_finite_text(value);
    // "-2.2250738585072014e-308" is about the longest form.
    return converted_text(32, [&](char* first, char* last) {
        return std::to_chars(first, last, value);
    });
}

QString format_significant(double value, int digits)
{
    if (!std::isfinite(value))
        return non_finite_text(value);
    return converted_text(40, [&](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::general, std::max(digits, 1));
    });
}

} // namespace velmora::gui
