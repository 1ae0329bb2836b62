// Every formula of the calculation library, and the pages' own, bit for bit.
// The expected values beside the inputs are hexadecimal literals written by
// tests/exact_values.py (run it from the project folder to regenerate the
// tables), which evaluates each formula independently in the order the
// engineering rules give, and picks inputs where a regrouped product or sum, or
// a division turned into a multiplication by the inverse, changes the result.
// Comparisons are exact: == on the doubles, never a tolerance.
#include "calculations/checked_math.h"
#include "calculations/environmental_calculations.h"
#include "calculations/network_calculations.h"
#include "calculations/pumping_calculations.h"
#include "calculations/stormwater_calculations.h"
#include "gui/chart_panel.h"
#include "gui/pumping_stations.h"
#include "gui_test_support.h"
#include "main_window.h"

#include <QTabWidget>

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>

using namespace velmora::calc;

namespace {
// For generated rows whose expected value is not finite.
[[maybe_unused]] constexpr double kInf = std::numeric_limits<double>::infinity();
[[maybe_unused]] constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Equal bit for bit, so that -0 and 0 differ; NaNs compare by being NaN.
bool same_bits(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    return std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
}

QByteArray hex(double x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

QByteArray describe(double actual, double expected)
{
    return QByteArray::number(actual, 'g', 17) + " (" + hex(actual) + "), expected "
        + QByteArray::number(expected, 'g', 17) + " (" + hex(expected) + ")";
}
} // namespace

#define VERIFY_EXACT(actual, expected)                                                             \
    do {                                                                                           \
        const double a_ = (actual);                                                                \
        const double e_ = (expected);                                                              \
        QVERIFY2(same_bits(a_, e_), describe(a_, e_).constData());                                 \
    } while (false)

class TestExactResults : public QObject {
    Q_OBJECT
private slots:
    void checked_div_data();
    void checked_div();
    void checked_pow_data();
    void checked_pow();
    void checked_square_data();
    void checked_square();
    void checked_log10_data();
    void checked_log10();

    void manning_velocity_data();
    void manning_velocity();
    void colebrook_friction_factor_data();
    void colebrook_friction_factor();
    void pipe_diameter_data();
    void pipe_diameter();
    void pipe_diameter_page_pi_data();
    void pipe_diameter_page_pi();
    void pipe_diameter_other_method_data();
    void pipe_diameter_other_method();
    void head_loss_data();
    void head_loss();
    void head_loss_page_pi_data();
    void head_loss_page_pi();

    void rational_intensity_data();
    void rational_intensity();
    void idf_curve_data_is_the_rational_series_data();
    void idf_curve_data_is_the_rational_series();
    void montana_intensity_data();
    void montana_intensity();
    void peak_flow_data();
    void peak_flow();
    void retention_basin_data();
    void retention_basin();
    void runoff_volume_data();
    void runoff_volume();

    void manometric_head_data();
    void manometric_head();
    void pump_power_data();
    void pump_power();
    void reservoir_data();
    void reservoir();
    void pump_selection_data();
    void pump_selection();

    void pollutant_load_data();
    void pollutant_load();
    void treatment_plant_data();
    void treatment_plant();
    void water_balance_data();
    void water_balance();

    void page_text_data();
    void page_text();
    void pump_curve_data();
    void pump_curve();
};

void TestExactResults::checked_div_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED checked_div
    QTest::newRow("1.0, 3.0") << 1.0 << 3.0 << 0x1.5555555555555p-2;
    QTest::newRow("-7.5, 0.3") << -7.5 << 0.3 << -0x1.9000000000000p+4;
    QTest::newRow("1e+308, 1e-10") << 1e+308 << 1e-10 << kInf;
    QTest::newRow("5e-324, 2.0") << 5e-324 << 2.0 << 0x0.0p+0;
    // END GENERATED checked_div
}

void TestExactResults::checked_div()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    VERIFY_EXACT(velmora::calc::checked_div(a, b), expected);
}

void TestExactResults::checked_pow_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED checked_pow
    QTest::newRow("0.05, 0.6666666666666666") << 0.05 << 0.6666666666666666 << 0x1.15f4d44462725p-3;
    QTest::newRow("2.0, 0.5") << 2.0 << 0.5 << 0x1.6a09e667f3bcdp+0;
    QTest::newRow("1000000.0, 0.9") << 1000000.0 << 0.9 << 0x1.ea9a5252c545bp+17;
    QTest::newRow("0.0, 0.9") << 0.0 << 0.9 << 0x0.0p+0;
    QTest::newRow("-8.0, 3.0") << -8.0 << 3.0 << -0x1.0000000000000p+9;
    QTest::newRow("10.0, -3.0") << 10.0 << -3.0 << 0x1.0624dd2f1a9fcp-10;
    // END GENERATED checked_pow
}

