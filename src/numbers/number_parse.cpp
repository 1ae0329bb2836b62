#include "numbers/number_parse.h"

#include <QChar>
#include <QList>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::gui {

namespace {

// The text as code points, so that digits beyond the BMP (mathematical,
// Adlam...) are seen whole rather than as surrogate halves.
std::vector<char32_t> code_points(const QString& text)
{
    const QList<uint> ucs4 = text.toUcs4();
    return {ucs4.begin(), ucs4.end()};
}

bool is_ascii_letter_ci(char32_t c, char lower)
{
    return c == char32_t(lower) || c == char32_t(lower - 'a' + 'A');
}

bool matches_word_ci(const char32_t* begin, const char32_t* end, std::string_view word)
{
    if (std::size_t(end - begin) != word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (!is_ascii_letter_ci(begin[i], word[i]))
            return false;
    }
    return true;
}

// Value 0-9 of a Unicode decimal digit (category Nd), or -1. Superscripts and
// other "No" digits carry a digit value too, hence the category test.
int decimal_digit(char32_t c)
{
    if (QChar::category(c) != QChar::Number_DecimalDigit)
        return -1;
    return QChar::digitValue(c);
}

// Appends a run of digits with single underscores between digits.
// Returns the position after the run; `count` receives the number of digits.
const char32_t* scan_digits(const char32_t* p, const char32_t* end, std::string& out,
                            std::size_t& count)
{
    count = 0;
    while (p != end) {
        const int d = decimal_digit(*p);
        if (d >= 0) {
            out.push_back(char('0' + d));
            ++count;
            ++p;
            continue;
        }
        // An underscore must sit between two digits.
        if (*p == U'_' && count > 0 && p + 1 != end && decimal_digit(p[1]) >= 0) {
            ++p;
            continue;
        }
        break;
    }
    return p;
}

// Decimal order of magnitude of a mantissa written as int_part.frac_part times
// 10^exponent, used only to tell overflow from underflow.
long long magnitude(const std::string& int_part, const std::string& frac_part,
                    long long exponent)
{
    const auto first_int = int_part.find_first_not_of('0');
    if (first_int != std::string::npos)
        return exponent + static_cast<long long>(int_part.size() - first_int) - 1;
    const auto first_frac = frac_part.find_first_not_of('0');
    if (first_frac == std::string::npos)
        return std::numeric_limits<long long>::min(); // zero mantissa
    return exponent - static_cast<long long>(first_frac) - 1;
}

} // namespace

std::optional<double> parse_number(const QString& text)
{
    const std::vector<char32_t> cps = code_points(text);
    const char32_t* p = cps.data();
    const char32_t* end = p + cps.size();
    while (p != end && QChar::isSpace(*p))
        ++p;
    while (end != p && QChar::isSpace(end[-1]))
        --end;

    bool negative = false;
    if (p != end && (*p == U'+' || *p == U'-')) {
        negative = *p == U'-';
        ++p;
    }

    constexpr double inf = std::numeric_limits<double>::infinity();
    if (matches_word_ci(p, end, "inf") || matches_word_ci(p, end, "infinity"))
        return negative ? -inf : inf;
    if (matches_word_ci(p, end, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    std::string int_part;
    std::string frac_part;
    std::size_t int_count = 0;
    std::size_t frac_count = 0;
    p = scan_digits(p, end, int_part, int_count);
    if (p != end && *p == U'.')
        p = scan_digits(p + 1, end, frac_part, frac_count);
    if (int_count + frac_count == 0)
        return std::nullopt;

    std::string exp_digits;
    bool exp_negative = false;
    if (p != end && (*p == U'e' || *p == U'E')) {
        ++p;
        if (p != end && (*p == U'+' || *p == U'-')) {
            exp_negative = *p == U'-';
            ++p;
        }
        std::size_t exp_count = 0;
        p = scan_digits(p, end, exp_digits, exp_count);
        if (exp_count == 0)
            return std::nullopt;
    }
    if (p != end)
        return std::nullopt;

    // Saturate the exponent: anything past a few thousand is already out of range.
    long long exponent = 0;
    for (char c : exp_digits)
        exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000LL);
    if (exp_negative)
        exponent = -exponent;

    std::string ascii = (int_part.empty() ? std::string("0") : int_part);
    if (!frac_part.empty())
        ascii += '.' + frac_part;
    ascii += 'e' + std::to_string(exponent);

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                           std::chars_format::scientific);
    if (ec == std::errc::result_out_of_range)
        value = magnitude(int_part, frac_part, exponent) > 0 ? inf : 0.0;
    else if (ec != std::errc() || ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return negative ? -value : value;
}

QString unreadable_reason(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("champ vide");
    const auto digit = [](QChar c) { return c.category() == QChar::Number_DecimalDigit; };
    for (qsizetype i = 1; i + 1 < trimmed.size(); ++i) {
        if (!digit(trimmed.at(i - 1)))
            continue;
        if (trimmed.at(i) == u',' && digit(trimmed.at(i + 1)))
            return QStringLiteral("le séparateur décimal est le point");
        // 1 000, 1 000 with a no-break or a narrow no-break space.
        qsizetype j = i;
        while (j < trimmed.size() && trimmed.at(j).isSpace())
            ++j;
        if (j > i && j < trimmed.size() && digit(trimmed.at(j)))
            return QStringLiteral("pas d'espace entre les chiffres");
    }
    if (digit(trimmed.front()) && trimmed.back().isLetter())
        return QStringLiteral("le nombre seul, sans son unité");
    return {};
}

} // namespace velmora::gui
