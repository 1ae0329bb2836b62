// libFuzzer target for the field reader (parse_number): it must never crash or
// hang, and on every input the properties below must hold.
//  - A plain ASCII decimal number ([+-]digits[.digits][e[+-]digits]) reads as
//    strtod reads it in the C locale, bit for bit.
//  - An accepted text reads the same after an underscore is put between two of
//    its digits, and is rejected with a space put there instead.
//  - A rejected text stays rejected with a space put between two of its digits.
#include "numbers/number_parse.h"

#include <QChar>
#include <QString>

#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using velmora::gui::parse_number;

namespace {

bool same(std::optional<double> a, std::optional<double> b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    if (*a != *a) // NaN: its bits are not ours to compare
        return *b != *b;
    return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

bool is_digit(QChar c)
{
    return c.category() == QChar::Number_DecimalDigit;
}

// [+-]?D+(.D*)?([eE][+-]?D+)? or [+-]?.D+([eE][+-]?D+)?, ASCII only.
bool plain_decimal(const std::string& s)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == s.size();
}

void check(bool property, const char* what)
{
    if (!property) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const std::optional<double> value = parse_number(text);

    if (plain_decimal(bytes))
        check(same(value, std::strtod(bytes.c_str(), nullptr)), "plain decimal reads as strtod");

    // The first place where two digits stand side by side.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (!is_digit(text[i]) || !is_digit(text[i + 1]))
            continue;
        const QString spaced = text.left(i + 1) + u' ' + text.mid(i + 1);
        check(!parse_number(spaced).has_value(), "a space between digits is refused");
        if (value) {
            const QString underscored = text.left(i + 1) + u'_' + text.mid(i + 1);
            check(same(parse_number(underscored), value), "an underscore between digits changes nothing");
        }
        break;
    }
    return 0;
}
