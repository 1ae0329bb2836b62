#include "fixture_pages.h"
#include "gui/frame/page_builder.h"
#include "numbers/number_parse.h"
#include "test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using velmora::gui::parse_number;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Same double, bit for bit where it matters: signed zeros apart, NaN equal to NaN.
bool same_double(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// One code point as text. (QString::fromUcs4 would drop a byte-order mark.)
QString cp(char32_t c)
{
    return QStringView(QChar::fromUcs4(c)).toString();
}

// start · factor^times written out in decimal, by schoolbook arithmetic on its
// digits: the boundaries of the double range need hundreds of them.
QString written_out(quint64 start, int factor, int times)
{
    std::vector<int> digits; // least significant first
    for (; start != 0; start /= 10)
        digits.push_back(int(start % 10));
    for (int t = 0; t < times; ++t) {
        int carry = 0;
        for (int& d : digits) {
            const int v = d * factor + carry;
            d = v % 10;
            carry = v / 10;
        }
        for (; carry != 0; carry /= 10)
            digits.push_back(carry % 10);
    }
    QString text;
    for (int d : digits)
        text += QChar(u'0' + d);
    std::ranges::reverse(text);
    return text;
}

} // namespace

class TestNumberInput : public QObject {
    Q_OBJECT
private slots:
    void desktop_is_french();
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void white_space_is_unicode_white_space();
    void every_decimal_digit_reads();
    void page_reads_its_field_as_typed();
};

// The tests run under fr_FR: a parser leaning on the C library or on QLocale
// would read "12.5" as 12 or fail here.
void TestNumberInput::desktop_is_french()
{
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(std::localeconv()->decimal_point, std::string_view(","));
}

