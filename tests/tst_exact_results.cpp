// Every formula of the calculation library, and the pages' own, bit for bit.
// The expected values beside the inputs are hexadecimal literals written by
// tests/exact_values.py (run it from the project folder to regenerate the
// tables), which evaluates each formula independently in the order each
// page's help writes it, and picks inputs where a regrouped product or sum, or
// a division turned into a multiplication by the inverse, changes the result.
// Comparisons are exact: == on the doubles, never a tolerance.
#include "calculations/checked_math.h"
#include "calculations/environmental_calculations.h"
#include "calculations/network_calculations.h"
#include "calculations/pumping_calculations.h"
#include "calculations/stormwater_calculations.h"
#include "exact_compare.h"
#include "gui/charts/chart_panel.h"
#include "gui/pumping_stations.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QTabWidget>

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace velmora::calc;

namespace {
// For generated rows whose expected value is not finite.
[[maybe_unused]] constexpr double kInf = std::numeric_limits<double>::infinity();
[[maybe_unused]] constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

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
    QTest::newRow("7195000.0, 0.0004168") << 7195000.0 << 0.0004168 << 0x1.08b6e510d996fp-6;
    QTest::newRow("9169.0, 0.005008") << 9169.0 << 0.005008 << 0x1.3e81c392d64bbp-5;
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
    QTest::newRow("0.1, 0.01, 0.012") << 0.1 << 0.01 << 0.012 << 0x1.2de3ed4efc2b5p-2;
    QTest::newRow("0.06472, 0.002451, 0.02187") << 0.06472 << 0.002451 << 0.02187 << 0x1.a20efd4b3c6a1p-2;
    QTest::newRow("0.5103, 0.01713, 0.009997") << 0.5103 << 0.01713 << 0.009997 << 0x1.d59546934bcc6p-2;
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
    QTest::newRow("0.1, 0.01, 0.012") << 0.1 << 0.01 << 0.012 << 0x1.2de3f39347fd4p-2;
    QTest::newRow("0.001, 0.01, 0.012") << 0.001 << 0.01 << 0.012 << 0x1.ad79f7bad9ca6p-5;
    QTest::newRow("0.1569, 0.06776, 0.02714") << 0.1569 << 0.06776 << 0.02714 << 0x1.531647259afcdp-2;
    QTest::newRow("0.4083, 0.09763, 0.06632") << 0.4083 << 0.09763 << 0.06632 << 0x1.3cd2165bae71dp-1;
    QTest::newRow("0.5725, 0.0006821, 0.008048") << 0.5725 << 0.0006821 << 0.008048 << 0x1.9d99260aed2a1p-1;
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
    QTest::newRow("8.397") << 8.397 << 0x1.a287ce6c9b342p+1;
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
    QTest::newRow("8.895, 2118.0, 0.008043, 4.753e-07") << 8.895 << 2118.0 << 0.008043 << 4.753e-07 << 0x1.b648e9a8459e7p-27;
    QTest::newRow("0.02088, 2216.0, 0.008993, 0.0001534") << 0.02088 << 2216.0 << 0.008993 << 0.0001534 << 0x1.f633e2e37201dp+16;
    QTest::newRow("1.109, 9980.0, 0.02086, 3.618e-06") << 1.109 << 9980.0 << 0.02086 << 3.618e-06 << 0x1.5a292d1d74cb6p-8;
    QTest::newRow("0.8446, 911.5, 0.04883, 7.322e-05") << 0.8446 << 911.5 << 0.04883 << 7.322e-05 << 0x1.0af4949ff4534p-7;
    QTest::newRow("0.05148, 913.3, 0.7855, 0.000627") << 0.05148 << 913.3 << 0.7855 << 0.000627 << 0x1.3ee092dd92f6cp+22;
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
    QTest::newRow("0.04716, 3968.0, 0.08931, 7.607e-07") << 0.04716 << 3968.0 << 0.08931 << 7.607e-07 << 0x1.d4ce71bef4a7cp+16;
    QTest::newRow("1.2, 391.2, 0.5925, 7.176e-07") << 1.2 << 391.2 << 0.5925 << 7.176e-07 << 0x1.d60365a4a6ce4p-5;
    QTest::newRow("0.02939, 2170.0, 0.4406, 7.155e-07") << 0.02939 << 2170.0 << 0.4406 << 7.155e-07 << 0x1.d4056b7e02569p+23;
    QTest::newRow("0.0812, 773.6, 0.7453, 8.372e-05") << 0.0812 << 773.6 << 0.7453 << 8.372e-05 << 0x1.85790e3891393p+17;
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
    QTest::newRow("967.6") << 967.6 << 0x1.f439513bf989fp-4;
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

// The rational table again: each duration's intensity, now within a series.
void TestExactResults::idf_curve_data_is_the_rational_series_data()
{
    rational_intensity_data();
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
    QTest::newRow("697.6, 217.2") << 697.6 << 217.2 << 0x1.666ddcb61c751p+7;
    QTest::newRow("25.07, 8625.0") << 25.07 << 8625.0 << 0x1.590be57a43d7ap+2;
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
    QTest::newRow("623700.0, 1.517, 9.101e-07") << 623700.0 << 1.517 << 9.101e-07 << 0x1.b8e147d2ee4a2p-1;
    QTest::newRow("26.41, 0.3954, 0.0006845") << 26.41 << 0.3954 << 0.0006845 << 0x1.d471e05012c0fp-8;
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
    QTest::newRow("26630.0, 0.09492, 353.7, 8.766") << 26630.0 << 0.09492 << 353.7 << 8.766 << 0x1.e9d47f40f5d48p+12;
    QTest::newRow("448000.0, 0.01586, 736.8, 4.467") << 448000.0 << 0.01586 << 736.8 << 4.467 << 0x1.6d6605e2cb9a4p+14;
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
    QTest::newRow("390.4, 69.75, 1.107") << 390.4 << 69.75 << 1.107 << 0x1.cd41cac083127p+8;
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
    QTest::newRow("0.007654, 6.125, 0.1919") << 0.007654 << 6.125 << 0.1919 << 0x1.32c28737e7497p+1;
    QTest::newRow("0.07547, 204.0, 0.2455") << 0.07547 << 204.0 << 0.2455 << 0x1.339aa240d9ab9p+9;
    QTest::newRow("0.04439, 907.2, 0.8189") << 0.04439 << 907.2 << 0.8189 << 0x1.e26bcf43fb469p+8;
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
    QTest::newRow("30.52, 466.5, Centrifuge") << 30.52 << 466.5 << QStringLiteral("Centrifuge") << 0x1.8000000000000p-1 << 0x1.9dd6c82e019b1p+5;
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
    QTest::newRow("872.2, 5.519") << 872.2 << 5.519 << 0x1.341332e2ab5b6p+2;
    QTest::newRow("4435.0, 890.2") << 4435.0 << 890.2 << 0x1.ed812f1a9fbe7p+11;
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
    QTest::newRow("2007.0, 5.686, Boues activées") << 2007.0 << 5.686 << QStringLiteral("Boues activées") << 0x1.2d0cccccccccdp+8 << 0x1.6d2d7b634dad3p+2 << 0x1.e1ae147ae147bp+4;
    QTest::newRow("2007.0, 5.686, Filtres biologiques") << 2007.0 << 5.686 << QStringLiteral("Filtres biologiques") << 0x1.e1ae147ae147bp+7 << 0x0.0p+0 << 0x1.c878da3c21187p+5;
    QTest::newRow("45.82, 76.08, Boues activées") << 45.82 << 76.08 << QStringLiteral("Boues activées") << 0x1.b7df3b645a1cbp+2 << 0x1.be34c6b129d91p+0 << 0x1.5fe5c91d14e3cp-1;
    QTest::newRow("7670.0, 462.6, Boues activées") << 7670.0 << 462.6 << QStringLiteral("Boues activées") << 0x1.1fa0000000000p+10 << 0x1.bb848b4395810p+10 << 0x1.cc33333333333p+6;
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
    QTest::newRow("2.084, 6.591, 3.424, 8.426") << 2.084 << 6.591 << 3.424 << 8.426 << 0x1.270e560418938p+4 << -0x1.05b645a1cac09p+4;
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
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    // BEGIN GENERATED diameter_page
    QTest::newRow("flow_rate_input=100.0;slope_input=0.01;roughness_input=0.012") << QStringLiteral("Calcul de Diamètres") << QStringLiteral("Diamètre recommandé: 294.8 mm");
    QTest::newRow("flow_rate_input=1.0;slope_input=0.01;roughness_input=0.012") << QStringLiteral("Calcul de Diamètres") << QStringLiteral("Diamètre recommandé: 52.4 mm");
    QTest::newRow("flow_rate_input=10.0;slope_input=0.01;roughness_input=0.012") << QStringLiteral("Calcul de Diamètres") << QStringLiteral("Diamètre recommandé: 124.3 mm");
    QTest::newRow("flow_rate_input=4.64e+37;slope_input=0.0883;roughness_input=0.01923") << QStringLiteral("Calcul de Diamètres") << QStringLiteral("Diamètre recommandé: 5545302883947395.0 mm");
    QTest::newRow("flow_rate_input=4.503e+37;slope_input=0.072;roughness_input=0.04345") << QStringLiteral("Calcul de Diamètres") << QStringLiteral("Diamètre recommandé: 7734210441737869.0 mm");
    // END GENERATED diameter_page
    // BEGIN GENERATED head_loss_page
    QTest::newRow("hl_diameter_input=200.0;hl_length_input=100.0;hl_flow_input=50.0;hl_roughness_input=0.0015") << QStringLiteral("Pertes de Charge") << QStringLiteral("Pertes de charge: 0.92 m");
    QTest::newRow("hl_diameter_input=17.48;hl_length_input=8.098e+16;hl_flow_input=11.98;hl_roughness_input=0.07245") << QStringLiteral("Pertes de Charge") << QStringLiteral("Pertes de charge: 17010390258898429952.00 m");
    QTest::newRow("hl_diameter_input=366.2;hl_length_input=7.945e+17;hl_flow_input=964.7;hl_roughness_input=0.0005152") << QStringLiteral("Pertes de Charge") << QStringLiteral("Pertes de charge: 89407804751688224.00 m");
    QTest::newRow("hl_diameter_input=18.41;hl_length_input=6197000000000000.0;hl_flow_input=8.104;hl_roughness_input=0.6928") << QStringLiteral("Pertes de Charge") << QStringLiteral("Pertes de charge: 1002830445481250304.00 m");
    // END GENERATED head_loss_page
    // BEGIN GENERATED velocity_page
    QTest::newRow("vel_diameter_input=200.0;vel_slope_input=0.005;vel_roughness_input=0.012") << QStringLiteral("Analyse de Vitesses") << QStringLiteral("Vitesse d'écoulement: 0.80 m/s");
    QTest::newRow("vel_diameter_input=536.9;vel_slope_input=0.0009033;vel_roughness_input=5.106e-16") << QStringLiteral("Analyse de Vitesses") << QStringLiteral("Vitesse d'écoulement: 15430883877757.64 m/s");
    // END GENERATED velocity_page
    // BEGIN GENERATED retention_page
    QTest::newRow("basin_area_input=10000.0;runoff_coeff_input=0.8;rainfall_depth_input=50.0") << QStringLiteral("Bassins de Rétention") << QStringLiteral("Volume de rétention: 400.0 m³");
    QTest::newRow("basin_area_input=4.766e+17;runoff_coeff_input=0.6905;rainfall_depth_input=2.999") << QStringLiteral("Bassins de Rétention") << QStringLiteral("Volume de rétention: 986947807700000.0 m³");
    // END GENERATED retention_page
    // BEGIN GENERATED peak_page
    QTest::newRow("peak_area_input=5000.0;peak_coeff_input=0.6;peak_intensity_input=120.0") << QStringLiteral("Débits de Pointe") << QStringLiteral("Débit de pointe: 0.10 m³/s");
    QTest::newRow("peak_area_input=9.522e+20;peak_coeff_input=9.335;peak_intensity_input=81.87") << QStringLiteral("Débits de Pointe") << QStringLiteral("Débit de pointe: 202145831025000000.00 m³/s");
    QTest::newRow("peak_area_input=4.741e+21;peak_coeff_input=4.956;peak_intensity_input=113.5") << QStringLiteral("Débits de Pointe") << QStringLiteral("Débit de pointe: 740789151666666880.00 m³/s");
    // END GENERATED peak_page
    // BEGIN GENERATED power_page
    QTest::newRow("power_flow_input=50.0;power_head_input=25.0;efficiency_input=0.75") << QStringLiteral("Calcul de Puissance") << QStringLiteral("Puissance requise: 4.5 kW");
    QTest::newRow("power_flow_input=5.399941789756878e+16;power_head_input=63.11;efficiency_input=0.1058") << QStringLiteral("Calcul de Puissance") << QStringLiteral("Puissance requise: 87774446059356512.0 kW");
    // END GENERATED power_page
}

// The pages' own arithmetic (unit conversions, the diameter in millimetres)
// seen where it shows: in the result text, at magnitudes where a double's last
// bits reach the decimals shown. Each row's tag is what to type on the page
// titled in that row: "field=text;field=text".
void TestExactResults::page_text()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    velmora::Velmora window;
    QWidget* p = velmora::test::show_page(window, page);
    QVERIFY2(p, qPrintable(page));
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
    QTest::newRow("0.01935, 0.03288") << 0.01935 << 0.03288 << QList<double>({0x1.3d07c84b5dcc6p-7, 0x1.5e28aa4335090p-5, 0x1.db8bac710cb29p-7, 0x1.2849cb252ce04p-5, 0x1.3d07c84b5dcc6p-6, 0x1.0d5a5b9628cbdp-5, 0x1.8c49ba5e353f8p-6, 0x1.aef6f8f041462p-6, 0x1.db8bac710cb29p-6, 0x1.43393ab430f49p-6, 0x1.3d07c84b5dcc6p-6, 0x1.0d5a5b9628cbdp-5});
    QTest::newRow("4947.0, 0.8101") << 4947.0 << 0.8101 << QList<double>({0x1.3530000000000p+11, 0x1.0d99ed7c6fbd3p+0, 0x1.cfc8000000000p+11, 0x1.c83f91e646f16p-1, 0x1.3530000000000p+12, 0x1.9ec56d5cfaacep-1, 0x1.827c000000000p+12, 0x1.4bd1244a6223fp-1, 0x1.cfc8000000000p+12, 0x1.f1b9b66f9335dp-2, 0x1.3530000000000p+12, 0x1.9ec56d5cfaacep-1});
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

VELMORA_TEST_MAIN(TestExactResults)
#include "tst_exact_results.moc"
