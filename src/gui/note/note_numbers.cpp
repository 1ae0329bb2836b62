/*
 * Rewrites the numbers inside a program text in the notation of a note. text() walks the input
 * once: token_at() recognises a number at a digit, the number is written out again with its mark,
 * groups and power of ten, and everything else is copied character by character. significant()
 * rounds first, picks fixed or exponent notation, then goes through text() as well, while cell()
 * only swaps the mark.
 */
#include "gui/note/note_numbers.h"

#include "numbers/number_format.h"
#include "numbers/number_parse.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// Does not break at a line's end, so the groups of a number stay together, and so do a number and
// the semicolon after it.
constexpr QChar kNarrowNoBreakSpace(0x202F);

bool ascii_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool ascii_word(QChar c)
{
    return ascii_digit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

// A number of a program text, as found at `at`: digits, an optional point
// and digits, an optional exponent.
struct Token {
    qsizetype end = 0;         // one past its last character
    QStringView integer;
    QStringView fraction;      // empty: no point
    QStringView exponent;      // with its sign as written; empty: none
};

// The number starting at `at` (an ASCII digit), or none where it is part of
// something else: a word (HY5, Q1), a dotted sequence (1.2.3).
std::optional<Token> token_at(QStringView text, qsizetype at)
{
    // This also rejects the rest of a number already refused: the caller moves on by one character
    // and tries again, but the next digit then has a digit or a point before it.
    if (at > 0 && (ascii_word(text[at - 1]) || text[at - 1] == u'.'))
        return std::nullopt;
    qsizetype i = at;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && ascii_digit(text[i]))
            ++i;
        return text.sliced(from, i - from);
    };
    Token token;
    token.integer = digits();
    // A point counts only with a digit after it, so the full stop in « 12. » stays outside the
    // number.
    if (i + 1 < text.size() && text[i] == u'.' && ascii_digit(text[i + 1])) {
        ++i;
        token.fraction = digits();
    }
    if (i + 1 < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < text.size() && (text[e] == u'+' || text[e] == u'-'))
            ++e;
        // Without a digit after the e, `i` stays on the e and the check below refuses the whole
        // number. « 1.5e-06 » gives integer 1, fraction 5, exponent -06.
        if (e < text.size() && ascii_digit(text[e])) {
            const qsizetype from = i + 1;
            i = e;
            digits();
            token.exponent = text.sliced(from, i - from);
        }
    }
    // A version or a dotted reference, a number glued to a word: as written.
    if (i < text.size() && (ascii_word(text[i]) || (text[i] == u'.' && i + 1 < text.size() && ascii_digit(text[i + 1]))))
        return std::nullopt;
    token.end = i;
    return token;
}

QString superscript(int number)
{
    static constexpr QStringView kDigits = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = number < 0 ? u"⁻"_s : QString();
    for (const QChar digit : QString::number(std::abs(number)))
        text += kDigits[digit.digitValue()];
    return text;
}

} // namespace

NoteNumbers NoteNumbers::of(const QLocale& locale)
{
    return NoteNumbers(locale.decimalPoint() == u","_s ? u',' : u'.');
}

NoteNumbers NoteNumbers::of_desktop()
{
    return of(QLocale());
}

