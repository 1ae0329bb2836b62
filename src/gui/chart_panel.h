#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace velmora::gui {

// What a page draws. Values that are not finite never reach Qt Charts: they are
// left out here, and a figure whose data has no finite extent keeps only its title.
struct ChartLabels {
    QString title;
    QString x_title;
    QString y_title;
    bool legend = false;
    bool grid = false;
};

struct LineSpec {
    QString name;
    QList<QPointF> points;
    QColor color;
    qreal width = 0;          // 0 keeps the chart's default pen width
    qreal marker_size = 0;    // > 0: circle markers only, no line
};

struct BarSpec {
    QString category;
    double value;
    QColor color;
};

// An axis range with its tick count, chosen here because Qt Charts' own
// nice-number and dynamic tick code misbehaves on zero, huge and infinite spans.
struct AxisRange {
    double min;
    double max;
    int ticks;
};

// Extent of the finite values in [lo, hi] turned into a padded, rounded range;
// nothing when no finite range can hold them.
std::optional<AxisRange> axis_range(double lo, double hi);

// The chart panel of a page: one 5 × 4 inch figure, empty until its page draws.
// Each draw clears everything (series, axes, title) and builds the figure anew.
class ChartPanel : public QChartView {
    Q_OBJECT
public:
    explicit ChartPanel(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    void draw_lines(const ChartLabels& labels, const std::vector<LineSpec>& lines);
    void draw_bars(const ChartLabels& labels, const std::vector<BarSpec>& bars);

private:
    void clear_figure(const ChartLabels& labels);
    void finish_figure();
};

} // namespace velmora::gui