void TestNumberInput::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "200" << 200.0;
    QTest::newRow("decimal") << "0.012" << 0.012;
    QTest::newRow("blanks around") << "  12.5  " << 12.5;
    QTest::newRow("tab and newline around") << "\t12.5\n" << 12.5;
    QTest::newRow("vertical tab, form feed, cr") << "\v\f\r12.5\r" << 12.5;
    QTest::newRow("no-break space") << QString::fromUtf16(u"\u00a012.5\u00a0") << 12.5;
    QTest::newRow("narrow no-break and thin space") << QString::fromUtf16(u"\u202f12.5\u2009") << 12.5;
    QTest::newRow("ideographic space") << QString::fromUtf16(u"\u300012.5") << 12.5;
    QTest::newRow("line and paragraph separators") << QString::fromUtf16(u"\u202812.5\u2029") << 12.5;
    QTest::newRow("next line") << QString::fromUtf16(u"\u008512.5") << 12.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent, signed") << "25E-1" << 2.5;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("negative") << "-0.012" << -0.012;
    QTest::newRow("point then exponent") << "5.e2" << 500.0;
    QTest::newRow("underscore") << "1_000" << 1000.0;
    QTest::newRow("underscores everywhere") << "1_0.2_5e1_0" << 10.25e10;
    QTest::newRow("point between groups is decimal") << "1.000" << 1.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("arabic-indic") << QString::fromUtf16(u"\u0661\u0662.\u0665") << 12.5;
    QTest::newRow("devanagari") << QString::fromUtf16(u"\u0968\u0966\u0966") << 200.0;
    QTest::newRow("full-width") << QString::fromUtf16(u"\uff11\uff10\uff10") << 100.0;
    QTest::newRow("mixed scripts") << QString::fromUtf16(u"1\u0662\uff13") << 123.0;
    QTest::newRow("mathematical bold digits (beyond BMP)") << (cp(U'\U0001D7CF') + cp(U'\U0001D7CE')) << 10.0;
    QTest::newRow("inf") << "inf" << kInf;
    QTest::newRow("Infinity") << "Infinity" << kInf;
    QTest::newRow("-INF") << "-INF" << -kInf;
    QTest::newRow("+infinity") << "+infinity" << kInf;
    QTest::newRow("nan") << "nan" << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("-NaN") << "-NaN" << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("overflow") << "1e400" << kInf;
    QTest::newRow("negative overflow") << "-1e400" << -kInf;
    QTest::newRow("long mantissa overflow") << ("1" + QString(400, u'0')) << kInf;
    QTest::newRow("huge exponent") << "1e99999999999999999999" << kInf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    QTest::newRow("negative underflow") << "-1e-400" << -0.0;
    QTest::newRow("huge negative exponent") << "1e-99999999999999999999" << 0.0;
    QTest::newRow("zero with huge exponent") << "0e99999999" << 0.0;
    QTest::newRow("subnormal") << "1e-310" << 1e-310;
    QTest::newRow("smallest subnormal") << "4.9406564584124654e-324"
                                        << std::numeric_limits<double>::denorm_min();
    QTest::newRow("just above half the smallest subnormal")
        << "2.5e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest double") << "1.7976931348623157e308"
                                    << std::numeric_limits<double>::max();
    // Correct rounding: 0.1 + 2^-55 exactly halfway cases are resolved to even.
    QTest::newRow("nearest double") << "0.30000000000000004" << 0.30000000000000004;
    QTest::newRow("tie to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("tie to even, upwards") << "9007199254740995" << 9007199254740996.0;
    QTest::newRow("negative zero") << "-0" << -0.0;

    // Long runs of leading zeros, before or after the point: the order of
    // magnitude that tells overflow from underflow counts from the first
    // significant digit.
    for (int zeros : {201, 202, 400, 1000}) {
        QTest::addRow("%d zeros, then 1e-400", zeros) << QString(zeros, u'0') + "1e-400" << 0.0;
        QTest::addRow("0.%d zeros, then 1e-400", zeros) << "0." + QString(zeros, u'0') + "1e-400" << 0.0;
        QTest::addRow("%d zeros, then 1e400", zeros) << QString(zeros, u'0') + "1e400" << kInf;
    }
    QTest::newRow("negative, 300 zeros, then 1e-400") << "-" + QString(300, u'0') + "1e-400" << -0.0;
    QTest::newRow("0.1000 zeros 1e1400 is 1e399") << "0." + QString(1000, u'0') + "1e1400" << kInf;
    QTest::newRow("0.1000 zeros 1e1300 is 1e299") << "0." + QString(1000, u'0') + "1e1300" << 1e299;
    QTest::newRow("1 and 1000 zeros e-1300 is 1e-300") << "1" + QString(1000, u'0') + "e-1300" << 1e-300;
    QTest::newRow("1 and 1000 zeros e-1400 is 1e-400") << "1" + QString(1000, u'0') + "e-1400" << 0.0;
    // The exponent pointing one way, the digits the other.
    QTest::newRow("0.1000 zeros 1e600 is 1e-401") << "0." + QString(1000, u'0') + "1e600" << 0.0;
    QTest::newRow("1 and 1000 zeros e-600 is 1e400") << "1" + QString(1000, u'0') + "e-600" << kInf;
    QTest::newRow("zeros around the 1 of 1e-400")
        << QString(500, u'0') + "1" + QString(500, u'0') + "e-900" << 0.0;

    // The ends of the range, where rounding ties to even decide. The largest
    // double plus half its last step, 2^1024 - 2^970 = (2^54 - 1) · 2^970, is
    // a tie: to even is beyond the range.
    const QString top_tie = written_out((quint64(1) << 54) - 1, 2, 970);
    QString below_top_tie = top_tie;
    below_top_tie.back() = QChar(below_top_tie.back().unicode() - 1); // it ends in 2
    constexpr double largest = std::numeric_limits<double>::max();
    QTest::newRow("tie above the largest double") << top_tie << kInf;
    QTest::newRow("tie above the largest double, negative") << "-" + top_tie << -kInf;
    QTest::newRow("tie above the largest double, as d.ddd e308")
        << top_tie.left(1) + "." + top_tie.mid(1) + "e308" << kInf;
    QTest::newRow("tie above the largest double, after 300 zeros") << QString(300, u'0') + top_tie << kInf;
    QTest::newRow("just below the tie above the largest double") << below_top_tie << largest;
    // Half the smallest subnormal, 2^-1075 = 5^1075 · 10^-1075, is a tie: to
    // even is zero. 5^1075 ends in 5.
    const QString low_tie = written_out(5, 5, 1074);
    constexpr double smallest = std::numeric_limits<double>::denorm_min();
    QTest::newRow("tie at half the smallest subnormal") << low_tie + "e-1075" << 0.0;
    QTest::newRow("tie at half the smallest subnormal, negative") << "-" + low_tie + "e-1075" << -0.0;
    QTest::newRow("tie at half the smallest subnormal, written out")
        << "0." + QString(1075 - low_tie.size(), u'0') + low_tie << 0.0;
    QTest::newRow("just above the tie at half the smallest subnormal") << low_tie + "1e-1076" << smallest;
    QTest::newRow("just below the tie at half the smallest subnormal") << low_tie.chopped(1) + "49999e-1079" << 0.0;
}

void TestNumberInput::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::optional<double> value = parse_number(text);
    if (!value)
        QFAIL(qPrintable(text + " was refused"));
    QVERIFY2(same_double(*value, expected),
             qPrintable(QString("%1 read as %2").arg(text).arg(*value, 0, 'g', 17)));
}

