#include "calculations/checked_math.h"
#include "calculations/environmental_calculations.h"
#include "calculations/network_calculations.h"
#include "calculations/pumping_calculations.h"
#include "calculations/stormwater_calculations.h"
#include "test_main.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace velmora::calc;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double round_to(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
} // namespace

class TestCalculations : public QObject {
    Q_OBJECT
private slots:
    void checked_arithmetic_faults_data();
    void checked_arithmetic_faults();
    void checked_arithmetic_propagates_ieee_data();
    void checked_arithmetic_propagates_ieee();

    void manning_velocity_values();
    void colebrook_smooth_pipe();
    void colebrook_signals_non_positive_logarithm_data();
    void colebrook_signals_non_positive_logarithm();
    void colebrook_nan_is_not_signalled();
    void pipe_diameter();
    void darcy_weisbach();
    void network_faults_data();
    void network_faults();

    void rainfall_intensity_values_data();
    void rainfall_intensity_values();
    void rainfall_intensity_faults_data();
    void rainfall_intensity_faults();
    void idf_series();
    void retention_and_peak_flow();

    void manometric_head_and_reservoir();
    void pump_power_values();
    void pump_selection_by_type_data();
    void pump_selection_by_type();

    void pollutant_loads();
    void treatment_sizing_data();
    void treatment_sizing();
    void water_balance_values();
};

void TestCalculations::checked_arithmetic_faults_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // op: 0 div, 1 pow, 2 square, 3 log10
    QTest::newRow("1 / 0") << 0 << 1.0 << 0.0;
    QTest::newRow("0 / 0") << 0 << 0.0 << 0.0;
    QTest::newRow("1 / -0") << 0 << 1.0 << -0.0;
    QTest::newRow("inf / 0") << 0 << kInf << 0.0;
    QTest::newRow("(-1)^0.5") << 1 << -1.0 << 0.5;
    QTest::newRow("(-8)^(1/3)") << 1 << -8.0 << 1.0 / 3;
    QTest::newRow("10^400 overflows") << 1 << 10.0 << 400.0;
    QTest::newRow("0^-0.9 has a pole") << 1 << 0.0 << -0.9;
    QTest::newRow("square of 1e200") << 2 << 1e200 << 0.0;
    QTest::newRow("square of -1e200") << 2 << -1e200 << 0.0;
    QTest::newRow("log10 0") << 3 << 0.0 << 0.0;
    QTest::newRow("log10 -1") << 3 << -1.0 << 0.0;
    QTest::newRow("log10 -inf") << 3 << -kInf << 0.0;
}

static double apply(int op, double a, double b)
{
    switch (op) {
    case 0: return checked_div(a, b);
    case 1: return checked_pow(a, b);
    case 2: return checked_square(a);
    default: return checked_log10(a);
    }
}

void TestCalculations::checked_arithmetic_faults()
{
    QFETCH(int, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, apply(op, a, b));
}

void TestCalculations::checked_arithmetic_propagates_ieee_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("quotient overflow is inf") << 0 << 1e308 << 1e-10 << kInf;
    QTest::newRow("nan divisor") << 0 << 1.0 << kNaN << kNaN;
    QTest::newRow("inf / inf") << 0 << kInf << kInf << kNaN;
    QTest::newRow("integer power of negative") << 1 << -2.0 << 2.0 << 4.0;
    QTest::newRow("negative zero base") << 1 << -0.0 << 0.5 << 0.0;
    QTest::newRow("inf base") << 1 << kInf << 0.5 << kInf;
    QTest::newRow("-inf base") << 1 << -kInf << 0.5 << kInf;
    QTest::newRow("nan base") << 1 << kNaN << 0.5 << kNaN;
    QTest::newRow("square of inf") << 2 << kInf << 0.0 << kInf;
    QTest::newRow("square of nan") << 2 << kNaN << 0.0 << kNaN;
    QTest::newRow("log10 inf") << 3 << kInf << 0.0 << kInf;
    QTest::newRow("log10 nan") << 3 << kNaN << 0.0 << kNaN;
    QTest::newRow("log10 subnormal") << 3 << 1e-310 << 0.0 << std::log10(1e-310);
}