void TestExactResults::checked_pow()
{
    QFETCH(double, base);
    QFETCH(double, exponent);
    QFETCH(double, expected);
    VERIFY_EXACT(velmora::calc::checked_pow(base, exponent), expected);
}

void TestExactResults::checked_square_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED checked_square
    QTest::newRow("0.1") << 0.1 << 0x1.47ae147ae147cp-7;
    QTest::newRow("-3.0") << -3.0 << 0x1.2000000000000p+3;
    QTest::newRow("1e+154") << 1e+154 << 0x1.1ccf385ebc8a0p+1023;
    QTest::newRow("1e-200") << 1e-200 << 0x0.0p+0;
    // END GENERATED checked_square
}

void TestExactResults::checked_square()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    VERIFY_EXACT(velmora::calc::checked_square(x), expected);
}

void TestExactResults::checked_log10_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED checked_log10
    QTest::newRow("1000.0") << 1000.0 << 0x1.8000000000000p+1;
    QTest::newRow("2.0") << 2.0 << 0x1.34413509f79ffp-2;
    QTest::newRow("1e-300") << 1e-300 << -0x1.2c00000000000p+8;
    QTest::newRow("5e-324") << 5e-324 << -0x1.434e6420f4374p+8;
    // END GENERATED checked_log10
}

void TestExactResults::checked_log10()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    VERIFY_EXACT(velmora::calc::checked_log10(x), expected);
}

void TestExactResults::manning_velocity_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED manning_velocity
    QTest::newRow("0.2, 0.005, 0.012") << 0.2 << 0.005 << 0.012 << 0x1.9977e8c39e680p-1;
    QTest::newRow("0.3, 0.002, 0.013") << 0.3 << 0.002 << 0.013 << 0x1.393e68052b109p-1;
    // END GENERATED manning_velocity
}

void TestExactResults::manning_velocity()
{
    QFETCH(double, diameter);
    QFETCH(double, slope);
    QFETCH(double, roughness);
    QFETCH(double, expected);
    VERIFY_EXACT(velmora::calc::manning_velocity(diameter, slope, roughness), expected);
}

void TestExactResults::colebrook_friction_factor_data()
{
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED colebrook
    QTest::newRow("1000000.0, 0.0") << 1000000.0 << 0.0 << 0x1.7c522dad52c7ep-7;
    QTest::newRow("200000.0, 7.5e-06") << 200000.0 << 7.5e-06 << 0x1.ff37d3ca7905cp-7;
    QTest::newRow("96330.0, 0.0007506") << 96330.0 << 0.0007506 << 0x1.609b3d76499c6p-6;
    QTest::newRow("9645.0, 9.618e-05") << 9645.0 << 9.618e-05 << 0x1.01a22c9a3f286p-5;
    // END GENERATED colebrook
}

void TestExactResults::colebrook_friction_factor()
{
    QFETCH(double, reynolds);
    QFETCH(double, ratio);
    QFETCH(double, expected);
    VERIFY_EXACT(velmora::calc::colebrook_friction_factor(reynolds, ratio), expected);
}

void TestExactResults::pipe_diameter_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED manning_diameter
    QTest::newRow("0.1, 0.01, 0.012") << 0.1 << 0.01 << 0.012 << 0x1.aaeffa4a65b38p-3;
    QTest::newRow("0.5922, 0.5178, 0.01307") << 0.5922 << 0.5178 << 0.01307 << 0x1.99c6415710ce7p-3;
    QTest::newRow("0.002072, 0.0001271, 0.6431") << 0.002072 << 0.0001271 << 0.6431 << 0x1.f757f6b7817edp-2;
    // END GENERATED manning_diameter
}

void TestExactResults::pipe_diameter()
{
    QFETCH(double, flow);
    QFETCH(double, slope);
    QFETCH(double, roughness);
    QFETCH(double, expected);
    VERIFY_EXACT(calculate_pipe_diameter(flow, slope, roughness, "Manning"), expected);
    VERIFY_EXACT(calculate_pipe_diameter(flow, slope, roughness), expected);
    VERIFY_EXACT(manning_pipe_diameter(flow, slope, roughness), expected);
}

void TestExactResults::pipe_diameter_page_pi_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED manning_diameter_page_pi
    QTest::newRow("0.1, 0.01, 0.012") << 0.1 << 0.01 << 0.012 << 0x1.aaf0032736f50p-3;
    QTest::newRow("0.001, 0.01, 0.012") << 0.001 << 0.01 << 0.012 << 0x1.2faf8a10f38afp-5;
    QTest::newRow("0.798, 0.00718, 0.001136") << 0.798 << 0.00718 << 0.001136 << 0x1.98f22fd4cfd0bp-3;
    // END GENERATED manning_diameter_page_pi
}

