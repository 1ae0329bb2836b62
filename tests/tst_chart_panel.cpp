#include "gui/charts/chart_panel.h"
#include "gui_test_support.h"
#include "html_outline.h"
#include "test_main.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QAction>
#include <QBarSet>
#include <QClipboard>
#include <QTimer>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QMimeData>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <QScopeGuard>

#include <cmath>
#include <limits>

using namespace velmora::gui;
using namespace Qt::StringLiterals;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const ChartLabels kLineLabels{.title = "Titre", .x_title = "X", .y_title = "Y", .legend = true, .grid = true};
} // namespace

class TestChartPanel : public QObject {
    Q_OBJECT
private slots:
    void starts_empty();
    void redraw_replaces_everything();
    void non_finite_points_are_left_out();
    void non_finite_data_keeps_title_only();
    void overflowing_span_is_drawn_scaled();
    void bars_one_colour_each();
    void bars_keep_category_of_undrawable_value();
    void renders_extreme_figures();

    void context_menu_copies();
    void ctrl_c_copies_the_image();
    void data_and_description_of_lines();
    void data_and_description_of_bars();
    void copied_data_as_html_data();
    void copied_data_as_html();
    void clicks_on_the_chart();

    void dark_axes_and_grid_as_drawn_data();
    void dark_axes_and_grid_as_drawn();
    void drawn_smoothly();
};

void TestChartPanel::starts_empty()
{
    ChartPanel panel;
    QCOMPARE(panel.sizeHint(), QSize(500, 400));
    QVERIFY(panel.chart()->series().isEmpty());
    QVERIFY(panel.chart()->axes().isEmpty());
    QVERIFY(panel.chart()->title().isEmpty());
    QVERIFY(!panel.chart()->legend()->isVisible());
    QCOMPARE(panel.chart()->animationOptions(), QChart::NoAnimation);
}

void TestChartPanel::redraw_replaces_everything()
{
    ChartPanel panel;
    const std::vector<LineSpec> lines{
        {.name = "a", .points = {{0, 1}, {1, 2}}, .color = Qt::blue, .width = 2},
        {.name = "b", .points = {{0.5, 1.5}}, .color = Qt::red, .marker_size = 8},
    };
    for (int i = 0; i < 3; ++i)
        panel.draw_lines(kLineLabels, lines);

    QChart* chart = panel.chart();
    QCOMPARE(chart->series().size(), 2);
    QCOMPARE(chart->axes().size(), 2);
    QCOMPARE(chart->legend()->markers().size(), 2);
    QCOMPARE(chart->title(), QStringLiteral("Titre"));

    auto* line = qobject_cast<QLineSeries*>(chart->series().at(0));
    QVERIFY(line);
    QCOMPARE(line->name(), QStringLiteral("a"));
    QCOMPARE(line->pen().color(), QColor(Qt::blue));
    QCOMPARE(line->pen().widthF(), 2.0);
    QCOMPARE(line->pen().style(), Qt::SolidLine);
    QVERIFY(!line->pointsVisible());
    QCOMPARE(line->points(), QList<QPointF>({{0, 1}, {1, 2}}));

    auto* marker = qobject_cast<QScatterSeries*>(chart->series().at(1));
    QVERIFY(marker);
    QCOMPARE(marker->markerShape(), QScatterSeries::MarkerShapeCircle);
    QCOMPARE(marker->markerSize(), 8.0);
    QCOMPARE(marker->color(), QColor(Qt::red));

    const auto x_axes = chart->axes(Qt::Horizontal);
    QCOMPARE(x_axes.size(), 1);
    QCOMPARE(x_axes.first()->titleText(), QStringLiteral("X"));
    QVERIFY(x_axes.first()->isGridLineVisible());
    QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QStringLiteral("Y"));

    // A different figure drawn into the same panel leaves nothing of the first.
    panel.draw_bars({.title = "Barres", .y_title = "V"}, {{.category = "A", .value = 1, .color = Qt::green}});
    QCOMPARE(chart->series().size(), 1);
    QCOMPARE(chart->axes().size(), 2);
    QCOMPARE(chart->title(), QStringLiteral("Barres"));
    QVERIFY(!chart->legend()->isVisible());
}

