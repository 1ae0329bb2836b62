#include "gui/number_format.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <limits>

using velmora::gui::format_fixed;

class TestNumberFormat : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void nan_never_shows_its_sign();
};

void TestNumberFormat::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("13 with one decimal") << 13.0 << 1 << "13.0";
    QTest::newRow("two decimals always shown") << 4.5 << 2 << "4.50";
    QTest::newRow("no decimals, no point") << 100.0 << 0 << "100";
    QTest::newRow("1.5 ties up to even") << 1.5 << 0 << "2";
    QTest::newRow("2.5 ties down to even") << 2.5 << 0 << "2";
    QTest::newRow("3.5 ties up to even") << 3.5 << 0 << "4";
    QTest::newRow("0.25 ties down to even") << 0.25 << 1 << "0.2";
    QTest::newRow("0.35 lies below the tie") << 0.35 << 1 << "0.3";
    QTest::newRow("0.45 lies above the tie") << 0.45 << 1 << "0.5";
    QTest::newRow("1.005 lies below the tie") << 1.005 << 2 << "1.00";
    QTest::newRow("negative zero") << -0.0 << 1 << "-0.0";
    QTest::newRow("negative zero, no decimals") << -0.0 << 0 << "-0";
    QTest::newRow("small negative rounds to -0.0") << -0.04 << 1 << "-0.0";
    QTest::newRow("negative") << -4.5 << 1 << "-4.5";
    QTest::newRow("no grouping") << 1234567.891 << 2 << "1234567.89";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << 0
        << "1797693134862315708145274237317043567980705675258449965989174768031572607800285"
           "3876058955863276687817154045895351438246423432132688946418276846754670353751698"
           "6049910576551282076245490090389328944075868508455133942304583236903222948165808"
           "559332123348274797826204144723168738177180919299881250404026184124858368";
    QTest::newRow("tiny positive") << 1e-300 << 2 << "0.00";
    QTest::newRow("inf") << inf << 2 << "inf";
    QTest::newRow("-inf") << -inf << 1 << "-inf";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 1 << "nan";
    QTest::newRow("inf minus inf") << (inf - inf) << 2 << "nan";
}

void TestNumberFormat::format()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(format_fixed(value, decimals), expected);
}

void TestNumberFormat::nan_never_shows_its_sign()
{
    const double negative_nan = -std::numeric_limits<double>::quiet_NaN();
    QVERIFY(std::signbit(negative_nan));
    for (int decimals : {0, 1, 2})
        QCOMPARE(format_fixed(negative_nan, decimals), QStringLiteral("nan"));
}

QTEST_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
