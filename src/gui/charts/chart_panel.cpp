#include "gui/charts/chart_panel.h"

#include "calculations/page_text.h"

#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_axes.h"
#include "gui/frame/colours.h"
#include "gui/help/explanation.h"
#include "gui/help/spoken_text.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetrics>
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QLegend>
#include <QMimeData>
#include <QPainter>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// Short tick labels: the default fixed-point format writes 309 digits at 1e308.
const QString kTickFormat = QStringLiteral("%.4g");

// Grows [lo, hi] by the running extent of v when v is finite.
void extend(double v, double& lo, double& hi)
{
    if (!std::isfinite(v))
        return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

QString tick_label(double value)
{
    return QString::asprintf("%.4g", value + 0.0); // + 0.0: no "-0" tick
}

// A value axis over `range`. Where Qt sees scaled values, a category axis with
// one boundary per tick puts the true values on the labels.
QValueAxis* make_value_axis(const QString& title, const AxisRange& range, bool grid)
{
    QValueAxis* axis = nullptr;
    if (range.scale == 1) {
        axis = new QValueAxis;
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
    } else {
        auto* labelled = new QCategoryAxis;
        labelled->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        const double low = range.min * range.scale;
        const double high = range.max * range.scale;
        labelled->setRange(low, high);
        // Labels stand at category ends: start below the range, so that a tick
        // at its very bottom (zero, under bars) gets its label too.
        labelled->setStartValue(low - (high - low));
        for (double tick : axis_ticks(range))
            labelled->append(tick_label(tick), tick * range.scale);
        axis = labelled;
    }
    axis->setTitleText(title);
    axis->setGridLineVisible(grid);
    axis->setMinorGridLineVisible(false);
    return axis;
}

// A logarithmic axis over [lo, hi] (both positive), widened by a twentieth
// of its ratio at each end, labelled at each power of ten.
QLogValueAxis* make_log_axis(const QString& title, double lo, double hi, bool grid)
{
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setLabelFormat(kTickFormat);
    const double margin = std::pow(hi / lo, 0.05);
    const double low = lo / margin;
    const double high = hi * margin;
    // One value alone, or a ratio that vanished in the rounding: a decade round it.
    if (!(high > low))
        axis->setRange(lo / std::sqrt(10.0), lo * std::sqrt(10.0));
    else
        axis->setRange(low, high);
    axis->setMinorTickCount(8);
    axis->setTitleText(title);
    axis->setGridLineVisible(grid);
    axis->setMinorGridLineVisible(false);
    return axis;
}

// The colours of a figure's surround and text (the series keep their own).
struct FigureColours {
    QBrush background;
    QBrush title;
    QColor legend;
    QBrush axis_labels;
    QBrush axis_title;
    QPen axis_line;
    QPen grid;
};

// Qt Charts' light theme, as it dresses a chart and a new axis.
const FigureColours& light_theme()
{
    static const FigureColours colours = [] {
        QChart scratch;
        auto* axis = new QValueAxis;
        scratch.addAxis(axis, Qt::AlignLeft);
        return FigureColours{.background = scratch.backgroundBrush(),
                             .title = scratch.titleBrush(),
                             .legend = scratch.legend()->labelColor(),
                             .axis_labels = axis->labelsBrush(),
                             .axis_title = axis->titleBrush(),
                             .axis_line = axis->linePen(),
                             .grid = axis->gridLinePen()};
    }();
    return colours;
}

// `ink` laid over `paper` at `amount` (0 to 1).
QColor blend(const QColor& ink, const QColor& paper, double amount)
{
    return QColor::fromRgbF(float(paper.redF() + (ink.redF() - paper.redF()) * amount),
                            float(paper.greenF() + (ink.greenF() - paper.greenF()) * amount),
                            float(paper.blueF() + (ink.blueF() - paper.blueF()) * amount));
}

// The plot area of a figure on a dark desktop: light, so that the series'
// colours (pure blue, red) keep their contrast, as on a light desktop (blue
// on a dark grey is 1.3:1); its grid as in the light theme.
const QColor kLightPlotArea(255, 255, 255);

// A dark desktop's figure: the text colours of its palette on its background
// around a light plot area.
FigureColours dark_figure(const QPalette& palette)
{
    const QColor paper = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    QPen line = light_theme().axis_line;
    line.setColor(blend(ink, paper, 0.6));
    const QPen grid = light_theme().grid;
    return {.background = paper,
            .title = ink,
            .legend = ink,
            .axis_labels = ink,
            .axis_title = ink,
            .axis_line = line,
            .grid = grid};
}

// What a screen reader hears of a drawn figure besides its name (its title):
// its values, in words. (Its whole description starts with its title, which
// the name says already.)
QString told_values(const DrawnChart& drawn)
{
    QString values = drawn.text.description;
    const QString title = drawn.labels.title + u'.';
    if (values.startsWith(title))
        values = values.mid(title.size()).trimmed();
    return french_typography(spoken_form(values));
}

} // namespace