void TestCalculations::checked_arithmetic_propagates_ieee()
{
    QFETCH(int, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    const double value = apply(op, a, b);
    if (std::isnan(expected))
        QVERIFY(std::isnan(value));
    else
        QCOMPARE(value, expected);
}

void TestCalculations::manning_velocity_values()
{
    QCOMPARE(round_to(manning_velocity(0.2, 0.005, 0.012), 2), 0.80);
    // (1/n) · (D/4)^(2/3) · S^0.5 with D = 4 m: R = 1, so v = √S / n.
    QCOMPARE(manning_velocity(4.0, 0.04, 0.02), 10.0);
    QCOMPARE(round_to(manning_velocity(0.2, 0.005, -0.012), 2), -0.80);
}

void TestCalculations::colebrook_smooth_pipe()
{
    QCOMPARE(round_to(colebrook_friction_factor(1e6, 0.0), 3), 0.012);
    // x = ε/3.7 + 5.74/Re^0.9; f = 0.25 / log10(x)².
    const double x = 0.001 / 3.7 + 5.74 / std::pow(1e5, 0.9);
    QCOMPARE(colebrook_friction_factor(1e5, 0.001), 0.25 / std::pow(std::log10(x), 2));
}

void TestCalculations::colebrook_signals_non_positive_logarithm_data()
{
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<double>("ratio");
    QTest::newRow("argument negative") << 1e6 << -1.0;
    QTest::newRow("argument -inf") << 1e6 << -kInf;
    QTest::newRow("argument exactly zero") << 1.0 << -5.74 * 3.7;
}

void TestCalculations::colebrook_signals_non_positive_logarithm()
{
    QFETCH(double, reynolds);
    QFETCH(double, ratio);
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, colebrook_friction_factor(reynolds, ratio));
}

void TestCalculations::colebrook_nan_is_not_signalled()
{
    QVERIFY(std::isnan(colebrook_friction_factor(1e6, kNaN)));
    QVERIFY(std::isnan(colebrook_friction_factor(kNaN, 0.0)));
}

void TestCalculations::pipe_diameter()
{
    QCOMPARE(round_to(calculate_pipe_diameter(0.1, 0.01, 0.012), 2), 0.29);
    QCOMPARE(calculate_pipe_diameter(0.1, 0.01, 0.012, "Manning"),
             calculate_pipe_diameter(0.1, 0.01, 0.012));
    // Any other method: the diameter for 1 m/s, slope and roughness unused.
    QCOMPARE(calculate_pipe_diameter(std::numbers::pi / 4, 0.01, 0.012, "Colebrook"), 1.0);
    QCOMPARE(calculate_pipe_diameter(std::numbers::pi / 4, -5.0, 0.0, "manning"), 1.0);
    // The pages' 3.14159 gives a slightly larger diameter than full π.
    QVERIFY(manning_pipe_diameter(0.1, 0.01, 0.012, kPagePi)
            > manning_pipe_diameter(0.1, 0.01, 0.012));
}

void TestCalculations::darcy_weisbach()
{
    QCOMPARE(round_to(darcy_weisbach_head_loss(0.2, 100, 0.05, 1.5e-6), 2), 0.92);
    // Follows the documented steps exactly, operation for operation.
    const double d = 0.3;
    const double length = 250;
    const double q = 0.08;
    const double eps = 1e-4;
    const double area = std::numbers::pi * ((d / 2) * (d / 2));
    const double v = q / area;
    const double f = colebrook_friction_factor(v * d / 1e-06, eps / d);
    QCOMPARE(darcy_weisbach_head_loss(d, length, q, eps), ((f * (length / d)) * (v * v)) / 19.62);
}

void TestCalculations::network_faults_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    // function: 0 velocity, 1 Manning diameter, 2 other diameter, 3 head loss
    QTest::newRow("velocity, n = 0") << 0 << 0.2 << 0.005 << 0.0 << 0.0;
    QTest::newRow("velocity, negative slope") << 0 << 0.2 << -0.005 << 0.012 << 0.0;
    QTest::newRow("velocity, negative diameter") << 0 << -0.2 << 0.005 << 0.012 << 0.0;
    QTest::newRow("diameter, zero slope") << 1 << 0.1 << 0.0 << 0.012 << 0.0;
    QTest::newRow("diameter, negative flow") << 1 << -0.1 << 0.01 << 0.012 << 0.0;
    QTest::newRow("diameter, negative n") << 1 << 0.1 << 0.01 << -0.012 << 0.0;
    QTest::newRow("diameter, negative slope") << 1 << 0.1 << -0.01 << 0.012 << 0.0;
    QTest::newRow("other diameter, negative flow") << 2 << -0.1 << 0.0 << 0.0 << 0.0;
    QTest::newRow("head loss, zero diameter") << 3 << 0.0 << 100.0 << 0.05 << 0.0;
    QTest::newRow("head loss, zero flow") << 3 << 0.2 << 100.0 << 0.0 << 0.0;
    QTest::newRow("head loss, negative flow") << 3 << 0.2 << 100.0 << -0.05 << 0.0;
    QTest::newRow("head loss, negative diameter") << 3 << -0.2 << 100.0 << 0.05 << 0.0;
    QTest::newRow("head loss, diameter squared overflows") << 3 << 1e200 << 100.0 << 0.05 << 0.0;
    QTest::newRow("head loss, velocity squared overflows") << 3 << 1e-100 << 1.0 << 1e100 << 0.0;
}

