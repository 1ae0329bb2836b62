#pragma once

#include "worksheet.h"

#include <string>
#include <vector>

// Urban stormwater hydrology: rainfall intensity, rational-method peak flow,
// retention volume and intensity-duration-frequency series.
// Durations in minutes, return periods in years, intensities in mm/h.
// Each function can write its steps into a worksheet (worksheet.h).
namespace velmora::calc {

// The Talbot-type formula i = a / (t + b) that the pages call "rational".
inline constexpr Constant kRationalNumerator{.symbol = "a", .value = 120.0}; // mm·min/h
inline constexpr Constant kRationalOffset{.symbol = "b", .value = 15.0};     // min
// Montana's i = 100·T^0.5 / t^0.5.
inline constexpr double kMontanaFactor = 100.0;
// The retention efficiency retention_basin_volume applies unless told otherwise.
inline constexpr double kDefaultRetentionEfficiency = 0.8;

// "rational": 120 / (duration + 15); "montana": 100 · T^0.5 / duration^0.5;
// any other text (compared exactly) gives 0.
double rainfall_intensity(double duration, double return_period,
                          const std::string& method = "rational", Worksheet* sheet = nullptr);

// Qp = C · i · A, in the product of the argument units (the page passes m², m/s).
double peak_flow_rational(double area, double runoff_coeff, double rainfall_intensity,
                          Worksheet* sheet = nullptr);

// V = A · C · (depth / 1000) · efficiency, in m³ for A in m² and depth in mm.
double retention_basin_volume(double basin_area, double runoff_coeff, double rainfall_depth,
                              double retention_efficiency = kDefaultRetentionEfficiency);

// The runoff volume the retention page shows: basin_area · runoff_coeff ·
// rainfall_depth_m (depth in metres), multiplied left to right. The whole runoff,
// with no retention efficiency (unlike retention_basin_volume).
double runoff_volume(double basin_area, double runoff_coeff, double rainfall_depth_m,
                     Worksheet* sheet = nullptr);

// Rational-formula intensities for each duration, in the same order.
std::vector<double> idf_curve_data(const std::vector<double>& durations, double return_period);

} // namespace velmora::calc