ChartPanel::ChartPanel(QWidget* parent)
    : QChartView(parent),
      copy_image_action_(new QAction(u"Copier l'image"_s, this)),
      copy_data_action_(new QAction(u"Copier les données"_s, this))
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->setVisible(false);

    // Reachable with Tab, so that Ctrl+C can copy the figure from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    copy_image_action_->setShortcut(QKeySequence::Copy);
    copy_image_action_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_image_action_, &QAction::triggered, this, &ChartPanel::copy_image);
    connect(copy_data_action_, &QAction::triggered, this, &ChartPanel::copy_data);
    // Nothing to copy until the page first draws.
    copy_image_action_->setEnabled(false);
    copy_data_action_->setEnabled(false);
    addAction(copy_image_action_);
    addAction(copy_data_action_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    follow_palette();
}

// On a dark desktop (a dark palette, qt6ct's dark scheme) a white figure
// glares: its surround and text take the palette's colours instead. A light
// palette keeps Qt Charts' own light theme.
void ChartPanel::follow_palette()
{
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QChart* figure = chart();
    // A stale figure's title (set_stale), whatever the palette.
    const auto title = [this, figure](const QBrush& own) {
        figure->setTitleBrush(stale_ ? QBrush(placeholder_colour(palette(), figure->backgroundBrush().color()))
                                     : own);
    };
    // A figure and its new axes come in Qt Charts' light theme: only a figure
    // dressed dark before has anything to undo.
    if (!dark && !dressed_dark_) {
        if (stale_ || title_restyled_)
            title(light_theme().title);
        title_restyled_ = stale_;
        return;
    }
    dressed_dark_ = dark;
    const FigureColours colours = dark ? dark_figure(palette()) : light_theme();
    figure->setBackgroundBrush(colours.background);
    figure->setPlotAreaBackgroundBrush(kLightPlotArea);
    figure->setPlotAreaBackgroundVisible(dark);
    title(colours.title);
    title_restyled_ = stale_;
    figure->legend()->setLabelColor(colours.legend);
    const auto axes = figure->axes();
    for (QAbstractAxis* axis : axes) {
        axis->setLabelsBrush(colours.axis_labels);
        axis->setTitleBrush(colours.axis_title);
        axis->setLinePen(colours.axis_line);
        axis->setGridLinePen(colours.grid);
    }
}

void ChartPanel::set_stale(bool stale)
{
    if (stale == stale_)
        return;
    stale_ = stale;
    QChart* figure = chart();
    QFont font = figure->titleFont();
    font.setItalic(stale);
    figure->setTitleFont(font);
    follow_palette();
    QString description = told_values(drawn_);
    if (stale) {
        const QString why = french_typography(u"Résultat à recalculer : les données ont changé"_s);
        description = description.isEmpty() ? why : why + u".\n"_s + description;
    }
    setAccessibleDescription(description);
}

void ChartPanel::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        follow_palette();
}