void TestCalculations::network_faults()
{
    QFETCH(int, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    auto call = [&] {
        switch (function) {
        case 0: return manning_velocity(a, b, c);
        case 1: return calculate_pipe_diameter(a, b, c);
        case 2: return calculate_pipe_diameter(a, b, c, "other");
        default: return darcy_weisbach_head_loss(a, b, c, d);
        }
    };
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, call());
}

void TestCalculations::rainfall_intensity_values_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("return_period");
    QTest::addColumn<QString>("method");
    QTest::addColumn<double>("expected");
    QTest::newRow("rational, 5 min") << 5.0 << 10.0 << "rational" << 6.0;
    QTest::newRow("rational, 45 min") << 45.0 << 10.0 << "rational" << 2.0;
    QTest::newRow("rational, 60 min") << 60.0 << 100.0 << "rational" << 1.6;
    QTest::newRow("rational ignores the return period") << 60.0 << -7.0 << "rational" << 1.6;
    QTest::newRow("montana, T 4, 25 min") << 25.0 << 4.0 << "montana" << 40.0;
    QTest::newRow("montana, T 9, 36 min") << 36.0 << 9.0 << "montana" << 50.0;
    QTest::newRow("capital Rational") << 60.0 << 100.0 << "Rational" << 0.0;
    QTest::newRow("capital Montana") << 25.0 << 4.0 << "Montana" << 0.0;
    QTest::newRow("page text") << 25.0 << 4.0 << "Méthode Rationnelle" << 0.0;
    QTest::newRow("empty method") << 25.0 << 4.0 << "" << 0.0;
    QTest::newRow("unknown method ignores a zero duration") << 0.0 << -1.0 << "talbot" << 0.0;
    QTest::newRow("rational, infinite duration") << kInf << 10.0 << "rational" << 0.0;
}

void TestCalculations::rainfall_intensity_values()
{
    QFETCH(double, duration);
    QFETCH(double, return_period);
    QFETCH(QString, method);
    QFETCH(double, expected);
    const double value = rainfall_intensity(duration, return_period, method.toStdString());
    QCOMPARE(round_to(value, 10), expected);
}

void TestCalculations::rainfall_intensity_faults_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("return_period");
    QTest::addColumn<QString>("method");
    QTest::newRow("rational, -15 min") << -15.0 << 10.0 << "rational";
    QTest::newRow("montana, 0 min") << 0.0 << 10.0 << "montana";
    QTest::newRow("montana, negative duration") << -25.0 << 4.0 << "montana";
    QTest::newRow("montana, negative return period") << 25.0 << -4.0 << "montana";
}

void TestCalculations::rainfall_intensity_faults()
{
    QFETCH(double, duration);
    QFETCH(double, return_period);
    QFETCH(QString, method);
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault,
                             rainfall_intensity(duration, return_period, method.toStdString()));
}

void TestCalculations::idf_series()
{
    const std::vector<double> intensities = idf_curve_data({5, 10, 15, 30, 60, 120}, 10);
    QCOMPARE(intensities.size(), 6u);
    const std::vector<double> expected{6.0, 4.8, 4.0, 2.67, 1.6, 0.89};
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(round_to(intensities[i], 2), expected[i]);
    QCOMPARE(intensities[3], rainfall_intensity(30, 10, "rational"));
    QVERIFY(idf_curve_data({}, 10).empty());
}

void TestCalculations::retention_and_peak_flow()
{
    QCOMPARE(retention_basin_volume(1000, 0.5, 20), 8.0);
    QCOMPARE(retention_basin_volume(1000, 0.5, 20, 1.0), 10.0);
    QCOMPARE(round_to(peak_flow_rational(5000, 0.6, 120.0 / 1000 / 3600), 2), 0.10);
    QCOMPARE(peak_flow_rational(2, 3, 5), 30.0);
    QCOMPARE(peak_flow_rational(1e200, 1e200, 1), kInf); // overflow is infinity, not a fault
}

void TestCalculations::manometric_head_and_reservoir()
{
    QCOMPARE(total_manometric_head(3, 1, 0.25), 4.25);
    QCOMPARE(total_manometric_head(20, 5, 0.5), 25.5);
    QCOMPARE(reservoir_volume(10, 2, 5), 25.0);
    QCOMPARE(reservoir_volume(2000, 1.5, 500), 3500.0);
    QVERIFY(std::isnan(total_manometric_head(kInf, -kInf, 0)));
}

