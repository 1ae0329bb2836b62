#include "chart_panel.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::gui {

namespace {

constexpr double kTargetTicks = 6; // tick steps across a range, roughly
constexpr double kMaxTicks = 12;
// Short tick labels: the default fixed-point format writes 309 digits at 1e308.
const QString kTickFormat = QStringLiteral("%.4g");

bool finite_point(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Grows [lo, hi] by the running extent of v when v is finite.
void extend(double v, double& lo, double& hi)
{
    if (!std::isfinite(v))
        return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

QValueAxis* make_value_axis(const QString& title, const AxisRange& range, bool grid)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(kTickFormat);
    axis->setRange(range.min, range.max);
    if (range.tick_interval > 0) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(range.tick_anchor);
        axis->setTickInterval(range.tick_interval);
    } else {
        axis->setTickType(QValueAxis::TicksFixed);
        axis->setTickCount(5);
    }
    axis->setGridLineVisible(grid);
    axis->setMinorGridLineVisible(false);
    return axis;
}

} // namespace

std::optional<AxisRange> axis_range(double lo, double hi, bool from_zero)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi)
        return std::nullopt;
    const double magnitude = std::max(std::abs(lo), std::abs(hi));
    double span = hi - lo;
    if (!std::isfinite(span))
        return std::nullopt;
    // Qt Charts ignores range changes it deems fuzzily equal (relative 1e-12, or
    // absolute 1e-12 next to zero), so such spans count as coinciding values.
    if (span <= std::max(magnitude * 1e-12, 1e-10)) {
        // Coinciding values: open a window around them.
        const double centre = lo / 2 + hi / 2;
        const double pad = std::max(std::abs(centre) * 0.1, 1.0);
        lo = (from_zero && centre == 0) ? 0.0 : centre - pad;
        hi = centre + pad;
    } else {
        const double margin = span * 0.05;
        if (!(from_zero && lo == 0))
            lo -= margin;
        if (!(from_zero && hi == 0))
            hi += margin;
    }
    span = hi - lo;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(span) || !(span > 0))
        return std::nullopt;

    const double raw_step = span / kTargetTicks;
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
        && anchor >= lo && anchor <= hi && anchor + step != anchor && span / step <= kMaxTicks;
    return AxisRange{lo, hi, readable ? anchor : lo, readable ? step : 0.0};
}

ChartPanel::ChartPanel(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->setVisible(false);
}

QSize ChartPanel::sizeHint() const
{
    return {500, 400}; // 5 × 4 inches at 100 dots per inch
}

void ChartPanel::clear_figure(const ChartLabels& labels)
{
    QChart* figure = chart();
    figure->removeAllSeries();
    const auto axes = figure->axes();
    for (QAbstractAxis* axis : axes) {
        figure->removeAxis(axis);
        delete axis;
    }
    figure->setTitle(labels.title);
    figure->legend()->setVisible(labels.legend);
}

void ChartPanel::finish_figure()
{
    viewport()->update();
}

void ChartPanel::draw_lines(const ChartLabels& labels, const std::vector<LineSpec>& lines)
{
    clear_figure(labels);

    constexpr double inf = std::numeric_limits<double>::infinity();
    double x_lo = inf, x_hi = -inf, y_lo = inf, y_hi = -inf;
    for (const LineSpec& line : lines) {
        for (const QPointF& p : line.points) {
            if (!finite_point(p))
                continue;
            extend(p.x(), x_lo, x_hi);
            extend(p.y(), y_lo, y_hi);
        }
    }
    const auto x_range = axis_range(x_lo, x_hi);
    const auto y_range = axis_range(y_lo, y_hi);
    if (!x_range || !y_range) {
        finish_figure();
        return;
    }

    QChart* figure = chart();
    auto* x_axis = make_value_axis(labels.x_title, *x_range, labels.grid);
    auto* y_axis = make_value_axis(labels.y_title, *y_range, labels.grid);
    figure->addAxis(x_axis, Qt::AlignBottom);
    figure->addAxis(y_axis, Qt::AlignLeft);

    for (const LineSpec& line : lines) {
        QXYSeries* series = nullptr;
        if (line.marker_size > 0) {
            auto* scatter = new QScatterSeries;
            scatter->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            scatter->setMarkerSize(line.marker_size);
            scatter->setColor(line.color);
            scatter->setBorderColor(line.color);
            series = scatter;
        } else {
            series = new QLineSeries;
            QPen pen = series->pen();
            pen.setColor(line.color);
            pen.setStyle(Qt::SolidLine);
            if (line.width > 0)
                pen.setWidthF(line.width);
            series->setPen(pen);
        }
        series->setName(line.name);
        QList<QPointF> finite;
        finite.reserve(line.points.size());
        std::copy_if(line.points.begin(), line.points.end(), std::back_inserter(finite),
                     finite_point);
        series->append(finite);
        figure->addSeries(series);
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }
    finish_figure();
}

void ChartPanel::draw_bars(const ChartLabels& labels, const std::vector<BarSpec>& bars)
{
    clear_figure(labels);

    // Bars rise from zero, so zero belongs to the value range.
    double lo = 0, hi = 0;
    for (const BarSpec& bar : bars)
        extend(bar.value, lo, hi);
    const auto range = axis_range(lo, hi, true);
    if (!range) {
        finish_figure();
        return;
    }

    QChart* figure = chart();
    QStringList categories;
    for (const BarSpec& bar : bars)
        categories << bar.category;
    auto* x_axis = new QBarCategoryAxis;
    x_axis->append(categories);
    x_axis->setTitleText(labels.x_title);
    x_axis->setGridLineVisible(labels.grid);
    auto* y_axis = make_value_axis(labels.y_title, *range, labels.grid);
    figure->addAxis(x_axis, Qt::AlignBottom);
    figure->addAxis(y_axis, Qt::AlignLeft);

    // A bar set has one colour for all its bars: one set per category, zero
    // elsewhere, stacked, gives full-width bars each in its own colour.
    auto* series = new QStackedBarSeries;
    for (qsizetype i = 0; i < qsizetype(bars.size()); ++i) {
        auto* set = new QBarSet(bars[i].category);
        QList<qreal> values(qsizetype(bars.size()), 0.0);
        // A value that cannot be drawn leaves its category empty but in place.
        if (std::isfinite(bars[i].value))
            values[i] = bars[i].value;
        set->append(values);
        set->setColor(bars[i].color);
        set->setBorderColor(bars[i].color);
        series->append(set);
    }
    series->setBarWidth(0.8);
    figure->addSeries(series);
    series->attachAxis(x_axis);
    series->attachAxis(y_axis);
    finish_figure();
}

} // namespace velmora::gui
