#include "gui/charts/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::gui {

namespace {

constexpr double kTargetTicks = 6; // tick steps across a range, roughly
constexpr double kMaxTicks = 12;
constexpr double kLargest = std::numeric_limits<double>::max();
// Beyond this magnitude the values Qt sees are scaled down by kHugeScale, which
// leaves Qt's own arithmetic on them (spans, sums, pixel mapping) ample room.
constexpr double kHugeMagnitude = 1e300;
const double kHugeScale = std::ldexp(1.0, -32);

double capped(double v)
{
    return std::clamp(v, -kLargest, kLargest);
}

} // namespace

std::optional<AxisRange> axis_range(double lo, double hi, bool from_zero)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi)
        return std::nullopt;
    const double magnitude = std::max(std::abs(lo), std::abs(hi));
    // Half the span stays finite where the span itself overflows (-1e308 to 1e308).
    double span = hi - lo;
    double half_span = hi / 2 - lo / 2;
    // Qt Charts ignores range changes it deems fuzzily equal (relative 1e-12, or
    // absolute 1e-12 next to zero), so such spans count as coinciding values.
    if (half_span <= std::max(magnitude * 1e-12, 1e-10) / 2) {
        // Coinciding values: open a window around them.
        const double centre = lo / 2 + hi / 2;
        const double pad = std::max(std::abs(centre) * 0.1, 1.0);
        lo = (from_zero && centre == 0) ? 0.0 : centre - pad;
        hi = centre + pad;
    } else {
        const double margin = std::isfinite(span) ? span * 0.05 : half_span * 0.1;
        if (!(from_zero && lo == 0))
            lo -= margin;
        if (!(from_zero && hi == 0))
            hi += margin;
    }
    lo = capped(lo);
    hi = capped(hi);
    span = hi - lo;
    half_span = hi / 2 - lo / 2;

    const double raw_step = std::isfinite(span) ? span / kTargetTicks : half_span / (kTargetTicks / 2);
    const double decade = std::pow(10.0, std::floor(std::log10(raw_step)));
    double step = 10 * decade;
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (factor * decade >= raw_step) {
            step = factor * decade;
            break;
        }
    }
    // The anchor is the first tick inside the range, so that Qt's tick loop
    // starts next to the range and runs a dozen steps at most.
    const double anchor = std::ceil(lo / step) * step;
    const bool readable = std::isfinite(step) && step > 0 && std::isfinite(anchor)
        && anchor >= lo && anchor <= hi && anchor + step != anchor
        && half_span / step <= kMaxTicks / 2;
    const double scale = std::max(std::abs(lo), std::abs(hi)) > kHugeMagnitude ? kHugeScale : 1.0;
    return AxisRange{.min = lo,
                     .max = hi,
                     .tick_anchor = readable ? anchor : lo,
                     .tick_interval = readable ? step : 0.0,
                     .scale = scale};
}

std::vector<double> axis_ticks(const AxisRange& range)
{
    std::vector<double> ticks;
    if (range.tick_interval > 0) {
        // Stepping by addition: k · interval alone may overflow.
        double tick = range.tick_anchor;
        for (int k = 0; k <= int(kMaxTicks) + 1 && tick <= range.max; ++k) {
            ticks.push_back(tick);
            tick += range.tick_interval;
        }
    } else {
        for (int k = 0; k < 5; ++k)
            ticks.push_back(range.min / 4 * (4 - k) + range.max / 4 * k);
    }
    return ticks;
}

} // namespace velmora::gui