// The keyboard focus shows as a ring in the palette's highlight colour, two
// pixels wide along the edge of the figure.
void ChartPanel::paintEvent(QPaintEvent* event)
{
    QChartView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    // At 3:1 against the figure's own background, whatever the palette's highlight.
    QPen pen(with_contrast(palette().color(QPalette::Highlight), chart()->backgroundBrush().color(), 3.0), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

void ChartPanel::focusInEvent(QFocusEvent* event)
{
    QChartView::focusInEvent(event);
    viewport()->update();
}

void ChartPanel::focusOutEvent(QFocusEvent* event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

QSize ChartPanel::sizeHint() const
{
    return {500, 400}; // 5 × 4 inches at 100 dots per inch
}

QSize ChartPanel::minimumSizeHint() const
{
    return {std::max(420, category_width_), 280};
}

void ChartPanel::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    // Qt Charts makes its figure's own minimum the view's minimum size, a
    // limit that layouts take before the size hint: leave it to the hint.
    if (!minimumSize().isNull())
        setMinimumSize(0, 0);
}

void ChartPanel::copy_image()
{
    // grab() renders at the screen's device pixel ratio, as the figure is seen.
    QGuiApplication::clipboard()->setImage(grab().toImage());
}

// Tab-separated text for a text editor, and the same table as HTML whose
// number cells a French spreadsheet reads as numbers.
void ChartPanel::copy_data() const
{
    auto* copied = new QMimeData;
    copied->setText(drawn_.text.table);
    copied->setHtml(u"<html><head><meta charset=\"utf-8\"></head><body>"_s + drawn_.text.html
                    + u"</body></html>"_s);
    QGuiApplication::clipboard()->setMimeData(copied);
}

QImage ChartPanel::render(const DrawnChart& figure, qreal pixel_ratio)
{
    ChartPanel panel;
    panel.speaks_ = false;
    panel.setAttribute(Qt::WA_DontShowOnScreen);
    panel.resize(figure.size.isValid() ? figure.size : panel.sizeHint());
    if (figure.lines.empty() && !figure.bars.empty())
        panel.draw_bars(figure.labels, figure.bars);
    else
        panel.draw_lines(figure.labels, figure.lines);
    QImage image(panel.size() * pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(Qt::transparent);
    panel.QWidget::render(&image);
    return image;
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

void ChartPanel::finish_figure(const ChartText& text)
{
    set_stale(false);
    follow_palette(); // the new axes too
    drawn_.text = text;
    drawn_.size = size();
    ++draws_;
    // Named with its title, as it shows it, and described by its values: named
    // after its page, the chart that opens the IDF page repeated the page's
    // title, and the balance's description its own.
    setAccessibleName(drawn_.labels.title);
    setAccessibleDescription(told_values(drawn_));
    copy_image_action_->setEnabled(true);
    copy_data_action_->setEnabled(true);
    viewport()->update();
    // A new figure is told like a new result: its title and values, in words.
    if (speaks_)
        announce(this, french_typography(spoken_form(text.description)));
}

void ChartPanel::draw_lines(const ChartLabels& labels, const std::vector<LineSpec>& lines)
{
    clear_figure(labels);
    drawn_ = {.labels = labels, .lines = lines};

    // What is drawn: the finite points of each line, in order.
    const std::vector<LineSpec> drawn = drawable_lines(lines);
    constexpr double inf = std::numeric_limits<double>::infinity();
    double x_lo = inf;
    double x_hi = -inf;
    double y_lo = inf;
    double y_hi = -inf;
    for (const LineSpec& line : drawn) {
        for (const QPointF& p : line.points) {
            extend(p.x(), x_lo, x_hi);
            extend(p.y(), y_lo, y_hi);
        }
    }
    const ChartText text = chart_text(labels, drawn);

    const auto x_range = axis_range(x_lo, x_hi);
    const auto y_range = axis_range(y_lo, y_hi);
    if (!x_range || !y_range) {
        finish_figure(text);
        return;
    }

    QChart* figure = chart();
    // Logarithmic where asked and where every value can be placed on it (at
    // the scale Qt maps, the largest doubles excepted).
    const bool x_log = labels.x_log && x_lo > 0 && x_range->scale == 1;
    QAbstractAxis* x_axis = x_log ? static_cast<QAbstractAxis*>(make_log_axis(labels.x_title, x_lo, x_hi, labels.grid))
                                  : make_value_axis(labels.x_title, *x_range, labels.grid);
    auto* y_axis = make_value_axis(labels.y_title, *y_range, labels.grid);
    figure->addAxis(x_axis, Qt::AlignBottom);
    figure->addAxis(y_axis, Qt::AlignLeft);

    for (const LineSpec& line : drawn) {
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
        }
        series->setName(line.name);
        QList<QPointF> scaled = line.points;
        for (QPointF& p : scaled)
            p = {x_log ? p.x() : p.x() * x_range->scale, p.y() * y_range->scale};
        series->append(scaled);
        figure->addSeries(series);
        if (line.marker_size <= 0) {
            // Once added, a line has the chart's own pen: its width stays
            // unless the page asks for one.
            QPen pen = series->pen();
            pen.setColor(line.color);
            pen.setStyle(Qt::SolidLine);
            if (line.width > 0)
                pen.setWidthF(line.width);
            series->setPen(pen);
        }
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }
    finish_figure(text);
}

void ChartPanel::draw(const calc::Chart& chart, const calc::Outcome& outcome)
{
    const auto text = [](std::string_view words) { return QString::fromUtf8(words.data(), qsizetype(words.size())); };
    const auto colour = [](const calc::Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    const ChartLabels labels{.title = text(chart.title),
                             .x_title = QString::fromStdString(calc::x_title(chart)),
                             .y_title = QString::fromStdString(calc::y_title(chart)),
                             .x_unit = text(chart.x_unit.symbol),
                             .y_unit = text(chart.y_unit.symbol),
                             .legend = chart.legend,
                             .grid = chart.grid};
    if (chart.bars) {
        std::vector<BarSpec> bars;
        for (std::size_t i = 0; i < chart.series.size() && i < outcome.bars.size(); ++i)
            bars.push_back({.category = text(chart.series[i].name),
                            .value = outcome.bars[i],
                            .color = colour(chart.series[i].colour)});
        draw_bars(labels, bars);
        return;
    }
    std::vector<LineSpec> lines;
    for (std::size_t i = 0; i < chart.series.size() && i < outcome.lines.size(); ++i) {
        const calc::SeriesLook& look = chart.series[i];
        QList<QPointF> points;
        for (const calc::Point& p : outcome.lines[i])
            points.append({p.x, p.y});
        lines.push_back({.name = text(look.name),
                         .points = points,
                         .color = colour(look.colour),
                         .width = look.width,
                         .marker_size = look.marker_size});
    }
    draw_lines(labels, lines);
}

void ChartPanel::draw_bars(const ChartLabels& labels, const std::vector<BarSpec>& bars)
{
    clear_figure(labels);
    drawn_ = {.labels = labels, .bars = bars};

    // Bars rise from zero, so zero belongs to the value range.
    double lo = 0;
    double hi = 0;
    for (const BarSpec& bar : bars)
        extend(bar.value, lo, hi);
    const ChartText text = chart_text(labels, bars);

    const auto range = axis_range(lo, hi, true);
    if (!range) {
        finish_figure(text);
        return;
    }

    QChart* figure = chart();
    QStringList categories;
    for (const BarSpec& bar : bars)
        categories << bar.category;
    auto* x_axis = new QBarCategoryAxis;
    x_axis->append(categories);
    // Qt Charts shortens a category's label to a (n + 1)th of the axis: the
    // figure asks for the width that leaves the widest one whole, and the
    // page scrolls where the window is narrower.
    const QFontMetrics metrics(x_axis->labelsFont());
    int widest = 0;
    for (const QString& category : std::as_const(categories))
        widest = std::max(widest, metrics.horizontalAdvance(category));
    const int wanted = (widest + 16) * int(categories.size() + 1) + 140;
    if (wanted != category_width_) {
        category_width_ = wanted;
        updateGeometry();
    }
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
            values[i] = bars[i].value * range->scale;
        set->append(values);
        set->setColor(bars[i].color);
        set->setBorderColor(bars[i].color);
        series->append(set);
    }
    series->setBarWidth(0.8);
    figure->addSeries(series);
    series->attachAxis(x_axis);
    series->attachAxis(y_axis);
    finish_figure(text);
}

} // namespace velmora::gui
