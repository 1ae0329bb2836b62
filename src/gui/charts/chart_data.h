#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

#include <vector>

namespace velmora::gui {

// What a page draws, declared by name (designated initializers): a part a
// figure may lack has a default, so that its declaration leaves it out.
// Values that are not finite never reach Qt Charts: they are left out, and a
// figure without any finite value keeps only its title.
struct ChartLabels {
    QString title;
    QString x_title{};
    QString y_title{};
    QString x_unit{}; // the units of the axes, said with each value
    QString y_unit{};
    bool legend = false;
    bool grid = false;
    bool x_log = false; // a logarithmic x axis, where every x is positive
    // Told by its extent (how many points, from where to where), not point by
    // point; its HTML table left empty: a series' own table holds the values.
    bool extent_only = false;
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

// Each line with its finite points only, in order: what a line chart draws.
std::vector<LineSpec> drawable_lines(const std::vector<LineSpec>& lines);

// What a drawn figure tells outside the picture, both from one reading of the
// values it shows (the finite ones), so that they never disagree.
struct ChartText {
    // For a screen reader: the title, then each series with its values and the
    // units of the axis titles, in French typography (a narrow no-break space
    // before ":" and ";", a no-break space between a number and its unit),
    // each value to six significant digits as the notes write it: 61.7 × 0.75
    // is said 46.275, not 46.275000000000006.
    QString description;
    // For a spreadsheet: a header row, then one row per point or bar, the
    // values in the shortest form that reads back exactly.
    QString table;
    // The same table in HTML, each value a number cell (office_html.h).
    QString html{};
};

// A figure as it was drawn, to draw it again (for a calculation note) or to
// tell what it showed: what the page asked for, what it told, its size.
struct DrawnChart {
    ChartLabels labels;
    std::vector<LineSpec> lines{}; // as asked, before the non-finite points go
    std::vector<BarSpec> bars{};
    ChartText text{};
    QSize size{};
};

ChartText chart_text(const ChartLabels& labels, const std::vector<LineSpec>& lines);
ChartText chart_text(const ChartLabels& labels, const std::vector<BarSpec>& bars);

} // namespace velmora::gui