QString NoteNumbers::text(const QString& program_text, Flavour flavour) const
{
    const bool comma = mark_ == u',';
    QString out;
    out.reserve(program_text.size() + 8);
    // A depth, so that nested quotes work; a closing mark without an opening one is ignored.
    int quoted = 0; // inside « »: as typed
    bool after_decimal = false; // the last number written had decimals
    qsizetype last_end = -1;    // where that number ended
    const QStringView text(program_text);
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\u00AB' || c == u'\u00BB') {
            if (c == u'\u00AB')
                ++quoted;
            else if (quoted > 0)
                --quoted;
            out += c;
            ++i;
            continue;
        }
        // « 3,7, 5,74 » would read as three numbers: a comma between two
        // numbers, one of them with decimals, becomes a semicolon.
        if (comma && quoted == 0 && c == u',' && i == last_end && i + 2 < text.size() && text[i + 1] == u' '
            && ascii_digit(text[i + 2])) {
            // The program's « 3.7, 5.74 » becomes « 3,7 ; 5,74 », while « 3, 5 » has no decimals
            // and keeps its comma. Skipping two characters lands on the next number's first digit.
            const auto next = token_at(text, i + 2);
            if (next && (after_decimal || !next->fraction.isEmpty())) {
                out += kNarrowNoBreakSpace;
                out += u"; "_s;
                i += 2;
                continue;
            }
        }
        const auto token = quoted == 0 && ascii_digit(c) ? token_at(text, i) : std::nullopt;
        if (!token) {
            out += c;
            ++i;
            continue;
        }
        QString mantissa;
        const QStringView integer = token->integer;
        // Four digits stay together (1500); 18000 has a head of two digits, then one group.
        if (comma && integer.size() >= 5) {
            // 318310 → 318 310: groups of three from the right.
            const qsizetype head = integer.size() % 3;
            mantissa += integer.first(head);
            for (qsizetype g = head; g < integer.size(); g += 3) {
                // With a head of zero digits, as in 318310, this avoids a space before the first
                // group.
                if (!mantissa.isEmpty())
                    mantissa += kNarrowNoBreakSpace;
                mantissa += integer.sliced(g, 3);
            }
        } else {
            mantissa += integer;
        }
        if (!token->fraction.isEmpty())
            mantissa += mark_ + token->fraction.toString();
        if (token->exponent.isEmpty()) {
            out += mantissa;
        } else {
            // The conversion drops the plus sign and leading zeros: « -06 » gives -6, « +04 »
            // gives 4.
            const int exponent = token->exponent.toInt();
            // A mantissa of exactly 1 is left out: 1e-06 becomes 10⁻⁶. A minus sign is not part of
            // the number found and has already been copied.
            const bool one = mantissa == u"1"_s;
            if (flavour == Flavour::Rich)
                out += (one ? QString() : mantissa + u'·') + u"10"_s + superscript(exponent);
            else
                out += (one ? QString() : mantissa + u'×') + u"10^"_s + QString::number(exponent);
        }
        after_decimal = !token->fraction.isEmpty();
        last_end = token->end;
        i = token->end;
    }
    return out;
}

QString NoteNumbers::significant(double value, int digits, Flavour flavour) const
{
    // The limit is tested on the rounded value: 0.000099996 to 4 digits is 0.0001 and so is
    // written in fixed notation.
    const double kept = significant_value(value, digits);
    if (std::isfinite(kept) && (std::abs(kept) >= 1e-4 || kept == 0))
        return text(fixed_notation(kept), flavour);
    return text(format_significant(value, digits), flavour);
}

QString NoteNumbers::cell(const QString& point_text) const
{
    // No grouping here: 12345.6 becomes 12345,6, where text() would also put a space after 12.
    QString text = point_text;
    if (mark_ != u'.')
        text.replace(u'.', mark_);
    return text;
}

QString fixed_notation(double value)
{
    if (!std::isfinite(value))
        return format_shortest(value);
    const double size = std::abs(value);
    // Zero is below the lower limit too, but is written in fixed notation as « 0 ».
    if (size >= 1e15 || (size < 1e-9 && size != 0))
        return format_shortest(value);
    // 0.000000001 has 11 characters, 999999999999999.9 has 17.
    std::array<char, 40> buffer{};
    // The shortest form has at most 17 significant digits, so the longest text, a negative value
    // just above 1e-9, takes 28 characters and fits the buffer.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    // to_chars writes no terminating null, so the length comes from the end pointer.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

double significant_value(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    // Rounds by way of the text, so the result is the very number a reader would read back; a text
    // that does not parse leaves `value` unrounded.
    return parse_number(format_significant(value, digits)).value_or(value);
}

} // namespace velmora::gui
