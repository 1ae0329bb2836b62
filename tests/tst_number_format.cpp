#include "numbers/number_format.h"
#include "test_main.h"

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
    // More decimals than a fixed buffer sized for the largest double holds: the
    // text must still be whole (it once came back as uninitialised bytes).
    const QString largest_digits = QStringLiteral(
        "1797693134862315708145274237317043567980705675258449965989174768031572607800285"
        "3876058955863276687817154045895351438246423432132688946418276846754670353751698"
        "6049910576551282076245490090389328944075868508455133942304583236903222948165808"
        "559332123348274797826204144723168738177180919299881250404026184124858368");
    QTest::newRow("largest double, 100 decimals")
        << std::numeric_limits<double>::max() << 100 << largest_digits + u'.' + QString(100, u'0');
    QTest::newRow("largest negative, 400 decimals")
        << -std::numeric_limits<double>::max() << 400
        << u'-' + largest_digits + u'.' + QString(400, u'0');
    // The smallest subnormal written out exactly: 323 zeros after the point,
    // then its 751 significant digits (from Python: f"{5e-324:.1074f}").
    QTest::newRow("smallest subnormal, exactly")
        << 5e-324 << 1074
        << QStringLiteral("0.") + QString(323, u'0')
               + QStringLiteral(
                                "4940656458412465441765687928682213723650598026143247644255856825006755"
                                "0727020875186529983636163599237979656469544571773092665671035593979639"
                                "8774796010781878126300713190311404527845817167848982103688718636056998"
                                "7307230500063874091535649843873124733972731696151400317153853980741262"
                                "3856559117102665855668676818703956031062493194527159149245532930545654"
                                "4401127480129709999541931989409080416563324524757147869014726780159355"
                                "2386115501348035264934720193790268107107491703332226844753335720832431"
                                "9360923828934583680601060115061698097530783422773183292479049825247307"
                                "7637592724787465608477820373446969953364701797267771758512566055119913"
                                "1504891101451037862738167250955837389733598993664809941164205702637090"
                                "279242767544565229087538682506419718265533447265625");
    QTest::newRow("negative decimals count as none") << 2.5 << -3 << "2";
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

VELMORA_TEST_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
