#pragma once

#include "calculations/page_definition.h"
#include "gui/charts/chart_data.h"

#include <QChartView>
#include <QImage>
#include <QString>

#include <vector>

class QAction;

namespace velmora::gui {

// The chart panel of a page: one 5 × 4 inch figure, empty until its page draws.
// Each draw clears everything (series, axes, title) and builds the figure anew.
// Its context menu copies the figure as an image or its values as
// tab-separated text. Once drawn, its accessible name is the figure's title
// and its description tells the values in words (nameless before).
class ChartPanel : public QChartView {
    Q_OBJECT
public:
    explicit ChartPanel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // What the figure needs to show its whole axis titles and every tick
    // label: where the window is smaller, the page scrolls.
    QSize minimumSizeHint() const override;

    void draw_lines(const ChartLabels& labels, const std::vector<LineSpec>& lines);
    void draw_bars(const ChartLabels& labels, const std::vector<BarSpec>& bars);
    // The figure a page's definition describes, with the points or bars its
    // formula gave.
    void draw(const calc::Chart& chart, const calc::Outcome& outcome);

    // The plotted values: a header row, then one row per point or bar.
    QString data_text() const { return drawn_.text.table; }

    // The figure last drawn, and how many times the panel has drawn.
    const DrawnChart& drawn() const { return drawn_; }
    int draws() const { return draws_; }

    // A figure drawn again, as the panel draws it, at its size and the given
    // pixel ratio (for a calculation note): an image of it.
    static QImage render(const DrawnChart& figure, qreal pixel_ratio);

    void copy_image();
    void copy_data() const;

    // Whether a figure drawn is announced (a page's is; a series', redrawn at
    // each edit of its values, is not).
    void set_speaks(bool speaks) { speaks_ = speaks; }

    // A figure that no longer belongs to its page's form: its title in the
    // palette's placeholder colour and in italics, and its description saying
    // so, until the page draws again.
    void set_stale(bool stale);
    bool is_stale() const { return stale_; }

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clear_figure(const ChartLabels& labels);
    void finish_figure(const ChartText& text);
    void follow_palette();

    QAction* copy_image_action_;
    QAction* copy_data_action_;
    DrawnChart drawn_;
    int draws_ = 0;
    bool speaks_ = true; // a figure drawn again for a note is not announced
    bool stale_ = false;
    int category_width_ = 0; // what the bars' labels need, once drawn
    bool title_restyled_ = false; // the title's brush is not the theme's
    bool dressed_dark_ = false; // colours taken from a dark palette
};

} // namespace velmora::gui
