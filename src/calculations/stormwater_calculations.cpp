#include "stormwater_calculations.h"

namespace velmora::calc {

Term rainfall_intensity(const Term& duration, const Term& return_period, const std::string& method)
{
    Worksheet& w = *duration.sheet;
    if (method == "rational")
        return w.let("i", w.constant(kRationalNumerator) / (duration + w.constant(kRationalOffset)), "mm/h");
    if (method == "montana")
        return w.let("i", kMontanaFactor * pow(return_period, kOneHalf) / pow(duration, kOneHalf), "mm/h");
    return w.number(0.0);
}

double rainfall_intensity(double duration, double return_period, const std::string& method)
{
    Worksheet w;
    return rainfall_intensity(w.input("t", duration), w.input("T", return_period), method).value();
}

Term peak_flow_rational(const Term& area, const Term& runoff_coeff, const Term& rainfall_intensity)
{
    return area.sheet->let("Q", runoff_coeff * rainfall_intensity * area, "m³/s");
}

double peak_flow_rational(double area, double runoff_coeff, double rainfall_intensity)
{
    Worksheet w;
    return peak_flow_rational(w.input("A", area), w.input("C", runoff_coeff), w.input("i", rainfall_intensity))
        .value();
}

double retention_basin_volume(double basin_area, double runoff_coeff, double rainfall_depth,
                              double retention_efficiency)
{
    return basin_area * runoff_coeff * (rainfall_depth / 1000.0) * retention_efficiency;
}

Term runoff_volume(const Term& basin_area, const Term& runoff_coeff, const Term& rainfall_depth_m)
{
    return basin_area.sheet->let("V", basin_area * runoff_coeff * rainfall_depth_m, "m³");
}

double runoff_volume(double basin_area, double runoff_coeff, double rainfall_depth_m)
{
    Worksheet w;
    return runoff_volume(w.input("A", basin_area), w.input("C", runoff_coeff), w.input("h", rainfall_depth_m))
        .value();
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