void TestExactResults::pipe_diameter_page_pi()
{
    QFETCH(double, flow);
    QFETCH(double, slope);
    QFETCH(double, roughness);
    QFETCH(double, expected);
    // The diameter page's own formula, with π taken as 3.14159.
    VERIFY_EXACT(manning_pipe_diameter(flow, slope, roughness, kPagePi), expected);
}

void TestExactResults::pipe_diameter_other_method_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED other_diameter
    QTest::newRow("0.7853981633974483") << 0.7853981633974483 << 0x1.0000000000000p+0;
    QTest::newRow("0.8745") << 0.8745 << 0x1.0e219dcf94d90p+0;
    // END GENERATED other_diameter
}

void TestExactResults::pipe_diameter_other_method()
{
    QFETCH(double, flow);
    QFETCH(double, expected);
    for (const char* method : {"Colebrook", "manning", ""})
        VERIFY_EXACT(calculate_pipe_diameter(flow, 0.01, 0.012, method), expected);
    VERIFY_EXACT(calculate_pipe_diameter(flow, -1.0, 0.0, "Colebrook"), expected);
}

void TestExactResults::head_loss_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED head_loss
    QTest::newRow("0.2, 100.0, 0.05, 1.5e-06") << 0.2 << 100.0 << 0.05 << 1.5e-06 << 0x1.d8df77efd4f73p-1;
    QTest::newRow("7.272, 562.8, 0.3684, 0.0001932") << 7.272 << 562.8 << 0.3684 << 0.0001932 << 0x1.9b3ae94b733cbp-18;
    QTest::newRow("0.01957, 30.14, 0.7464, 2.155e-06") << 0.01957 << 30.14 << 0.7464 << 2.155e-06 << 0x1.6993c31fd5729p+22;
    QTest::newRow("2.911, 1172.0, 0.07273, 5.803e-06") << 2.911 << 1172.0 << 0.07273 << 5.803e-06 << 0x1.d9f0db3203243p-15;
    QTest::newRow("0.04165, 88.41, 0.7272, 5.739e-07") << 0.04165 << 88.41 << 0.7272 << 5.739e-07 << 0x1.0cdf1c68c138dp+18;
    // END GENERATED head_loss
}

void TestExactResults::head_loss()
{
    QFETCH(double, diameter);
    QFETCH(double, length);
    QFETCH(double, flow);
    QFETCH(double, roughness);
    QFETCH(double, expected);
    VERIFY_EXACT(darcy_weisbach_head_loss(diameter, length, flow, roughness), expected);
}

void TestExactResults::head_loss_page_pi_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED head_loss_page_pi
    QTest::newRow("0.2, 100.0, 0.05, 1.5e-06") << 0.2 << 100.0 << 0.05 << 1.5e-06 << 0x1.d8dfa78b61e1cp-1;
    QTest::newRow("9.745, 4446.0, 0.05133, 3.801e-07") << 9.745 << 4446.0 << 0.05133 << 3.801e-07 << 0x1.9a1b4cdb22275p-22;
    QTest::newRow("2.996, 6077.0, 0.02403, 0.0004099") << 2.996 << 6077.0 << 0.02403 << 0.0004099 << 0x1.38bdf31c2bd5dp-15;
    QTest::newRow("4.332, 13.9, 0.07526, 0.0005284") << 4.332 << 13.9 << 0.07526 << 0.0005284 << 0x1.d2dfafbce50c2p-24;
    QTest::newRow("0.2224, 546.8, 0.4007, 1.796e-07") << 0.2224 << 546.8 << 0.4007 << 1.796e-07 << 0x1.0f4dba164cab8p+7;
    QTest::newRow("0.09564, 9578.0, 0.9591, 0.000775") << 0.09564 << 9578.0 << 0.9591 << 0.000775 << 0x1.88a831b4ccf77p+21;
    QTest::newRow("0.0724, 5288.0, 0.7459, 3.002e-07") << 0.0724 << 5288.0 << 0.7459 << 3.002e-07 << 0x1.f239472b7906dp+19;
    QTest::newRow("0.5488, 63.93, 0.00132, 0.0009525") << 0.5488 << 63.93 << 0.00132 << 0.0009525 << 0x1.1d18c8c8980b0p-17;
    // END GENERATED head_loss_page_pi
}

void TestExactResults::head_loss_page_pi()
{
    QFETCH(double, diameter);
    QFETCH(double, length);
    QFETCH(double, flow);
    QFETCH(double, roughness);
    QFETCH(double, expected);
    // The head-loss page's own formula, with π taken as 3.14159.
    VERIFY_EXACT(darcy_weisbach_head_loss(diameter, length, flow, roughness, kPagePi), expected);
}

void TestExactResults::rational_intensity_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED rational
    QTest::newRow("5.0") << 5.0 << 0x1.8000000000000p+2;
    QTest::newRow("45.0") << 45.0 << 0x1.0000000000000p+1;
    QTest::newRow("60.0") << 60.0 << 0x1.999999999999ap+0;
    QTest::newRow("1982.0") << 1982.0 << 0x1.ec4225b043af8p-5;
    // END GENERATED rational
}

