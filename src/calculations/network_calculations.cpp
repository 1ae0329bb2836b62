#include "network_calculations.h"

#include <cmath>

namespace velmora::calc {

Term manning_velocity(const Term& diameter, const Term& slope, const Term& roughness)
{
    Worksheet& w = *diameter.sheet;
    const Term R = w.let("R", diameter / 4.0, "m"); // hydraulic radius of the full section
    return w.let("V", 1.0 / roughness * pow(R, kTwoThirds) * pow(slope, kOneHalf), "m/s");
}

double manning_velocity(double diameter, double slope, double roughness)
{
    Worksheet w;
    return manning_velocity(w.input("D", diameter), w.input("S", slope), w.input("n", roughness)).value();
}

Term swamee_jain_friction_factor(const Term& reynolds, const Term& roughness_ratio)
{
    Worksheet& w = *reynolds.sheet;
    const Term x = w.let("x", roughness_ratio / kSwameeJain.roughness_divisor
                                  + kSwameeJain.reynolds_factor / pow(reynolds, kSwameeJain.reynolds_exponent));
    return w.let("f", kSwameeJain.numerator / square(log10(x)));
}

double colebrook_friction_factor(double reynolds, double roughness_ratio)
{
    Worksheet w;
    return swamee_jain_friction_factor(w.input("Re", reynolds), w.input("ε/D", roughness_ratio)).value();
}

Term manning_pipe_diameter(const Term& flow_rate, const Term& slope, const Term& roughness,
                           const Term& pi)
{
    Worksheet& w = *flow_rate.sheet;
    const Term K = w.constant(kFullPipeDiameterFactor);
    return w.let("D", pow(K * flow_rate * roughness / (pi * pow(slope, kOneHalf)), kThreeEighths), "m");
}

double manning_pipe_diameter(double flow_rate, double slope, double roughness, double pi)
{
    Worksheet w;
    return manning_pipe_diameter(w.input("Q", flow_rate), w.input("S", slope), w.input("n", roughness),
                                 w.constant({.symbol = "π", .value = pi}))
        .value();
}

double calculate_pipe_diameter(double flow_rate, double slope, double roughness,
                               const std::string& method)
{
    if (method == "Manning")
        return manning_pipe_diameter(flow_rate, slope, roughness);
    Worksheet w;
    const Term Q = w.input("Q", flow_rate);
    const Term pi = w.constant({.symbol = "π", .value = std::numbers::pi});
    return w.let("D", pow(Q * 4.0 / pi, kOneHalf), "m").value();
}

FrictionLoss darcy_weisbach_head_loss(const Term& diameter, const Term& length, const Term& flow_rate,
                                      const Term& roughness, const Term& pi)
{
    Worksheet& w = *diameter.sheet;
    const Term A = w.let("A", pi * square(diameter / 2.0), "m²");
    const Term V = w.let("V", flow_rate / A, "m/s");
    // No flow, no friction: the loss is nought, whatever the friction factor,
    // which a zero Reynolds number leaves undefined.
    if (flow_rate.value() == 0.0 && std::isfinite(A.value()))
        return {.head_loss = w.let("h", w.number(0.0), "m"), .velocity = V};
    const Term Re = w.let("Re", V * diameter / w.constant(kKinematicViscosity));
    const Term ratio = w.let("ε/D", roughness / diameter);
    const Term f = swamee_jain_friction_factor(Re, ratio);
    return {.head_loss = w.let("h", f * (length / diameter) * square(V) / w.constant(kTwoG), "m"),
            .velocity = V,
            .reynolds = Re,
            .roughness_ratio = ratio,
            .friction_factor = f};
}

double darcy_weisbach_head_loss(double diameter, double length, double flow_rate,
                                double roughness, double pi)
{
    Worksheet w;
    return darcy_weisbach_head_loss(w.input("D", diameter), w.input("L", length), w.input("Q", flow_rate),
                                    w.input("ε", roughness), w.constant({.symbol = "π", .value = pi}))
        .head_loss.value();
}

} // namespace velmora::calc