void TestChartPanel::non_finite_points_are_left_out()
{
    ChartPanel panel;
    panel.draw_lines(kLineLabels,
                     {{.name = "a", .points = {{0, 1}, {kInf, 2}, {1, kNaN}, {2, 3}}, .color = Qt::blue}});
    auto* line = qobject_cast<QLineSeries*>(panel.chart()->series().at(0));
    QCOMPARE(line->points(), QList<QPointF>({{0, 1}, {2, 3}}));
    auto* x_axis = qobject_cast<QValueAxis*>(panel.chart()->axes(Qt::Horizontal).first());
    QVERIFY(x_axis->min() <= 0 && x_axis->max() >= 2);
}

void TestChartPanel::non_finite_data_keeps_title_only()
{
    ChartPanel panel;
    panel.draw_lines(kLineLabels, {{.name = "a", .points = {{0, 1}, {1, 2}}, .color = Qt::blue}});
    panel.draw_lines(kLineLabels, {{.name = "a", .points = {{kNaN, kInf}, {1, -kInf}}, .color = Qt::blue}});
    QVERIFY(panel.chart()->series().isEmpty());
    QVERIFY(panel.chart()->axes().isEmpty());
    QCOMPARE(panel.chart()->title(), QStringLiteral("Titre"));
}

// A span beyond the double range is still drawn: Qt gets the values scaled by a
// power of two, and the tick labels still tell the true values.
void TestChartPanel::overflowing_span_is_drawn_scaled()
{
    ChartPanel panel;
    panel.resize(500, 400);
    QVERIFY(velmora::test::show_exposed(panel));
    constexpr double largest = std::numeric_limits<double>::max();
    panel.draw_lines(kLineLabels, {{.name = "a", .points = {{-1e308, 1}, {1e308, 2}, {largest, 3}},
                                    .color = Qt::blue}});
    QVERIFY(!panel.grab().isNull());
    auto* line = qobject_cast<QLineSeries*>(panel.chart()->series().at(0));
    QCOMPARE(line->count(), 3);
    const double scale = line->at(2).x() / largest;
    int exponent = 0;
    QCOMPARE(std::frexp(scale, &exponent), 0.5);
    QVERIFY(scale < 1);
    QVERIFY(line->at(0).x() == -1e308 * scale && line->at(1).x() == 1e308 * scale);
    QCOMPARE(line->at(1).y(), 2.0); // the other axis is not scaled

    auto* x_axis = qobject_cast<QCategoryAxis*>(panel.chart()->axes(Qt::Horizontal).first());
    QVERIFY(x_axis);
    QVERIFY(x_axis->min() <= line->at(0).x() && line->at(2).x() <= x_axis->max());
    QVERIFY(std::isfinite(x_axis->max() - x_axis->min()));
    const QStringList ticks = x_axis->categoriesLabels();
    QVERIFY2(ticks.size() >= 3 && ticks.contains("0") && ticks.contains("1e+308"),
             qPrintable(ticks.join(' ')));

    // Bars rise from zero: the bottom tick, at the very start of the range,
    // keeps its label, and the range still starts at zero.
    panel.draw_bars({.title = "Bilan", .y_title = "V"},
                    {{.category = "A", .value = 1e308, .color = Qt::blue},
                     {.category = "B", .value = 50, .color = Qt::red}});
    QVERIFY(!panel.grab().isNull());
    auto* y_axis = qobject_cast<QCategoryAxis*>(panel.chart()->axes(Qt::Vertical).first());
    QVERIFY(y_axis);
    QCOMPARE(y_axis->min(), 0.0);
    const QStringList bar_ticks = y_axis->categoriesLabels();
    QVERIFY2(bar_ticks.contains("0") && bar_ticks.contains("1e+308"), qPrintable(bar_ticks.join(' ')));
}