void TestExactResults::rational_intensity()
{
    QFETCH(double, duration);
    QFETCH(double, expected);
    for (double period : {2.0, 100.0, -7.0})
        VERIFY_EXACT(rainfall_intensity(duration, period, "rational"), expected);
    VERIFY_EXACT(rainfall_intensity(duration, 10.0), expected);
}

void TestExactResults::idf_curve_data_is_the_rational_series_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED rational
    QTest::newRow("5.0") << 5.0 << 0x1.8000000000000p+2;
    QTest::newRow("45.0") << 45.0 << 0x1.0000000000000p+1;
    QTest::newRow("60.0") << 60.0 << 0x1.999999999999ap+0;
    QTest::newRow("1982.0") << 1982.0 << 0x1.ec4225b043af8p-5;
    // END GENERATED rational
}

// idf_curve_data gives the rational intensity of each duration, in order.
void TestExactResults::idf_curve_data_is_the_rational_series()
{
    QFETCH(double, duration);
    QFETCH(double, expected);
    const std::vector<double> series = idf_curve_data({duration, 5.0, duration}, 100.0);
    QCOMPARE(series.size(), std::size_t(3));
    VERIFY_EXACT(series[0], expected);
    VERIFY_EXACT(series[1], 120.0 / 20.0);
    VERIFY_EXACT(series[2], expected);
}

void TestExactResults::montana_intensity_data()
{
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED montana
    QTest::newRow("4.0, 25.0") << 4.0 << 25.0 << 0x1.4000000000000p+5;
    QTest::newRow("9.0, 36.0") << 9.0 << 36.0 << 0x1.9000000000000p+5;
    QTest::newRow("927.1, 68.29") << 927.1 << 68.29 << 0x1.70748a7045681p+8;
    QTest::newRow("43.5, 15.76") << 43.5 << 15.76 << 0x1.4c462cc84df6cp+7;
    // END GENERATED montana
}

void TestExactResults::montana_intensity()
{
    QFETCH(double, period);
    QFETCH(double, duration);
    QFETCH(double, expected);
    VERIFY_EXACT(rainfall_intensity(duration, period, "montana"), expected);
}

void TestExactResults::peak_flow_data()
{
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<double>("intensity");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED peak_flow
    QTest::newRow("5000.0, 0.6, 3.3333333333333335e-05") << 5000.0 << 0.6 << 3.3333333333333335e-05 << 0x1.999999999999ap-4;
    QTest::newRow("15420.0, 5.454, 6.896e-05") << 15420.0 << 5.454 << 6.896e-05 << 0x1.732c5db9c117cp+2;
    QTest::newRow("606300.0, 0.7649, 9.646e-07") << 606300.0 << 0.7649 << 9.646e-07 << 0x1.ca13f86ba60f1p-2;
    // END GENERATED peak_flow
}

void TestExactResults::peak_flow()
{
    QFETCH(double, area);
    QFETCH(double, coefficient);
    QFETCH(double, intensity);
    QFETCH(double, expected);
    VERIFY_EXACT(peak_flow_rational(area, coefficient, intensity), expected);
}

void TestExactResults::retention_basin_data()
{
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("efficiency");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED retention_basin
    QTest::newRow("1000.0, 0.5, 20.0, 0.8") << 1000.0 << 0.5 << 20.0 << 0.8 << 0x1.0000000000000p+3;
    QTest::newRow("864100.0, 3.61, 9.517, 6.549") << 864100.0 << 3.61 << 9.517 << 6.549 << 0x1.7bbb314dcf06dp+17;
    QTest::newRow("4385.0, 9.332, 33.81, 0.2913") << 4385.0 << 9.332 << 33.81 << 0.2913 << 0x1.9305ec8e86c89p+8;
    QTest::newRow("120.5, 0.9144, 608.7, 0.7401") << 120.5 << 0.9144 << 608.7 << 0.7401 << 0x1.8d1b4145b3744p+5;
    QTest::newRow("300.1, 2.067, 943.0, 0.7723") << 300.1 << 2.067 << 943.0 << 0.7723 << 0x1.c3c19ba404ff6p+8;
    // END GENERATED retention_basin
}

void TestExactResults::retention_basin()
{
    QFETCH(double, area);
    QFETCH(double, coefficient);
    QFETCH(double, depth);
    QFETCH(double, efficiency);
    QFETCH(double, expected);
    VERIFY_EXACT(retention_basin_volume(area, coefficient, depth, efficiency), expected);
    if (efficiency == 0.8)
        VERIFY_EXACT(retention_basin_volume(area, coefficient, depth), expected);
}

void TestExactResults::runoff_volume_data()
{
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<double>("depth_m");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED runoff_volume
    QTest::newRow("10000.0, 0.8, 0.05") << 10000.0 << 0.8 << 0.05 << 0x1.9000000000000p+8;
    // END GENERATED runoff_volume
}

