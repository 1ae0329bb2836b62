#pragma once

#include <optional>
#include <vector>

namespace velmora::gui {

// An axis range with its ticks, chosen here because Qt Charts' own nice-number
// and tick code misbehaves on zero, huge and infinite spans. Ticks stand at
// tick_anchor + k · tick_interval; an interval of 0 asks for five evenly spaced
// ticks instead, where no readable step exists.
//
// Qt Charts maps a value through (value − min) / (max − min), which must stay
// finite: near the largest double it is not. There `scale` is a power of two
// (exact) by which every value is multiplied before Qt sees it, the ticks still
// being labelled with the true values; elsewhere it is 1.
struct AxisRange {
    double min;
    double max;
    double tick_anchor;
    double tick_interval;
    double scale = 1;
};

// The extent [lo, hi] of finite values with a 5 % margin, capped at the largest
// finite double, and a readable tick step (1, 2, 2.5 or 5 times a power of ten);
// nothing when there is no finite extent (lo > hi, or a bound not finite). With
// from_zero, a bound at zero gets no margin (bars rise from it).
std::optional<AxisRange> axis_range(double lo, double hi, bool from_zero = false);

// The true values of the ticks of `range`, in order, for an axis that places
// its own labels: from the anchor by the interval up to the maximum, or five
// evenly spaced where the range has no readable step.
std::vector<double> axis_ticks(const AxisRange& range);

} // namespace velmora::gui