void TestChartPanel::bars_one_colour_each()
{
    ChartPanel panel;
    panel.draw_bars({.title = "Bilan", .y_title = "Volume"},
                    {{.category = "A", .value = 100, .color = Qt::blue},
                     {.category = "B", .value = -80, .color = Qt::red},
                     {.category = "C", .value = 5, .color = Qt::green}});
    QChart* chart = panel.chart();
    auto* series = qobject_cast<QStackedBarSeries*>(chart->series().at(0));
    QVERIFY(series);
    QCOMPARE(series->count(), 3);
    const QList<QColor> colours{Qt::blue, Qt::red, Qt::green};
    const QList<qreal> heights{100, -80, 5};
    for (int i = 0; i < 3; ++i) {
        QBarSet* set = series->barSets().at(i);
        QCOMPARE(set->color(), colours[i]);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(set->at(c), c == i ? heights[i] : 0.0);
    }
    auto* categories = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
    QCOMPARE(categories->categories(), QStringList({"A", "B", "C"}));
    QVERIFY(categories->titleText().isEmpty());
    auto* values = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
    QVERIFY(values->min() <= -80 && values->max() >= 100);
    QVERIFY(!values->isGridLineVisible());
    QVERIFY(!categories->isGridLineVisible());
}

void TestChartPanel::bars_keep_category_of_undrawable_value()
{
    ChartPanel panel;
    panel.draw_bars({.title = "Bilan", .y_title = "Volume"},
                    {{.category = "A", .value = kInf, .color = Qt::blue},
                     {.category = "B", .value = kNaN, .color = Qt::red},
                     {.category = "C", .value = 5, .color = Qt::green}});
    auto* series = qobject_cast<QStackedBarSeries*>(panel.chart()->series().at(0));
    QCOMPARE(series->count(), 3);
    QCOMPARE(series->barSets().at(0)->sum(), 0.0);
    QCOMPARE(series->barSets().at(1)->sum(), 0.0);
    QCOMPARE(series->barSets().at(2)->at(2), 5.0);
    auto* categories = qobject_cast<QBarCategoryAxis*>(panel.chart()->axes(Qt::Horizontal).first());
    QCOMPARE(categories->count(), 3);
}

// Painting is where Qt Charts lays out ticks and labels: extreme but finite data
// must render promptly and silently.
void TestChartPanel::renders_extreme_figures()
{
    ChartPanel panel;
    panel.resize(500, 400);
    QVERIFY(velmora::test::show_exposed(panel));
    const QList<QList<QPointF>> cases{
        {{0, 0}},
        {{1e300, 1e300}},
        {{1e17, 1e17}, {1e17, 1e17}},
        {{0, 1e308}, {1e308, 0}},
        {{1, 1}, {std::nextafter(1.0, 2.0), 1}},
        {{-1e308, -1e308}},
        {{5e-324, 0}, {0, 5e-324}},
    };
    for (const auto& points : cases) {
        panel.draw_lines(kLineLabels, {{.name = "a", .points = points, .color = Qt::blue}});
        QVERIFY(!panel.grab().isNull());
        panel.draw_bars({.title = "B", .y_title = "V"},
                        {{.category = "A", .value = points.first().x(), .color = Qt::blue},
                         {.category = "B", .value = points.first().y(), .color = Qt::red}});
        QVERIFY(!panel.grab().isNull());
    }
}

