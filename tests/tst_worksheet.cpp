// How a step reads with its numbers put in: each number, as printed, stands
// where its operation puts it. A negative number or a number written with its
// own power of ten is one part of a sum, a product or a power only inside
// parentheses: "3.1831e+298²" reads as 3.1831·10^(298²), "3 + -1" as an
// operator missing.
#include "calculations/worksheet.h"
#include "test_main.h"

#include <QTest>

#include <functional>
#include <string>

using namespace velmora::calc;

using Build = std::function<Term(Worksheet&)>;
Q_DECLARE_METATYPE(Build)

class TestWorksheet : public QObject {
    Q_OBJECT
private slots:
    void numbers_put_in_data();
    void numbers_put_in();
};

void TestWorksheet::numbers_put_in_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("a plain base") << Build([](Worksheet& w) { return square(w.input("V", 1.59155)); })
                                  << "V²" << "1.59155²";
    QTest::newRow("a negative base") << Build([](Worksheet& w) { return square(w.input("x", -1)); })
                                     << "x²" << "(-1)²";
    QTest::newRow("a base past 10^6, squared")
        << Build([](Worksheet& w) { return square(w.input("V", 3.1831e298)); }) << "V²" << "(3.1831e+298)²";
    QTest::newRow("a base past 10^6, to a power")
        << Build([](Worksheet& w) { return pow(w.input("Re", 6.3662e303), 0.9); }) << "Re^0.9"
        << "(6.3662e+303)^0.9";
    QTest::newRow("a small base, to a power")
        << Build([](Worksheet& w) { return pow(w.input("x", 1.5e-6), 0.5); }) << "x^0.5" << "(1.5e-06)^0.5";
    // Below a power, a power of ten reads as one number.
    QTest::newRow("a power of ten in a product")
        << Build([](Worksheet& w) { return w.input("a", 2) * w.input("e", 1.5e-6); }) << "a·e"
        << "2 × 1.5e-06";
    QTest::newRow("a negative term of a sum")
        << Build([](Worksheet& w) { return w.input("Hs", 3) + w.input("Hf", -1) + w.input("Hv", 0.25); })
        << "Hs + Hf + Hv" << "3 + (-1) + 0.25";
    QTest::newRow("a symbol holding a quotient")
        << Build([](Worksheet& w) { return w.input("ε/D", 7.5e-6) / 3.7; }) << "(ε/D) / 3.7"
        << "7.5e-06 / 3.7";
}

void TestWorksheet::numbers_put_in()
{
    QFETCH(Build, build);
    QFETCH(QString, symbols);
    QFETCH(QString, numbers);
    Worksheet sheet;
    const Term term = build(sheet);
    QCOMPARE(QString::fromStdString(sheet.formula(term.node)), symbols);
    QCOMPARE(QString::fromStdString(sheet.with_numbers(term.node)), numbers);
}

VELMORA_TEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