void TestExactResults::runoff_volume()
{
    QFETCH(double, area);
    QFETCH(double, coefficient);
    QFETCH(double, depth_m);
    QFETCH(double, expected);
    // The retention page's own formula: the whole runoff, no efficiency.
    VERIFY_EXACT(velmora::calc::runoff_volume(area, coefficient, depth_m), expected);
}

void TestExactResults::manometric_head_data()
{
    QTest::addColumn<double>("static_head");
    QTest::addColumn<double>("friction");
    QTest::addColumn<double>("velocity_head");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED tmh
    QTest::newRow("3.0, 1.0, 0.25") << 3.0 << 1.0 << 0.25 << 0x1.1000000000000p+2;
    QTest::newRow("3.086, 70.28, 94.95") << 3.086 << 70.28 << 94.95 << 0x1.50a1cac083127p+7;
    // END GENERATED tmh
}

void TestExactResults::manometric_head()
{
    QFETCH(double, static_head);
    QFETCH(double, friction);
    QFETCH(double, velocity_head);
    QFETCH(double, expected);
    VERIFY_EXACT(total_manometric_head(static_head, friction, velocity_head), expected);
}

void TestExactResults::pump_power_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("head");
    QTest::addColumn<double>("efficiency");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED pump_power
    QTest::newRow("0.013888888888888888, 25.0, 0.75") << 0.013888888888888888 << 25.0 << 0.75 << 0x1.22aaaaaaaaaabp+2;
    QTest::newRow("0.01, 10.0, 0.5") << 0.01 << 10.0 << 0.5 << 0x1.f645a1cac0832p+0;
    QTest::newRow("0.09035, 54.11, 0.2428") << 0.09035 << 54.11 << 0.2428 << 0x1.8b0db7ff85010p+7;
    QTest::newRow("5.751, 787.9, 0.4746") << 5.751 << 787.9 << 0.4746 << 0x1.6ddc57addf747p+16;
    QTest::newRow("7.652, 66.05, 0.9585") << 7.652 << 66.05 << 0.9585 << 0x1.434c9b571f299p+12;
    // END GENERATED pump_power
}

void TestExactResults::pump_power()
{
    QFETCH(double, flow);
    QFETCH(double, head);
    QFETCH(double, efficiency);
    QFETCH(double, expected);
    VERIFY_EXACT(velmora::calc::pump_power(flow, head, efficiency), expected);
    VERIFY_EXACT(velmora::calc::pump_power(flow, head, efficiency, 1000.0, 9.81), expected);
}

void TestExactResults::reservoir_data()
{
    QTest::addColumn<double>("consumption");
    QTest::addColumn<double>("peak_factor");
    QTest::addColumn<double>("fire_reserve");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED reservoir
    QTest::newRow("10.0, 2.0, 5.0") << 10.0 << 2.0 << 5.0 << 0x1.9000000000000p+4;
    QTest::newRow("2000.0, 1.5, 500.0") << 2000.0 << 1.5 << 500.0 << 0x1.b580000000000p+11;
    QTest::newRow("0.1, 0.7, 0.3") << 0.1 << 0.7 << 0.3 << 0x1.7ae147ae147aep-2;
    // END GENERATED reservoir
}

void TestExactResults::reservoir()
{
    QFETCH(double, consumption);
    QFETCH(double, peak_factor);
    QFETCH(double, fire_reserve);
    QFETCH(double, expected);
    VERIFY_EXACT(reservoir_volume(consumption, peak_factor, fire_reserve), expected);
}

void TestExactResults::pump_selection_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("head");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("efficiency");
    QTest::addColumn<double>("power");
    // BEGIN GENERATED pump_selection
    QTest::newRow("36.0, 10.0, Volute") << 36.0 << 10.0 << QStringLiteral("Volute") << 0x1.999999999999ap-1 << 0x1.39eb851eb851fp+0;
    QTest::newRow("36.0, 10.0, Centrifuge") << 36.0 << 10.0 << QStringLiteral("Centrifuge") << 0x1.8000000000000p-1 << 0x1.4ed916872b022p+0;
    QTest::newRow("36.0, 10.0, Multistage") << 36.0 << 10.0 << QStringLiteral("Multistage") << 0x1.6666666666666p-1 << 0x1.66c405d9f7392p+0;
    QTest::newRow("117.2, 900.6, Centrifuge") << 117.2 << 900.6 << QStringLiteral("Centrifuge") << 0x1.8000000000000p-1 << 0x1.7f7fdef8487bbp+8;
    // END GENERATED pump_selection
}

