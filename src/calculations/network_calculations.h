#pragma once

#include "worksheet.h"

#include <numbers>
#include <optional>
#include <string>

// Circular pipes flowing full: Manning velocity, Swamee–Jain friction factor,
// design diameter and Darcy–Weisbach head loss. SI units throughout.
// Faults of the arithmetic are raised as ArithmeticFault (checked_math.h).
// Each formula is written once, on terms of a worksheet (worksheet.h), whose
// steps it records; the functions on plain numbers compute the same bits.
namespace velmora::calc {

// The network pages keep the engineers' customary 3.14159 for π.
inline constexpr double kPagePi = 3.14159;

// Kinematic viscosity of water near 20 °C, m²/s.
inline constexpr Constant kKinematicViscosity{.symbol = "ν", .value = 1e-06};
// Twice the acceleration due to gravity, g = 9.81 m/s².
inline constexpr Constant kTwoG{.symbol = "2g", .value = 19.62};
// Manning's Q = (1/n)·(π·D²/4)·(D/4)^(2/3)·S^0.5 for a full pipe, solved for D:
// D^(8/3) = 4^(5/3)·n·Q / (π·S^0.5). The factor is the double nearest 4^(5/3).
inline constexpr Constant kFullPipeDiameterFactor{.symbol = "K", .value = 10.079368399158986};
// The exponents of Manning's formula and of the diameter it gives.
inline constexpr Fixed kTwoThirds{.text = "2/3", .value = 0.6666666666666666};
inline constexpr Fixed kThreeEighths{.text = "3/8", .value = 0.375};
// Swamee–Jain: f = 0.25 / (log10(ε/(3.7·D) + 5.74 / Re^0.9))².
struct SwameeJain {
    double numerator;
    double roughness_divisor;
    double reynolds_factor;
    double reynolds_exponent;
};
inline constexpr SwameeJain kSwameeJain{.numerator = 0.25,
                                        .roughness_divisor = 3.7,
                                        .reynolds_factor = 5.74,
                                        .reynolds_exponent = 0.9};

// Mean velocity V (m/s) by Manning for a full circular pipe: R = D/4, then V.
Term manning_velocity(const Term& diameter, const Term& slope, const Term& roughness);
double manning_velocity(double diameter, double slope, double roughness);

// Darcy friction factor f by the explicit Swamee–Jain approximation of the
// Colebrook equation: x, then f.
Term swamee_jain_friction_factor(const Term& reynolds, const Term& roughness_ratio);
// The same on plain numbers, under the name the library has always given it.
double colebrook_friction_factor(double reynolds, double roughness_ratio);

// The Manning diameter D (m) of a full pipe carrying `flow_rate`, with the
// given value of π (the pages use kPagePi).
Term manning_pipe_diameter(const Term& flow_rate, const Term& slope, const Term& roughness,
                           const Term& pi);
double manning_pipe_diameter(double flow_rate, double slope, double roughness,
                             double pi = std::numbers::pi);

// Design diameter (m). "Manning" uses the Manning formula; any other method gives
// the diameter at which the mean velocity is 1 m/s.
double calculate_pipe_diameter(double flow_rate, double slope, double roughness,
                               const std::string& method = "Manning");

// Friction head loss h (m) by Darcy–Weisbach, with the given value of π:
// A, V, Re, ε/D, then Swamee–Jain's f and h. `roughness` is the absolute
// roughness (m). No flow, no loss: a zero flow through an open pipe gives 0 m,
// with no regime and no friction factor.
struct FrictionLoss {
    Term head_loss;
    Term velocity;
    std::optional<Term> reynolds{};
    std::optional<Term> roughness_ratio{};
    std::optional<Term> friction_factor{};
};
FrictionLoss darcy_weisbach_head_loss(const Term& diameter, const Term& length, const Term& flow_rate,
                                      const Term& roughness, const Term& pi);
double darcy_weisbach_head_loss(double diameter, double length, double flow_rate,
                                double roughness, double pi = std::numbers::pi);

} // namespace velmora::calc
