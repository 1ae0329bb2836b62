#include "stormwater_calculations.h"

#include "checked_math.h"

namespace velmora::calc {

double rainfall_intensity(double duration, double return_period, const std::string& method)
{
    if (method == "rational")
        return checked_div(120.0, duration + 15.0);
    if (method == "montana")
        return checked_div(100.0 * checked_pow(return_period, 0.5), checked_pow(duration, 0.5));
    return 0.0;
}

double peak_flow_rational(double area, double runoff_coeff, double rainfall_intensity)
{
    return runoff_coeff * rainfall_intensity * area;
}

double retention_basin_volume(double basin_area, double runoff_coeff, double rainfall_depth,
                              double retention_efficiency)
{
    return basin_area * runoff_coeff * (rainfall_depth / 1000.0) * retention_efficiency;
}

double runoff_volume(double basin_area, double runoff_coeff, double rainfall_depth_m)
{
    return basin_area * runoff_coeff * rainfall_depth_m;
}

std::vector<double> idf_curve_data(const std::vector<double>& durations, double return_period)
{
    std::vector<double> intensities;
    intensities.reserve(durations.size());
    for (double duration : durations)
        intensities.push_back(rainfall_intensity(duration, return_period, "rational"));
    return intensities;
}

} // namespace velmora::calc