void TestCalculations::pump_power_values()
{
    QCOMPARE(round_to(pump_power(50.0 / 3600, 25, 0.75), 1), 4.5);
    QCOMPARE(round_to(pump_power(0.01, 10, 0.5), 2), 1.96);
    // (((ρ · g) · Q) · H) / η / 1000, with explicit density and gravity.
    QCOMPARE(pump_power(2, 3, 0.5, 1025, 9.80665), 1025 * 9.80665 * 2 * 3 / 0.5 / 1000);
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, pump_power(0.01, 10, 0));
    QCOMPARE(pump_power(1e308, 1e308, 0.5), kInf); // overflow is infinity, not a fault
}

void TestCalculations::pump_selection_by_type_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("efficiency");
    QTest::addColumn<double>("power");
    QTest::newRow("Volute") << "Volute" << 0.8 << 1.23;
    QTest::newRow("Centrifuge") << "Centrifuge" << 0.75 << 1.31;
    QTest::newRow("Multistage") << "Multistage" << 0.7 << 1.40;
    QTest::newRow("any other text") << "volute" << 0.7 << 1.40;
}

void TestCalculations::pump_selection_by_type()
{
    QFETCH(QString, type);
    QFETCH(double, efficiency);
    QFETCH(double, power);
    const PumpSelection selection = pump_selection(36, 10, type.toStdString());
    QCOMPARE(QString::fromStdString(selection.type), type);
    QCOMPARE(selection.efficiency, efficiency);
    QCOMPARE(round_to(selection.power, 2), power);
    QCOMPARE(selection.power, pump_power(36.0 / 3600, 10, efficiency));
    QCOMPARE(selection.flow, 36.0);
    QCOMPARE(selection.head, 10.0);
}

void TestCalculations::pollutant_loads()
{
    const NamedValues loads = pollutant_load(
        100, {{"BOD", 200}, {"COD", 400}, {"TSS", 150}, {"Nitrogen", 30}, {"Phosphorus", 5}});
    const NamedValues expected{
        {"BOD", 20.0}, {"COD", 40.0}, {"TSS", 15.0}, {"Nitrogen", 3.0}, {"Phosphorus", 0.5}};
    QCOMPARE(loads.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(loads[i].first, expected[i].first);
        QCOMPARE(loads[i].second, expected[i].second);
    }
    QVERIFY(pollutant_load(100, {}).empty());
    // Names are carried through in the given order, whatever they are.
    const NamedValues reversed = pollutant_load(2, {{"z", 500}, {"a", 1}});
    QCOMPARE(reversed[0].first, std::string("z"));
    QCOMPARE(reversed[0].second, 1.0);
    QCOMPARE(reversed[1].second, 0.002);
}

void TestCalculations::treatment_sizing_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<double>("reactor");
    QTest::addColumn<double>("filter");
    QTest::newRow("activated sludge") << "Boues activées" << 15.0 << 3.0 << 1.5;
    QTest::newRow("trickling filters") << "Filtres biologiques" << 12.0 << 0.0 << 30.0;
    QTest::newRow("lagoons") << "Lagoons" << 18.0 << 180.0 << 0.0;
    QTest::newRow("unaccented text is another type") << "Boues activees" << 18.0 << 180.0 << 0.0;
}

void TestCalculations::treatment_sizing()
{
    QFETCH(QString, type);
    QFETCH(double, capacity);
    QFETCH(double, reactor);
    QFETCH(double, filter);
    const TreatmentSizing sizing = treatment_plant_sizing(100, 60, type.toStdString());
    QCOMPARE(sizing.capacity, capacity); // exact in double precision
    QCOMPARE(sizing.reactor_volume, reactor);
    QCOMPARE(sizing.filter_area, filter);
}

void TestCalculations::water_balance_values()
{
    const WaterBalance balance = water_balance(100, 80, 5, 2);
    QCOMPARE(balance.inflow, 100.0);
    QCOMPARE(balance.outflows, 87.0);
    QCOMPARE(balance.net_balance, 13.0);
    QCOMPARE(water_balance(10, 8, 3, 1).net_balance, -2.0);
    // 0.1 + 0.1 + 0.1 is just above 0.3 in double precision.
    const double net = water_balance(0.3, 0.1, 0.1, 0.1).net_balance;
    QVERIFY(net < 0 && net > -1e-15);
    QVERIFY(std::isnan(water_balance(kInf, kInf, 0, 0).net_balance));
}

VELMORA_TEST_APPLESS_MAIN(TestCalculations)
#include "tst_calculations.moc"