// Exactly two entries, disabled until the first draw; each puts its copy on
// the clipboard, nothing is written anywhere else.
void TestChartPanel::context_menu_copies()
{
    ChartPanel panel;
    panel.resize(500, 400);
    QVERIFY(velmora::test::show_exposed(panel));
    QCOMPARE(panel.contextMenuPolicy(), Qt::ActionsContextMenu);
    const auto actions = panel.actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Copier l'image"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Copier les données"));
    QVERIFY(!actions[0]->isEnabled() && !actions[1]->isEnabled());

    panel.draw_bars({.title = "Bilan", .y_title = "Volume (m³/jour)"},
                    {{.category = "A", .value = 2, .color = Qt::blue}});
    QVERIFY(actions[0]->isEnabled() && actions[1]->isEnabled());
    QApplication::clipboard()->clear();
    actions[1]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Catégorie\tVolume (m³/jour)\nA\t2\n"));
    actions[0]->trigger();
    const QImage image = QApplication::clipboard()->image();
    QCOMPARE(image.size(), panel.size() * panel.devicePixelRatio());
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).isValid(), true);
}

void TestChartPanel::ctrl_c_copies_the_image()
{
    ChartPanel panel;
    panel.resize(500, 400);
    QVERIFY(velmora::test::activate(panel));
    panel.draw_lines(kLineLabels,
                     {{.name = "a", .points = {{0, 1}, {1, 2}}, .color = Qt::blue, .width = 2}});
    QVERIFY(panel.focusPolicy() & Qt::TabFocus);
    panel.setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(&panel, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), panel.size() * panel.devicePixelRatio());
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             panel.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The plotted values in the shortest form that reads back exactly, one row per
// point, as a spreadsheet pastes them; in words for a screen reader, after
// the figure's title as the chart's name.
void TestChartPanel::data_and_description_of_lines()
{
    ChartPanel panel;
    panel.draw_lines({.title = "Courbe", .x_title = "Débit (m³/h)", .y_title = "Hauteur (m)",
                      .x_unit = "m³/h", .y_unit = "m", .legend = true, .grid = true},
                     {{.name = "H-Q", .points = {{50, 39}, {0.1, 1e300}, {kInf, 3}}, .color = Qt::blue,
                       .width = 2},
                      {.name = "Point", .points = {{100, -0.0}}, .color = Qt::red, .marker_size = 8}});
    QCOMPARE(panel.data_text(), QStringLiteral("Série\tDébit (m³/h)\tHauteur (m)\n"
                                               "H-Q\t50\t39\n"
                                               "H-Q\t0.1\t1e+300\n"
                                               "Point\t100\t-0\n"));
    QCOMPARE(panel.accessibleName(), u"Courbe"_s);
    QCOMPARE(panel.accessibleDescription(),
             u"H-Q\u202F: 50\u00A0mètres cubes par heure, 39\u00A0mètres\u202F; 0.1\u00A0mètres cubes par heure, 1e+300\u00A0mètres. "
             u"Point\u202F: 100\u00A0mètres cubes par heure, -0\u00A0mètres."_s);
}

void TestChartPanel::data_and_description_of_bars()
{
    ChartPanel panel;
    panel.draw_bars({.title = "Bilan Hydrique", .y_title = "Volume (m³/jour)", .y_unit = "m³/jour"},
                    {{.category = "Apports", .value = 1000, .color = Qt::blue},
                     {.category = "Consommation", .value = kNaN, .color = Qt::red},
                     {.category = "Fuites", .value = 0.30000000000000004, .color = Qt::green}});
    QCOMPARE(panel.data_text(), QStringLiteral("Catégorie\tVolume (m³/jour)\n"
                                               "Apports\t1000\n"
                                               "Fuites\t0.30000000000000004\n"));
    QCOMPARE(panel.accessibleName(), u"Bilan Hydrique"_s);
    QCOMPARE(panel.accessibleDescription(),
             u"Apports\u202F: 1000\u00A0mètres cubes par jour\u202F; "
             u"Fuites\u202F: 0.3\u00A0mètres cubes par jour."_s);
}

