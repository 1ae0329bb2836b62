#include "part_full.h"

#include <cmath>
#include <numbers>

namespace velmora::calc {

namespace {

double angle(double filling)
{
    return 2 * std::acos(1 - 2 * filling);
}

// The filling of the largest flow, by golden-section search over the upper
// half, where the flow ratio has its one maximum.
double search_max_flow_filling()
{
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double lo = 0.5;
    double hi = 1.0;
    for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
        const double a = hi - ratio * (hi - lo);
        const double b = lo + ratio * (hi - lo);
        if (part_full_flow_ratio(a) < part_full_flow_ratio(b))
            lo = a;
        else
            hi = b;
    }
    return (lo + hi) / 2;
}

} // namespace

double part_full_velocity_ratio(double filling)
{
    if (filling <= 0)
        return 0;
    if (filling >= 1)
        return 1;
    const double theta = angle(filling);
    return std::pow((theta - std::sin(theta)) / theta, 2.0 / 3.0);
}

double part_full_flow_ratio(double filling)
{
    if (filling <= 0)
        return 0;
    if (filling >= 1)
        return 1;
    const double theta = angle(filling);
    return (theta - std::sin(theta)) / (2 * std::numbers::pi) * part_full_velocity_ratio(filling);
}

double max_flow_filling()
{
    static const double filling = search_max_flow_filling();
    return filling;
}

double max_flow_ratio()
{
    return part_full_flow_ratio(max_flow_filling());
}

std::optional<double> filling_for_flow(double flow_ratio)
{
    if (!std::isfinite(flow_ratio) || flow_ratio < 0 || flow_ratio > max_flow_ratio())
        return std::nullopt;
    if (flow_ratio == 0)
        return 0.0;
    // The flow ratio grows with the filling up to its maximum: Newton's
    // method on θ, kept inside a bracket that bisection narrows whenever a
    // step would leave it (a few steps where bisection alone takes fifty: a
    // series of diameters asks this thousands of times).
    double lo = 0;
    double hi = max_flow_filling();
    double y = 0.5 * (lo + hi);
    for (int i = 0; i < 200; ++i) {
        const double theta = angle(y);
        const double sine = std::sin(theta);
        const double area = (theta - sine) / (2 * std::numbers::pi); // A/Aps
        const double radius = (theta - sine) / theta;                // R/Rps
        const double power = std::cbrt(radius * radius);             // (R/Rps)^(2/3)
        const double excess = area * power - flow_ratio;
        if (excess < 0)
            lo = y;
        else
            hi = y;
        // dQ/dy = (dA·r^(2/3) + A·(2/3)·r^(−1/3)·dr)·dθ/dy
        const double cosine = std::cos(theta);
        const double d_area = (1 - cosine) / (2 * std::numbers::pi);
        const double d_radius = (sine - theta * cosine) / (theta * theta);
        const double d_theta = 2 / std::sqrt(y * (1 - y));
        const double slope = (d_area * power + area * (2.0 / 3.0) * d_radius / std::cbrt(radius)) * d_theta;
        double next = y - excess / slope;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::abs(next - y) <= 1e-16 || hi - lo <= 1e-15)
            return next;
        y = next;
    }
    return y;
}

} // namespace velmora::calc
