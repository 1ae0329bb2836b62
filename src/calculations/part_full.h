#pragma once

#include <optional>

// A circular pipe running part full, by Manning with a constant n: at the
// filling y = h/D, the wetted area A, perimeter P and hydraulic radius R of
// the circular segment against the full section's, so that the velocity and
// the flow are the full section's times
//   V/Vps = (R/Rps)^(2/3),   Q/Qps = (A/Aps)·(V/Vps),
// with θ = 2·acos(1 − 2y), A/Aps = (θ − sin θ)/(2π), R/Rps = (θ − sin θ)/θ.
// Half full, both ratios are 1; the flow is largest near h/D = 0.938 (1.076
// times the full section's), the velocity near h/D = 0.81 (1.14 times).
// The usual branch for a flow is the one below that maximum. (Textbook
// part-full tables of circular sewers, Manning at constant n.)
namespace velmora::calc {

// The filling at which the flow is largest, and that flow against the full
// section's.
double max_flow_filling();
double max_flow_ratio();

// Q/Qps and V/Vps at the filling y (0 ≤ y ≤ 1).
double part_full_flow_ratio(double filling);
double part_full_velocity_ratio(double filling);

// The filling below max_flow_filling() at which the pipe carries
// `flow_ratio` times its full-section flow; none when no filling does (a
// ratio above max_flow_ratio(), a negative or not finite one).
std::optional<double> filling_for_flow(double flow_ratio);

} // namespace velmora::calc
