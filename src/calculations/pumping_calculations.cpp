#include "pumping_calculations.h"

namespace velmora::calc {

Term total_manometric_head(const Term& static_head, const Term& friction_loss, const Term& velocity_head)
{
    return static_head.sheet->let("HMT", static_head + friction_loss + velocity_head, "m");
}

double total_manometric_head(double static_head, double friction_loss, double velocity_head)
{
    Worksheet w;
    return total_manometric_head(w.input("Hs", static_head), w.input("Hf", friction_loss),
                                 w.input("Hv", velocity_head))
        .value();
}

Term pump_power(const Term& flow_rate, const Term& head, const Term& efficiency, const Term& density,
                const Term& gravity)
{
    Worksheet& w = *flow_rate.sheet;
    const Term watts = w.let("P", density * gravity * flow_rate * head / efficiency, "W");
    return w.convert(watts, watts / 1000.0, "kW");
}

double pump_power(double flow_rate, double head, double efficiency, double density, double gravity)
{
    Worksheet w;
    return pump_power(w.input("Q", flow_rate), w.input("H", head), w.input("η", efficiency),
                      w.input("ρ", density), w.input("g", gravity))
        .value();
}

Term reservoir_volume(const Term& daily_consumption, const Term& peak_factor, const Term& fire_reserve)
{
    return daily_consumption.sheet->let("V", daily_consumption * peak_factor + fire_reserve, "m³");
}

double reservoir_volume(double daily_consumption, double peak_factor, double fire_reserve)
{
    Worksheet w;
    return reservoir_volume(w.input("C", daily_consumption), w.input("Fp", peak_factor),
                            w.input("Ri", fire_reserve))
        .value();
}

PumpSelection pump_selection(double flow_required, double head_required,
                             const std::string& pump_type)
{
    double efficiency = 0.7;
    if (pump_type == "Centrifuge")
        efficiency = 0.75;
    else if (pump_type == "Volute")
        efficiency = 0.8;
    const double power = pump_power(flow_required / 3600.0, head_required, efficiency);
    return {.type = pump_type,
            .efficiency = efficiency,
            .power = power,
            .flow = flow_required,
            .head = head_required};
}

CurveTerms pump_curve(const Term& design_flow, const Term& design_head)
{
    Worksheet& w = *design_flow.sheet;
    // Q₁…Q₅ and H₁…H₅: the subscripts of the points in order.
    static constexpr std::array<const char*, kPumpCurve.size()> kIndex{
        "\u2081", "\u2082", "\u2083", "\u2084", "\u2085"};
    CurveTerms points{};
    for (std::size_t i = 0; i < kPumpCurve.size(); ++i) {
        const Term flow = w.let(std::string("Q") + kIndex[i], design_flow * kPumpCurve[i].flow, "m³/h");
        const Term head = w.let(std::string("H") + kIndex[i], design_head * kPumpCurve[i].head, "m");
        points[i] = {flow, head};
    }
    return points;
}

std::array<std::pair<double, double>, kPumpCurve.size()> pump_curve(double design_flow, double design_head)
{
    Worksheet w;
    const CurveTerms terms = pump_curve(w.input("Q", design_flow), w.input("H", design_head));
    std::array<std::pair<double, double>, kPumpCurve.size()> points{};
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {terms[i].first.value(), terms[i].second.value()};
    return points;
}

} // namespace velmora::calc