void TestExactResults::pump_selection()
{
    QFETCH(double, flow);
    QFETCH(double, head);
    QFETCH(QString, type);
    QFETCH(double, efficiency);
    QFETCH(double, power);
    const PumpSelection selection = velmora::calc::pump_selection(flow, head, type.toStdString());
    QCOMPARE(QString::fromStdString(selection.type), type);
    VERIFY_EXACT(selection.efficiency, efficiency);
    VERIFY_EXACT(selection.power, power);
    VERIFY_EXACT(selection.flow, flow);
    VERIFY_EXACT(selection.head, head);
}

void TestExactResults::pollutant_load_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("concentration");
    QTest::addColumn<double>("expected");
    // BEGIN GENERATED pollutant
    QTest::newRow("100.0, 200.0") << 100.0 << 200.0 << 0x1.4000000000000p+4;
    QTest::newRow("100.0, 5.0") << 100.0 << 5.0 << 0x1.0000000000000p-1;
    QTest::newRow("5.36, 4.202") << 5.36 << 4.202 << 0x1.7103227449281p-6;
    QTest::newRow("15.63, 25.47") << 15.63 << 25.47 << 0x1.97a68108a91bep-2;
    // END GENERATED pollutant
}

void TestExactResults::pollutant_load()
{
    QFETCH(double, flow);
    QFETCH(double, concentration);
    QFETCH(double, expected);
    const NamedValues loads = velmora::calc::pollutant_load(flow, {{"BOD", concentration}, {"TSS", 1.0}});
    QCOMPARE(loads.size(), std::size_t(2));
    QCOMPARE(loads[0].first, std::string("BOD"));
    VERIFY_EXACT(loads[0].second, expected);
    VERIFY_EXACT(loads[1].second, flow * 1.0 / 1000.0);
}

void TestExactResults::treatment_plant_data()
{
    QTest::addColumn<double>("pop_equiv");
    QTest::addColumn<double>("bod_load");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<double>("reactor");
    QTest::addColumn<double>("filter");
    // BEGIN GENERATED treatment
    QTest::newRow("100.0, 60.0, Boues activées") << 100.0 << 60.0 << QStringLiteral("Boues activées") << 0x1.e000000000000p+3 << 0x1.8000000000000p+1 << 0x1.8000000000000p+0;
    QTest::newRow("100.0, 60.0, Filtres biologiques") << 100.0 << 60.0 << QStringLiteral("Filtres biologiques") << 0x1.8000000000000p+3 << 0x0.0p+0 << 0x1.e000000000000p+4;
    QTest::newRow("100.0, 60.0, Lagoons") << 100.0 << 60.0 << QStringLiteral("Lagoons") << 0x1.2000000000000p+4 << 0x1.6800000000000p+7 << 0x0.0p+0;
    QTest::newRow("10000.0, 60.0, Boues activées") << 10000.0 << 60.0 << QStringLiteral("Boues activées") << 0x1.7700000000000p+10 << 0x1.2c00000000000p+8 << 0x1.2c00000000000p+7;
    QTest::newRow("32.75, 80.79, Boues activées") << 32.75 << 80.79 << QStringLiteral("Boues activées") << 0x1.3a66666666666p+2 << 0x1.52abf3387160ap+0 << 0x1.f70a3d70a3d70p-2;
    QTest::newRow("54.26, 3.948, Boues activées") << 54.26 << 3.948 << QStringLiteral("Boues activées") << 0x1.0472b020c49bap+3 << 0x1.b6b82dae64010p-4 << 0x1.a0b780346dc5dp-1;
    QTest::newRow("666.5, 282.4, Boues activées") << 666.5 << 282.4 << QStringLiteral("Boues activées") << 0x1.8fe6666666666p+6 << 0x1.78706f6944673p+6 << 0x1.3feb851eb851ep+3;
    QTest::newRow("666.5, 282.4, Filtres biologiques") << 666.5 << 282.4 << QStringLiteral("Filtres biologiques") << 0x1.3feb851eb851fp+6 << 0x0.0p+0 << 0x1.d68c8b439580fp+9;
    // END GENERATED treatment
}

void TestExactResults::treatment_plant()
{
    QFETCH(double, pop_equiv);
    QFETCH(double, bod_load);
    QFETCH(QString, type);
    QFETCH(double, capacity);
    QFETCH(double, reactor);
    QFETCH(double, filter);
    const TreatmentSizing sizing = treatment_plant_sizing(pop_equiv, bod_load, type.toStdString());
    VERIFY_EXACT(sizing.capacity, capacity);
    VERIFY_EXACT(sizing.reactor_volume, reactor);
    VERIFY_EXACT(sizing.filter_area, filter);
}

