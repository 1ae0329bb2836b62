#pragma once

#include <QChar>
#include <QString>

class QLocale;

// How a calculation note writes its numbers: in one notation throughout, the
// decimal mark of the reader's language. A French note writes « 0,01 » in its
// text lines as a French word processor shows its number cells, where the
// program's own texts write « 0.01 » (the fields read the point). Powers of
// ten are written as engineers write them, « 1,5·10⁻⁶ » in rich text and
// « 1,5×10^-6 » in plain text, never « 1.5e-06 »; a French note groups the
// thousands of a long number with narrow no-break spaces (« 318 310 »).
namespace velmora::gui {

enum class Flavour { Rich, Plain };

class NoteNumbers {
public:
    // The point, the program's own notation.
    NoteNumbers() = default;
    // The comma where the locale's decimal mark is one (French, German…),
    // else the point (the C locale, English).
    static NoteNumbers of(const QLocale& locale);
    // The desktop's (the default QLocale).
    static NoteNumbers of_desktop();

    QChar mark() const { return mark_; }

    // A text of the program (a result line, a remark, a step with its
    // numbers put in, HTML-escaped for the rich flavour) with each of its
    // numbers written the note's way: the decimal mark, powers of ten, the
    // thousands grouped; with the comma, a list of numbers is separated by
    // « ; » so that « 3,7 ; 5,74 » reads as two numbers. Left as written:
    // what « » quote (a field's text as typed, a label), a number glued to
    // a letter (HY5) and a dotted sequence (a version, 1.2.3).
    QString text(const QString& program_text, Flavour flavour) const;

    // `value` to `digits` significant digits in running text: fixed down
    // to 10⁻⁴ and for any large value (« 18 000 », not 1.8e+04), else as a
    // power of ten (« 6,233·10⁻⁵ »).
    QString significant(double value, int digits, Flavour flavour) const;

    // A number cell's text out of its text with the point (« 0.25 »): the
    // same digits with the note's mark.
    QString cell(const QString& point_text) const;

private:
    explicit NoteNumbers(QChar mark) : mark_(mark) {}

    QChar mark_ = u'.';
};

// The shortest text in fixed notation that reads back as `value` (1e-07 is
// « 0.0000001 », 1e4 « 10000 »), the point as its mark: what a table cell
// holds, in which a spreadsheet reads a number and a word processor shows it
// with its digits. Beyond the range where that stays readable (below 10⁻⁹ or
// from 10¹⁵ on), the shortest form with its exponent; "inf", "nan" as such.
QString fixed_notation(double value);

// The value `digits` significant digits keep (294.815 to 4: 294.8), read
// back; not finite: as it is.
double significant_value(double value, int digits);

} // namespace velmora::gui
