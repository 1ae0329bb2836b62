// Axis ranges and ticks, the arithmetic behind every chart axis: on their own,
// without a chart, over every magnitude a double can hold.
#include "gui/charts/chart_axes.h"
#include "test_main.h"

#include <QTest>

#include <cmath>
#include <iterator>
#include <limits>

using namespace velmora::gui;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

// Where a range must exist, "if (!range) QFAIL(...)" fails the test before any
// read of it, visibly to clang-tidy's optional check (QVERIFY hides its test
// inside a call).

class TestChartAxes : public QObject {
    Q_OBJECT
private slots:
    void axis_range_data();
    void axis_range();
    void axis_range_over_all_magnitudes();
    void readable_ticks_data();
    void readable_ticks();
    void no_range_without_finite_extent_data();
    void no_range_without_finite_extent();
    void range_capped_at_largest_double_data();
    void range_capped_at_largest_double();
    void tick_values_data();
    void tick_values();
    void tick_values_near_the_largest_double();
};

void TestChartAxes::axis_range_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::newRow("ordinary") << 5.0 << 120.0;
    QTest::newRow("negative") << -80.0 << -2.0;
    QTest::newRow("coinciding at zero") << 0.0 << 0.0;
    QTest::newRow("coinciding at 100") << 100.0 << 100.0;
    QTest::newRow("coinciding huge") << 1e300 << 1e300;
    QTest::newRow("coinciding beyond padding precision") << 1e17 << 1e17;
    QTest::newRow("nearly coinciding") << 1.0 << std::nextafter(1.0, 2.0);
    QTest::newRow("huge span") << 0.0 << 1e308;
    QTest::newRow("tiny values") << 1e-310 << 3e-310;
    QTest::newRow("subnormal to normal") << 0.0 << 5e-324;
}

// A range always holds its values, is finite and non-empty, and its ticks are
// few and really advance: Qt Charts steps from the anchor by the interval until
// it passes the maximum, so nothing here may let that loop run long.
void TestChartAxes::axis_range()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    for (bool from_zero : {false, true}) {
        const auto range = velmora::gui::axis_range(lo, hi, from_zero);
        if (!range)
            QFAIL("no range");
        QVERIFY(std::isfinite(range->min) && std::isfinite(range->max));
        QVERIFY(std::isfinite(range->max - range->min));
        QVERIFY(range->min < range->max);
        QVERIFY(range->min <= lo && hi <= range->max);
        if (range->tick_interval == 0)
            continue; // five fixed ticks
        QVERIFY(range->tick_anchor >= range->min && range->tick_anchor <= range->max);
        QVERIFY(range->tick_anchor + range->tick_interval > range->tick_anchor);
        const double ticks = (range->max - range->tick_anchor) / range->tick_interval + 1;
        QVERIFY2(ticks >= 2 && ticks <= 13, qPrintable(QString::number(ticks)));
    }
}

// The same guarantees over every scale a double can hold, with spans from
// nearly nothing to many times the values, on both sides of zero.
void TestChartAxes::axis_range_over_all_magnitudes()
{
    for (int exponent = -320; exponent <= 307; exponent += 3) {
        const double value = std::pow(10.0, exponent);
        for (double relative : {0.0, 1e-15, 1e-9, 1e-3, 0.5, 1.0, 3.0, 100.0}) {
            for (double sign : {1.0, -1.0}) {
                const double lo = sign * value;
                const double hi = lo + value * relative;
                if (!std::isfinite(hi))
                    continue;
                for (bool from_zero : {false, true}) {
                    const auto range = velmora::gui::axis_range(std::min(lo, hi), std::max(lo, hi), from_zero);
                    const QByteArray where = QByteArray::number(lo) + " .. " + QByteArray::number(hi);
                    // Title only is allowed just where padding could overflow.
                    QVERIFY2(range || value > 1e300, where);
                    if (!range)
                        continue;
                    QVERIFY2(range->min < range->max && std::isfinite(range->max - range->min), where);
                    QVERIFY2(range->min <= std::min(lo, hi) && std::max(lo, hi) <= range->max, where);
                    if (range->tick_interval == 0)
                        continue;
                    QVERIFY2(range->tick_anchor + range->tick_interval > range->tick_anchor, where);
                    QVERIFY2((range->max - range->tick_anchor) / range->tick_interval < 13, where);
                }
            }
        }
    }
}

void TestChartAxes::readable_ticks_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<bool>("from_zero");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("anchor");
    QTest::addColumn<double>("interval");
    QTest::newRow("durations 5 to 120") << 5.0 << 120.0 << false << -0.75 << 125.75 << 0.0 << 25.0;
    QTest::newRow("bars from zero") << 0.0 << 1000.0 << true << 0.0 << 1050.0 << 0.0 << 200.0;
    QTest::newRow("bars below zero") << -80.0 << 0.0 << true << -84.0 << 0.0 << -80.0 << 20.0;
    QTest::newRow("all zero bars") << 0.0 << 0.0 << true << 0.0 << 1.0 << 0.0 << 0.2;
    QTest::newRow("coinciding at 100") << 100.0 << 100.0 << false << 90.0 << 110.0 << 90.0 << 5.0;
    // A span of 1e-10 is still one that Qt Charts would take for none: the
    // window around coinciding values, for bars too; twice that is a span.
    QTest::newRow("bars from zero to 1e-10") << 0.0 << 1e-10 << true << 5e-11 - 1 << 5e-11 + 1 << -0.5 << 0.5;
    QTest::newRow("values 0 and 1e-10") << 0.0 << 1e-10 << false << 5e-11 - 1 << 5e-11 + 1 << -0.5 << 0.5;
    QTest::newRow("bars from zero to 2e-10") << 0.0 << 2e-10 << true << 0.0 << 2.1e-10 << 0.0 << 5e-11;
    // Spans beyond the largest double: the step is taken over the range with
    // its margin (±1.54e308: 1e308), not over the values (±1.4e308: 5e307);
    // and where only the margin makes the span overflow.
    QTest::newRow("span overflows") << -1.4e308 << 1.4e308 << false << -1.54e308 << 1.54e308 << -1e308 << 1e308;
    QTest::newRow("bars of both signs overflow") << -1.4e308 << 1.4e308 << true << -1.54e308 << 1.54e308 << -1e308
                                                 << 1e308;
    QTest::newRow("span overflows with its margin") << -0.88e308 << 0.88e308 << false << -0.968e308 << 0.968e308
                                                    << -5e307 << 5e307;
}