void TestExactResults::water_balance_data()
{
    QTest::addColumn<double>("inflow");
    QTest::addColumn<double>("consumption");
    QTest::addColumn<double>("evaporation");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<double>("outflows");
    QTest::addColumn<double>("net");
    // BEGIN GENERATED balance
    QTest::newRow("100.0, 80.0, 5.0, 2.0") << 100.0 << 80.0 << 5.0 << 2.0 << 0x1.5c00000000000p+6 << 0x1.a000000000000p+3;
    QTest::newRow("0.3, 0.1, 0.1, 0.1") << 0.3 << 0.1 << 0.1 << 0.1 << 0x1.3333333333334p-2 << -0x1.0000000000000p-54;
    QTest::newRow("547.7, 26.14, 6.44, 8.778") << 547.7 << 26.14 << 6.44 << 8.778 << 0x1.4add2f1a9fbe7p+5 << 0x1.fa578d4fdf3b7p+8;
    // END GENERATED balance
}

void TestExactResults::water_balance()
{
    QFETCH(double, inflow);
    QFETCH(double, consumption);
    QFETCH(double, evaporation);
    QFETCH(double, leakage);
    QFETCH(double, outflows);
    QFETCH(double, net);
    const WaterBalance balance = velmora::calc::water_balance(inflow, consumption, evaporation, leakage);
    VERIFY_EXACT(balance.inflow, inflow);
    VERIFY_EXACT(balance.outflows, outflows);
    VERIFY_EXACT(balance.net_balance, net);
}

void TestExactResults::page_text_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    // BEGIN GENERATED diameter_page
    QTest::newRow("flow_rate_input=100.0;slope_input=0.01;roughness_input=0.012") << 0 << 0 << QStringLiteral("Diamètre recommandé: 208.5 mm");
    QTest::newRow("flow_rate_input=1.208e+39;slope_input=0.0993;roughness_input=0.03422") << 0 << 0 << QStringLiteral("Diamètre recommandé: 16163803056766864.0 mm");
    QTest::newRow("flow_rate_input=9.328e+39;slope_input=0.007309;roughness_input=0.8868") << 0 << 0 << QStringLiteral("Diamètre recommandé: 192297393398500160.0 mm");
    // END GENERATED diameter_page
    // BEGIN GENERATED head_loss_page
    QTest::newRow("hl_diameter_input=200.0;hl_length_input=100.0;hl_flow_input=50.0;hl_roughness_input=0.0015") << 0 << 1 << QStringLiteral("Pertes de charge: 0.92 m");
    QTest::newRow("hl_diameter_input=58.39;hl_length_input=2384000000000000.0;hl_flow_input=61.02;hl_roughness_input=0.000639") << 0 << 1 << QStringLiteral("Pertes de charge: 12305664584458978.00 m");
    QTest::newRow("hl_diameter_input=90.76;hl_length_input=900900000000000.0;hl_flow_input=348.3;hl_roughness_input=0.0007242") << 0 << 1 << QStringLiteral("Pertes de charge: 14000130671761566.00 m");
    QTest::newRow("hl_diameter_input=58.62;hl_length_input=9.909e+16;hl_flow_input=3.858;hl_roughness_input=0.6637") << 0 << 1 << QStringLiteral("Pertes de charge: 7127020340125500.00 m");
    // END GENERATED head_loss_page
    // BEGIN GENERATED velocity_page
    QTest::newRow("vel_diameter_input=200.0;vel_slope_input=0.005;vel_roughness_input=0.012") << 0 << 2 << QStringLiteral("Vitesse d'écoulement: 0.80 m/s");
    QTest::newRow("vel_diameter_input=508.5;vel_slope_input=0.4038;vel_roughness_input=5.572e-16") << 0 << 2 << QStringLiteral("Vitesse d'écoulement: 288331899791872.56 m/s");
    // END GENERATED velocity_page
    // BEGIN GENERATED retention_page
    QTest::newRow("basin_area_input=10000.0;runoff_coeff_input=0.8;rainfall_depth_input=50.0") << 1 << 1 << QStringLiteral("Volume de rétention: 400.0 m³");
    QTest::newRow("basin_area_input=1.352e+17;runoff_coeff_input=0.09281;rainfall_depth_input=92.96") << 1 << 1 << QStringLiteral("Volume de rétention: 1166453899519999.8 m³");
    // END GENERATED retention_page
    // BEGIN GENERATED peak_page
    QTest::newRow("peak_area_input=5000.0;peak_coeff_input=0.6;peak_intensity_input=120.0") << 1 << 2 << QStringLiteral("Débit de pointe: 0.10 m³/s");
    QTest::newRow("peak_area_input=6.79e+20;peak_coeff_input=0.1506;peak_intensity_input=530.2") << 1 << 2 << QStringLiteral("Débit de pointe: 15060242633333334.00 m³/s");
    QTest::newRow("peak_area_input=4.221e+19;peak_coeff_input=0.08177;peak_intensity_input=762.5") << 1 << 2 << QStringLiteral("Débit de pointe: 731049353124999.88 m³/s");
    QTest::newRow("peak_area_input=2.584e+20;peak_coeff_input=0.9405;peak_intensity_input=97.43") << 1 << 2 << QStringLiteral("Débit de pointe: 6577207010000001.00 m³/s");
    // END GENERATED peak_page
    // BEGIN GENERATED power_page
    QTest::newRow("power_flow_input=50.0;power_head_input=25.0;efficiency_input=0.75") << 2 << 3 << QStringLiteral("Puissance requise: 4.5 kW");
    QTest::newRow("power_flow_input=4.771596632488316e+17;power_head_input=846.3;efficiency_input=0.7535") << 2 << 3 << QStringLiteral("Puissance requise: 1460398284930855936.0 kW");
    // END GENERATED power_page
}

