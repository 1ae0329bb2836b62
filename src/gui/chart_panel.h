#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class QAction;

namespace velmora::gui {

// What a page draws. Values that are not finite never reach Qt Charts: they are
// left out here, and a figure without any finite value keeps only its title.
struct ChartLabels {
    QString title;
    QString x_title{};
    QString y_title{};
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

// The chart panel of a page: one 5 × 4 inch figure, empty until its page draws.
// Each draw clears everything (series, axes, title) and builds the figure anew.
// Its context menu copies the figure as an image or its values as
// tab-separated text; its accessible description tells the values in words.
class ChartPanel : public QChartView {
    Q_OBJECT
public:
    explicit ChartPanel(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    void draw_lines(const ChartLabels& labels, const std::vector<LineSpec>& lines);
    void draw_bars(const ChartLabels& labels, const std::vector<BarSpec>& bars);

    // The plotted values: a header row, then one row per point or bar.
    QString data_text() const { return data_text_; }

    void copy_image();
    void copy_data() const;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void clear_figure(const ChartLabels& labels);
    void finish_figure(const QString& description, const QString& table);
    void follow_palette();

    QAction* copy_image_action_;
    QAction* copy_data_action_;
    QString data_text_;
};

} // namespace velmora::gui
