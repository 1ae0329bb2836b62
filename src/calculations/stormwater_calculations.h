#pragma once

#include "worksheet.h"

#include <string>
#include <vector>

// Urban stormwater hydrology: rainfall intensity, rational-method peak flow,
// retention volume and intensity-duration-frequency series.
// Durations in minutes, return periods in years, intensities in mm/h.
// Each formula is written once, on terms of a worksheet (worksheet.h); the
// functions on plain numbers compute the same bits.
namespace velmora::calc {

// The Talbot-type formula i = a / (t + b) that the pages call "rational".
inline constexpr Constant kRationalNumerator{.symbol = "a", .value = 120.0}; // mm·min/h
inline constexpr Constant kRationalOffset{.symbol = "b", .value = 15.0};     // min
// Montana's i = 100·T^0.5 / t^0.5.
inline constexpr double kMontanaFactor = 100.0;
// The retention efficiency retention_basin_volume applies unless told otherwise.
inline constexpr double kDefaultRetentionEfficiency = 0.8;

// "rational": i = a / (t + b); "montana": i = 100 · T^0.5 / t^0.5; any other
// text (compared exactly) gives 0, with no step.
Term rainfall_intensity(const Term& duration, const Term& return_period, const std::string& method);
double rainfall_intensity(double duration, double return_period, const std::string& method = "rational");

// Qp = C · i · A, in the product of the argument units (the page passes m², m/s).
Term peak_flow_rational(const Term& area, const Term& runoff_coeff, const Term& rainfall_intensity);
double peak_flow_rational(double area, double runoff_coeff, double rainfall_intensity);

// V = A · C · (depth / 1000) · efficiency, in m³ for A in m² and depth in mm.
double retention_basin_volume(double basin_area, double runoff_coeff, double rainfall_depth,
                              double retention_efficiency = kDefaultRetentionEfficiency);

// The runoff volume the retention page shows: V = A · C · h (h in metres),
// multiplied left to right. The whole runoff, with no retention efficiency
// (unlike retention_basin_volume).
Term runoff_volume(const Term& basin_area, const Term& runoff_coeff, const Term& rainfall_depth_m);
double runoff_volume(double basin_area, double runoff_coeff, double rainfall_depth_m);

// Rational-formula intensities for each duration, in the same order.
std::vector<double> idf_curve_data(const std::vector<double>& durations, double return_period);

} // namespace velmora::calc