// The pages' own arithmetic (unit conversions, the diameter in millimetres)
// seen where it shows: in the result text, at magnitudes where a double's last
// bits reach the decimals shown. Each row's tag is what to type on the page of
// that row: "field=text;field=text".
void TestExactResults::page_text()
{
    QFETCH(int, domain);
    QFETCH(int, page);
    QFETCH(QString, expected);
    velmora::Velmora window;
    QWidget* p = velmora::test::open_page(window, domain, page);
    velmora::test::fill(p, QString::fromUtf8(QTest::currentDataTag()));
    QTest::mouseClick(p->findChild<QPushButton*>(), Qt::LeftButton);
    auto* label = qobject_cast<QLabel*>(velmora::test::result_widget(p));
    QVERIFY(label);
    QCOMPARE(label->text(), expected);
}

void TestExactResults::pump_curve_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("head");
    QTest::addColumn<QList<double>>("points"); // x, y of the five curve points, then the design point
    // BEGIN GENERATED pump_curve
    QTest::newRow("100.0, 30.0") << 100.0 << 30.0 << QList<double>({0x1.9000000000000p+5, 0x1.3800000000000p+5, 0x1.2c00000000000p+6, 0x1.0800000000000p+5, 0x1.9000000000000p+6, 0x1.e000000000000p+4, 0x1.f400000000000p+6, 0x1.8000000000000p+4, 0x1.2c00000000000p+7, 0x1.2000000000000p+4, 0x1.9000000000000p+6, 0x1.e000000000000p+4});
    QTest::newRow("210.1, 94.07") << 210.1 << 94.07 << QList<double>({0x1.a433333333333p+6, 0x1.e929fbe76c8b4p+6, 0x1.3b26666666666p+7, 0x1.9de872b020c4ap+6, 0x1.a433333333333p+7, 0x1.7847ae147ae14p+6, 0x1.06a0000000000p+8, 0x1.2d0624dd2f1aap+6, 0x1.3b26666666666p+8, 0x1.c389374bc6a7ep+5, 0x1.a433333333333p+7, 0x1.7847ae147ae14p+6});
    QTest::newRow("1.6, 0.5067") << 1.6 << 0.5067 << QList<double>({0x1.999999999999ap-1, 0x1.51426fe718a88p-1, 0x1.3333333333334p+0, 0x1.1d5f99c38b04cp-1, 0x1.999999999999ap+0, 0x1.036e2eb1c432dp-1, 0x1.0000000000000p+1, 0x1.9f16b11c6d1e2p-2, 0x1.3333333333334p+1, 0x1.375104d551d69p-2, 0x1.999999999999ap+0, 0x1.036e2eb1c432dp-1});
    QTest::newRow("86.65, 0.05565") << 86.65 << 0.05565 << QList<double>({0x1.5a9999999999ap+5, 0x1.28533b1077469p-4, 0x1.03f3333333334p+6, 0x1.f57928e0c9d9ep-5, 0x1.5a9999999999ap+6, 0x1.c7e28240b7803p-5, 0x1.b140000000000p+6, 0x1.6cb5350092cd0p-5, 0x1.03f3333333334p+7, 0x1.1187e7c06e19bp-5, 0x1.5a9999999999ap+6, 0x1.c7e28240b7803p-5});
    // END GENERATED pump_curve
}

// The characteristic curve's points, read back exactly from the chart's data.
void TestExactResults::pump_curve()
{
    QFETCH(double, flow);
    QFETCH(double, head);
    QFETCH(QList<double>, points);
    velmora::gui::PumpingStationsTab tab;
    tab.generate_pump_curve(flow, head);
    QStringList rows = tab.pump_canvas->data_text().split(u'\n', Qt::SkipEmptyParts);
    rows.removeFirst(); // the header
    QList<double> drawn;
    for (const QString& row : rows) {
        const QStringList cells = row.split(u'\t');
        QCOMPARE(cells.size(), 3);
        for (int c = 1; c < 3; ++c) {
            bool ok = false;
            drawn << cells[c].toDouble(&ok); // exact: the text is the shortest that reads back
            QVERIFY(ok);
        }
    }
    QCOMPARE(drawn.size(), points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        VERIFY_EXACT(drawn[i], points[i]);
}

QTEST_MAIN(TestExactResults)
#include "tst_exact_results.moc"
