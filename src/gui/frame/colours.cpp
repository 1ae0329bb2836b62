#include "gui/frame/colours.h"

#include <algorithm>
#include <cmath>

namespace velmora::gui {

namespace {

double linear(float channel)
{
    const double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor blend(const QColor& from, const QColor& to, double amount)
{
    const auto mix = [amount](float a, float b) { return float(a + (b - a) * amount); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

} // namespace

double relative_luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor with_contrast(const QColor& colour, const QColor& background, double ratio)
{
    const QColor opaque = QColor::fromRgbF(colour.redF(), colour.greenF(), colour.blueF());
    if (contrast_ratio(opaque, background) >= ratio)
        return opaque;
    const QColor target = relative_luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // Twenty steps reach black or white, which reach 4.5:1 on any background
    // the other way round of 0.18.
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = blend(opaque, target, step / 20.0);
        if (contrast_ratio(candidate, background) >= ratio)
            return candidate;
    }
    return target;
}

QColor remark_colour(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor amber = relative_luminance(window) > 0.18 ? QColor(160, 90, 0) : QColor(255, 200, 110);
    return with_contrast(amber, window, 4.5);
}

QColor placeholder_colour(const QPalette& palette, const QColor& background)
{
    const QColor ink = palette.color(QPalette::PlaceholderText);
    return with_contrast(blend(background, ink, ink.alphaF()), background, 4.5);
}

} // namespace velmora::gui