// The copied data's HTML, element by element: a table left open would take
// in whatever a spreadsheet or a word processor lays out after it.
void TestChartPanel::copied_data_as_html_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addColumn<QStringList>("outline");
    const QStringList start = {u"<html>"_s, u"  <head>"_s, u"    <meta charset=\"utf-8\">"_s, u"  </head>"_s,
                               u"  <body>"_s, u"    <table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"_s};
    const QStringList end = {u"    </table>"_s, u"  </body>"_s, u"</html>"_s};
    QTest::newRow("lines") << false
                           << start + QStringList{u"      <tr>"_s, u"        <th>Série</th>"_s,
                                                  u"        <th>Débit (m³/h)</th>"_s, u"        <th>Hauteur (m)</th>"_s,
                                                  u"      </tr>"_s, u"      <tr>"_s, u"        <td>H-Q</td>"_s,
                                                  u"        <td sdval=\"50\" sdnum=\"1033;0;0\">50</td>"_s,
                                                  u"        <td sdval=\"39.5\" sdnum=\"1033;0;0.0\">39.5</td>"_s,
                                                  u"      </tr>"_s}
            + end;
    QTest::newRow("bars") << true
                          << start + QStringList{u"      <tr>"_s, u"        <th>Catégorie</th>"_s,
                                                 u"        <th>Volume (m³/jour)</th>"_s, u"      </tr>"_s,
                                                 u"      <tr>"_s, u"        <td>Apports &amp; pluie</td>"_s,
                                                 u"        <td sdval=\"2\" sdnum=\"1033;0;0\">2</td>"_s,
                                                 u"      </tr>"_s}
            + end;
}

void TestChartPanel::copied_data_as_html()
{
    QFETCH(bool, bars);
    QFETCH(QStringList, outline);
    ChartPanel panel;
    if (bars) {
        panel.draw_bars({.title = "Bilan", .y_title = "Volume (m³/jour)"},
                        {{.category = "Apports & pluie", .value = 2, .color = Qt::blue}});
    } else {
        panel.draw_lines({.title = "Courbe", .x_title = "Débit (m³/h)", .y_title = "Hauteur (m)"},
                         {{.name = "H-Q", .points = {{50, 39.5}}, .color = Qt::blue, .width = 2}});
    }
    QApplication::clipboard()->clear();
    panel.actions().at(1)->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasHtml());
    const auto read = velmora::test::html_outline(copied->html(), velmora::test::HtmlStart::Html);
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(u"; "_s)));
    QCOMPARE(read.lines, outline);
}

// Qt Charts 6.4 has crashed on presses where no item lies under the cursor.
void TestChartPanel::clicks_on_the_chart()
{
    ChartPanel panel;
    panel.resize(500, 400);
    QVERIFY(velmora::test::show_exposed(panel));
    const QList<QPoint> spots{{5, 5}, {250, 200}, {495, 395}};
    // Through the window, as the platform delivers a user's clicks.
    QWindow* window = panel.windowHandle();
    for (const QPoint& spot : spots)
        QTest::mouseClick(window, Qt::LeftButton, {}, spot);
    panel.draw_lines(kLineLabels,
                     {{.name = "a", .points = {{0, 1}, {1, 2}}, .color = Qt::blue, .marker_size = 8}});
    for (const QPoint& spot : spots) {
        QTest::mouseClick(window, Qt::LeftButton, {}, spot);
        QTest::mouseDClick(window, Qt::LeftButton, {}, spot);
        // The context menu runs its own event loop: close it from there.
        bool menu_shown = false;
        QTimer::singleShot(0, [&menu_shown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menu_shown = true;
                popup->close();
            }
        });
        QTest::mouseClick(window, Qt::RightButton, {}, spot);
        QTRY_VERIFY(menu_shown);
    }
    QCOMPARE(panel.chart()->series().size(), 1);
}

namespace {

// A dark desktop's palette with the given background and text colours.
QPalette dark_palette(const QColor& paper, const QColor& ink)
{
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, paper);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, ink);
    return dark;
}