void TestNumberInput::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("decimal comma") << "12,5";
    QTest::newRow("unit") << "12.5 m";
    QTest::newRow("blank between groups") << "1 000";
    QTest::newRow("no-break space between groups") << QString::fromUtf16(u"1\u00a0000");
    QTest::newRow("comma between groups") << "1,000";
    QTest::newRow("apostrophe between groups") << "1'000";
    QTest::newRow("double underscore") << "1__000";
    QTest::newRow("leading underscore") << "_1";
    QTest::newRow("trailing underscore") << "1_";
    QTest::newRow("underscore before point") << "1_.5";
    QTest::newRow("underscore after point") << "1._5";
    QTest::newRow("underscore before exponent") << "1_e5";
    QTest::newRow("point alone") << ".";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two signs") << "+-5";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent sign without digits") << "1e+";
    QTest::newRow("exponent without mantissa") << "e5";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("hexadecimal float") << "0x1p3";
    QTest::newRow("superscript two") << QString::fromUtf16(u"2\u00b2");
    QTest::newRow("superscript three alone") << QString::fromUtf16(u"\u00b3");
    QTest::newRow("subscript digit") << QString::fromUtf16(u"\u2081");
    QTest::newRow("circled digit") << QString::fromUtf16(u"\u2460");
    QTest::newRow("zero-width space") << QString::fromUtf16(u"\u200b5");
    QTest::newRow("byte-order mark") << cp(0xFEFF) + "5";
    QTest::newRow("file separator") << QString::fromUtf16(u"\u001c5");
    QTest::newRow("unit separator") << QString::fromUtf16(u"5\u001f");
    QTest::newRow("minus sign") << QString::fromUtf16(u"\u22125");
    QTest::newRow("full-width point") << QString::fromUtf16(u"1\uff0e5");
    QTest::newRow("blank inside") << "1 2";
    QTest::newRow("blank after sign") << "- 5";
    QTest::newRow("infinite with trailing text") << "infinit";
    QTest::newRow("nan with payload") << "nan(1)";
    QTest::newRow("inf with digits") << "inf1";
    QTest::newRow("letters") << "abc";
}

void TestNumberInput::rejected()
{
    QFETCH(QString, text);
    const std::optional<double> value = parse_number(text);
    // The message is built only for a failing row: *value is empty otherwise.
    if (value.has_value())
        QFAIL(qPrintable(QString("%1 read as %2").arg(text).arg(*value, 0, 'g', 17)));
}

// White space around a number is exactly Unicode's: category Zs, or bidi class
// B, S or WS beyond ASCII, plus the six ASCII blanks. QChar::isSpace is what the
// reader trims with, so it must agree with that set over the whole code space.
void TestNumberInput::white_space_is_unicode_white_space()
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        bool expected;
        if (c < 0x80) {
            expected = c == U' ' || (c >= U'\t' && c <= U'\r');
        } else {
            const QChar::Direction dir = QChar::direction(c);
            expected = QChar::category(c) == QChar::Separator_Space || dir == QChar::DirB
                || dir == QChar::DirS || dir == QChar::DirWS;
        }
        if (QChar::isSpace(c) != expected)
            QFAIL(qPrintable(QString("U+%1 disagrees").arg(uint(c), 4, 16, QChar('0'))));
        const std::optional<double> padded = parse_number(cp(c) + "7" + cp(c));
        if (padded.has_value() != expected && QChar::category(c) != QChar::Number_DecimalDigit)
            QFAIL(qPrintable(QString("U+%1 around a number").arg(uint(c), 4, 16, QChar('0'))));
    }
}

// Every character of category Nd reads as its digit value, alone and in a number.
// Unicode keeps decimal digits in unbroken runs of ten, 0 to 9: a digit's value
// is its place in its run.
void TestNumberInput::every_decimal_digit_reads()
{
    int digits = 0;
    int place = 0;
    char32_t previous = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::category(c) != QChar::Number_DecimalDigit)
            continue;
        place = (digits > 0 && c == previous + 1) ? (place + 1) % 10 : 0;
        previous = c;
        ++digits;
        const std::optional<double> value = parse_number("1" + cp(c) + ".5");
        const double expected = 10 + place + 0.5;
        if (!value || *value != expected)
            QFAIL(qPrintable(QString("U+%1").arg(uint(c), 4, 16, QChar('0'))));
    }
    QVERIFY(digits > 500); // many scripts, not just ASCII
}

// A page reads its field as the user typed it: a decimal comma is the
// error text, blanks around the number are not, and reading leaves the text
// alone.
void TestNumberInput::page_reads_its_field_as_typed()
{
    const velmora::gui::BuiltPage built = velmora::gui::build_page(velmora::test::sum_page());
    std::unique_ptr<QWidget> page(built.widget);
    QLineEdit* field = built.field("a_input");
    QVERIFY(field);
    field->setText(u"12,5"_s);
    built.widget->findChild<QPushButton*>()->click();
    QCOMPARE(built.label()->text(), u"Erreur: valeurs numériques requises"_s);
    field->setText(u" 12.5 "_s);
    built.widget->findChild<QPushButton*>()->click();
    QCOMPARE(built.label()->text(), u"x: 16"_s); // 12.5 + 3, no decimals: ties to even
    QCOMPARE(field->text(), u" 12.5 "_s);
}

VELMORA_TEST_MAIN(TestNumberInput)
#include "tst_number_input.moc"