void TestChartAxes::readable_ticks()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, from_zero);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, anchor);
    QFETCH(double, interval);
    const auto range = velmora::gui::axis_range(lo, hi, from_zero);
    if (!range)
        QFAIL("no range");
    QCOMPARE(range->min, min);
    QCOMPARE(range->max, max);
    QCOMPARE(range->tick_anchor, anchor);
    QCOMPARE(range->tick_interval, interval);
}

void TestChartAxes::no_range_without_finite_extent_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::newRow("no values") << kInf << -kInf;
    QTest::newRow("nan") << kNaN << kNaN;
    QTest::newRow("bound infinite") << 0.0 << kInf;
}

void TestChartAxes::no_range_without_finite_extent()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QVERIFY(!velmora::gui::axis_range(lo, hi).has_value());
}

void TestChartAxes::range_capped_at_largest_double_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<bool>("from_zero");
    constexpr double largest = std::numeric_limits<double>::max();
    QTest::newRow("span overflows") << -1e308 << 1e308 << false;
    QTest::newRow("bars of both signs") << -1e308 << 1e308 << true;
    QTest::newRow("padding overflows") << 0.0 << largest << false;
    QTest::newRow("bar at the largest") << 0.0 << largest << true;
    QTest::newRow("whole range") << -largest << largest << false;
    QTest::newRow("coinciding at the largest") << largest << largest << false;
}

// The margin stops at the largest finite double; the scaled range Qt sees has
// a finite span, and the ticks are as few and as real as anywhere else.
void TestChartAxes::range_capped_at_largest_double()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, from_zero);
    const auto range = velmora::gui::axis_range(lo, hi, from_zero);
    if (!range)
        QFAIL("no range");
    QVERIFY(std::isfinite(range->min) && std::isfinite(range->max));
    QVERIFY(range->min <= lo && hi <= range->max && range->min < range->max);
    QVERIFY(range->scale < 1);
    QVERIFY(std::isfinite(range->max * range->scale - range->min * range->scale));
    if (from_zero && lo == 0)
        QCOMPARE(range->min, 0.0);
    if (range->tick_interval == 0)
        return;
    QVERIFY(range->tick_anchor >= range->min && range->tick_anchor <= range->max);
    QVERIFY(range->tick_anchor + range->tick_interval > range->tick_anchor);
    // Halves: the distance itself may overflow.
    QVERIFY((range->max / 2 - range->tick_anchor / 2) / range->tick_interval < 6.5);
}

void TestChartAxes::tick_values_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<bool>("from_zero");
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("durations 5 to 120") << 5.0 << 120.0 << false
                                        << QList<double>{0, 25, 50, 75, 100, 125};
    QTest::newRow("bars below zero") << -80.0 << 0.0 << true
                                     << QList<double>{-80, -60, -40, -20, 0};
    QTest::newRow("coinciding at 100") << 100.0 << 100.0 << false
                                       << QList<double>{90, 95, 100, 105, 110};
}

// From the anchor by the interval, up to and including the range's end.
void TestChartAxes::tick_values()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, from_zero);
    QFETCH(QList<double>, ticks);
    const auto range = velmora::gui::axis_range(lo, hi, from_zero);
    if (!range)
        QFAIL("no range");
    const std::vector<double> values = axis_ticks(*range);
    QCOMPARE(QList<double>(values.begin(), values.end()), ticks);
}

// No readable step: five ticks from end to end, each one finite although the
// distance between the ends is not.
void TestChartAxes::tick_values_near_the_largest_double()
{
    constexpr double largest = std::numeric_limits<double>::max();
    const AxisRange whole{.min = -largest, .max = largest, .tick_anchor = -largest,
                          .tick_interval = 0, .scale = 0x1p-32};
    const std::vector<double> five = axis_ticks(whole);
    const double evenly[] = {-largest, -largest / 2, 0, largest / 2, largest};
    QCOMPARE(five.size(), std::size(evenly));
    for (std::size_t k = 0; k < five.size(); ++k)
        QCOMPARE(five[k], evenly[k]); // to the last bits or so: fuzzy
    QCOMPARE(five.front(), -largest);
    QCOMPARE(five.back(), largest);

    const auto range = velmora::gui::axis_range(-1e308, 1e308);
    if (!range)
        QFAIL("no range");
    const std::vector<double> ticks = axis_ticks(*range);
    QVERIFY(ticks.size() >= 3 && ticks.size() <= 14);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        QVERIFY(std::isfinite(ticks[i]));
        QVERIFY(range->min <= ticks[i] && ticks[i] <= range->max);
        if (i > 0)
            QVERIFY(ticks[i] > ticks[i - 1]);
    }
}

VELMORA_TEST_APPLESS_MAIN(TestChartAxes)
#include "tst_chart_axes.moc"