// The panel drawn at a device pixel ratio of 2: there a line one pixel wide
// covers at least one device pixel wholly, which then shows its own colour.
QImage drawn_at_ratio_2(ChartPanel& panel)
{
    QImage image(panel.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    static_cast<QWidget&>(panel).render(&image);
    return image;
}

// The colours of the lines met along a row or a column of `image`, from
// `from` to `to` (device pixels), over the background `paper`: of each run of
// pixels that differ from it, the one that differs most, which the line covers.
QList<QColor> lines_met(const QImage& image, QPoint from, QPoint to, const QColor& paper)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    const auto off_paper = [&paper](const QColor& c) {
        return std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green())
            + std::abs(c.blue() - paper.blue());
    };
    QList<QColor> lines;
    int strongest = 0;
    QColor line;
    for (QPoint p = from;; p += step) {
        const QColor pixel = image.pixelColor(p);
        const int off = off_paper(pixel);
        if (off > strongest) {
            strongest = off;
            line = pixel;
        } else if (off == 0 && strongest > 0) {
            lines << line;
            strongest = 0;
        }
        if (p == to)
            break;
    }
    if (strongest > 0)
        lines << line;
    return lines;
}

QString names_of(const QList<QColor>& colours)
{
    QStringList names;
    for (const QColor& colour : colours)
        names << colour.name();
    return names.join(u' ');
}

} // namespace

void TestChartPanel::dark_axes_and_grid_as_drawn_data()
{
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("axis_line"); // 60 % of the way from paper to ink
    QTest::addColumn<bool>("drawn_before"); // drawn under the light palette first
    // A grey scheme, and a tinted one whose red, green and blue all differ.
    const QColor grey(35, 35, 35);
    const QColor light_grey(240, 240, 240);
    const QColor night(30, 34, 46);
    const QColor sand(230, 214, 186);
    QTest::newRow("grey, drawn on a dark desktop") << grey << light_grey << QColor(158, 158, 158) << false;
    QTest::newRow("grey, drawn, then the desktop turns dark") << grey << light_grey << QColor(158, 158, 158) << true;
    QTest::newRow("tinted, drawn on a dark desktop") << night << sand << QColor(150, 142, 130) << false;
    QTest::newRow("tinted, drawn, then the desktop turns dark") << night << sand << QColor(150, 142, 130) << true;
}

