#pragma once

#include <numbers>
#include <string>

// Circular pipes flowing full: Manning velocity, Swamee–Jain friction factor,
// design diameter and Darcy–Weisbach head loss. SI units throughout.
// Faults of the arithmetic are raised as ArithmeticFault (checked_math.h).
namespace velmora::calc {

// The network pages keep the engineers' customary 3.14159 for π.
inline constexpr double kPagePi = 3.14159;

// Mean velocity (m/s) by Manning for a full circular pipe.
double manning_velocity(double diameter, double slope, double roughness);

// Darcy friction factor by the explicit Swamee–Jain approximation of Colebrook.
double colebrook_friction_factor(double reynolds, double roughness_ratio);

// Design diameter (m). "Manning" uses the Manning formula; any other method gives
// the diameter at which the mean velocity is 1 m/s.
double calculate_pipe_diameter(double flow_rate, double slope, double roughness,
                               const std::string& method = "Manning");

// The Manning diameter with a chosen value of π (the pages use kPagePi).
double manning_pipe_diameter(double flow_rate, double slope, double roughness,
                             double pi = std::numbers::pi);

// Friction head loss (m) by Darcy–Weisbach; roughness is the absolute roughness (m).
double darcy_weisbach_head_loss(double diameter, double length, double flow_rate,
                                double roughness);

// The same with a chosen value of π (the pages use kPagePi).
double darcy_weisbach_head_loss(double diameter, double length, double flow_rate,
                                double roughness, double pi);

} // namespace velmora::calc
