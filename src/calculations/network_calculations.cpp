#include "network_calculations.h"

#include "checked_math.h"

namespace velmora::calc {

namespace {
constexpr double kKinematicViscosity = 1e-06; // m²/s, water
constexpr double kTwoG = 19.62;               // 2 · 9.81 m/s²
constexpr double kTwoThirds = 0.6666666666666666;
constexpr double kDiameterExponent = 0.375;
// Manning's Q = (1/n)·(π·D²/4)·(D/4)^(2/3)·S^0.5 for a full pipe, solved for D:
// D^(8/3) = 4^(5/3)·n·Q / (π·S^0.5). The factor is the double nearest 4^(5/3).
constexpr double kFullPipeDiameterFactor = 10.079368399158986;
} // namespace

double manning_velocity(double diameter, double slope, double roughness)
{
    const double hydraulic_radius = diameter / 4.0;
    return checked_div(1.0, roughness) * checked_pow(hydraulic_radius, kTwoThirds)
        * checked_pow(slope, 0.5);
}

double colebrook_friction_factor(double reynolds, double roughness_ratio)
{
    const double x = roughness_ratio / 3.7 + checked_div(5.74, checked_pow(reynolds, 0.9));
    return checked_div(0.25, checked_square(checked_log10(x)));
}

double manning_pipe_diameter(double flow_rate, double slope, double roughness, double pi)
{
    const double numerator = kFullPipeDiameterFactor * flow_rate * roughness;
    const double denominator = pi * checked_pow(slope, 0.5);
    return checked_pow(checked_div(numerator, denominator), kDiameterExponent);
}

double calculate_pipe_diameter(double flow_rate, double slope, double roughness,
                               const std::string& method)
{
    if (method == "Manning")
        return manning_pipe_diameter(flow_rate, slope, roughness);
    return checked_pow(flow_rate * 4.0 / std::numbers::pi, 0.5);
}

double darcy_weisbach_head_loss(double diameter, double length, double flow_rate,
                                double roughness, double pi)
{
    const double area = pi * checked_square(diameter / 2.0);
    const double velocity = checked_div(flow_rate, area);
    const double reynolds = velocity * diameter / kKinematicViscosity;
    const double roughness_ratio = checked_div(roughness, diameter);
    const double f = colebrook_friction_factor(reynolds, roughness_ratio);
    return f * checked_div(length, diameter) * checked_square(velocity) / kTwoG;
}

double darcy_weisbach_head_loss(double diameter, double length, double flow_rate,
                                double roughness)
{
    return darcy_weisbach_head_loss(diameter, length, flow_rate, roughness, std::numbers::pi);
}

} // namespace velmora::calc