// On a dark desktop the axis lines are drawn in the palette's colours, as wide
// as in Qt Charts' light theme, around a white plot area whose grid is the
// light theme's; back on a light desktop the lines are the light theme's again.
void TestChartPanel::dark_axes_and_grid_as_drawn()
{
    QFETCH(QColor, paper);
    QFETCH(QColor, ink);
    QFETCH(QColor, axis_line);
    QFETCH(bool, drawn_before);
    QChart light;
    auto* light_axis = new QValueAxis;
    light.addAxis(light_axis, Qt::AlignLeft);
    const QColor grid = light_axis->gridLinePen().color();
    const QColor plot_area(255, 255, 255);

    ChartPanel panel;
    panel.resize(500, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const auto draw = [&panel] {
        panel.draw_lines(kLineLabels, {{.name = "a", .points = {{0, 0}, {10, 7}}, .color = Qt::blue}});
        QCoreApplication::processEvents(); // Qt Charts lays the new axes out
    };
    const QPalette before = QApplication::palette();
    // The light palette back for the next rows, also after a failure.
    const auto restore = qScopeGuard([&before] {
        QApplication::setPalette(before);
        QCoreApplication::processEvents();
    });
    if (drawn_before)
        draw();
    QApplication::setPalette(dark_palette(paper, ink));
    QCoreApplication::processEvents(); // the palette reaches widgets through the event loop
    if (!drawn_before)
        draw();
    const auto axes = panel.chart()->axes();
    QCOMPARE(axes.size(), 2);
    for (const QAbstractAxis* axis : axes) {
        // Eight bits a channel, as drawn.
        QCOMPARE(axis->linePen().color().name(), axis_line.name());
        QCOMPARE(axis->linePen().widthF(), light_axis->linePen().widthF());
        QCOMPARE(axis->gridLinePen(), light_axis->gridLinePen());
    }

    // As drawn. The axis lines along the plot's left and bottom edges: some
    // pixel across each edge wholly in the line's colour. Inside the white
    // plot, a row just above its bottom crosses the vertical grid lines, a
    // column just right of its left edge the horizontal ones. (The series
    // keeps away from both: it starts at (0, 0), 5 % in.)
    const QImage image = drawn_at_ratio_2(panel);
    const QRect plot = QRectF(panel.chart()->plotArea().topLeft() * 2, panel.chart()->plotArea().size() * 2)
                           .toAlignedRect();
    const auto drawn_across = [&image](QPoint from, QPoint to) {
        QList<QColor> colours;
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from; p != to + step; p += step)
            colours << image.pixelColor(p);
        return colours;
    };
    const QList<QColor> left_edge = drawn_across(QPoint(plot.left() - 6, plot.bottom() - 8),
                                                 QPoint(plot.left() + 6, plot.bottom() - 8));
    const QList<QColor> bottom_edge = drawn_across(QPoint(plot.left() + 8, plot.bottom() - 6),
                                                   QPoint(plot.left() + 8, plot.bottom() + 6));
    QVERIFY2(left_edge.contains(axis_line), qPrintable(names_of(left_edge)));
    QVERIFY2(bottom_edge.contains(axis_line), qPrintable(names_of(bottom_edge)));
    const QList<QColor> across = lines_met(image, QPoint(plot.left() + 6, plot.bottom() - 8),
                                           QPoint(plot.right() - 6, plot.bottom() - 8), plot_area);
    const QList<QColor> down = lines_met(image, QPoint(plot.left() + 8, plot.top() + 6),
                                         QPoint(plot.left() + 8, plot.bottom() - 6), plot_area);
    QVERIFY2(across.size() >= 3 && down.size() >= 3, qPrintable(names_of(across) + u" / "_s + names_of(down)));
    for (const QColor& line : across + down)
        QVERIFY2(line.name() == grid.name(), qPrintable(names_of(across) + u" / "_s + names_of(down)));

    QApplication::setPalette(before);
    QCoreApplication::processEvents();
    for (const QAbstractAxis* axis : axes) {
        QCOMPARE(axis->linePen(), light_axis->linePen());
        QCOMPARE(axis->gridLinePen(), light_axis->gridLinePen());
    }
}

// Drawn smoothly, as on screen: the edge pixels of a sloping line mix its
// colour with the white of the figure.
void TestChartPanel::drawn_smoothly()
{
    ChartPanel panel;
    panel.resize(500, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.renderHints().testFlag(QPainter::Antialiasing));
    panel.draw_lines({.title = "Pente", .x_title = "X", .y_title = "Y"},
                     {{.name = "a", .points = {{0, 0}, {10, 7}}, .color = QColor(0, 0, 255), .width = 2}});
    const QImage image = panel.grab().toImage();
    const QRect plot = QRectF(panel.chart()->plotArea().topLeft() * image.devicePixelRatio(),
                              panel.chart()->plotArea().size() * image.devicePixelRatio())
                           .toAlignedRect();
    int mixed = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Blue over white: red and green alike, between none and full.
            if (pixel.blue() == 255 && pixel.red() == pixel.green() && pixel.red() > 8 && pixel.red() < 247)
                ++mixed;
        }
    }
    QVERIFY2(mixed > 100, qPrintable(QString::number(mixed)));
}

VELMORA_TEST_MAIN(TestChartPanel)
#include "tst_chart_panel.moc"
