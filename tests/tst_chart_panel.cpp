#include "gui/chart_panel.h"
#include "gui_test_support.h"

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
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <limits>

using namespace velmora::gui;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const ChartLabels kLineLabels{"Titre", "X", "Y", true, true};
} // namespace

class TestChartPanel : public QObject {
    Q_OBJECT
private slots:
    // Qt Charts warns about every non-finite value it is handed: any warning fails.
    void initTestCase() { velmora::test::fail_on_qt_warnings(); }

    void axis_range_data();
    void axis_range();
    void axis_range_over_all_magnitudes();
    void readable_ticks_data();
    void readable_ticks();
    void no_range_without_finite_extent_data();
    void no_range_without_finite_extent();
    void range_capped_at_largest_double_data();
    void range_capped_at_largest_double();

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
    void clicks_on_the_chart();
};

void TestChartPanel::axis_range_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::newRow("ordinary") << 5.0 << 120.0;
    QTest::newRow("negative") << -80.0 << -2.0;
    QTest::newRow("coinciding at zero") << 0.0 << 0.0;
    QTest::newRow("coinciding at 100") << 100.0 << 100.0;
    QTest::newRow("coinciding huge") << 1e300 << 1e300;
    QTest::newRow("coinciding beyond padding precision") << 1e17 << 1e17;
    QTest::newRow("nearly coinciding") << 1.0 << std::nextafter(1.0, 2.0);
    QTest::newRow("huge span") << 0.0 << 1e308;
    QTest::newRow("tiny values") << 1e-310 << 3e-310;
    QTest::newRow("subnormal to normal") << 0.0 << 5e-324;
}

// A range always holds its values, is finite and non-empty, and its ticks are
// few and really advance: Qt Charts steps from the anchor by the interval until
// it passes the maximum, so nothing here may let that loop run long.
void TestChartPanel::axis_range()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    for (bool from_zero : {false, true}) {
        const auto range = velmora::gui::axis_range(lo, hi, from_zero);
        QVERIFY(range.has_value());
        QVERIFY(std::isfinite(range->min) && std::isfinite(range->max));
        QVERIFY(std::isfinite(range->max - range->min));
        QVERIFY(range->min < range->max);
        QVERIFY(range->min <= lo && hi <= range->max);
        if (range->tick_interval == 0)
            continue; // five fixed ticks
        QVERIFY(range->tick_anchor >= range->min && range->tick_anchor <= range->max);
        QVERIFY(range->tick_anchor + range->tick_interval > range->tick_anchor);
        const double ticks = (range->max - range->tick_anchor) / range->tick_interval + 1;
        QVERIFY2(ticks >= 2 && ticks <= 13, qPrintable(QString::number(ticks)));
    }
}

// The same guarantees over every scale a double can hold, with spans from
// nearly nothing to many times the values, on both sides of zero.
void TestChartPanel::axis_range_over_all_magnitudes()
{
    for (int exponent = -320; exponent <= 307; exponent += 3) {
        const double value = std::pow(10.0, exponent);
        for (double relative : {0.0, 1e-15, 1e-9, 1e-3, 0.5, 1.0, 3.0, 100.0}) {
            for (double sign : {1.0, -1.0}) {
                const double lo = sign * value;
                const double hi = lo + value * relative;
                if (!std::isfinite(hi))
                    continue;
                for (bool from_zero : {false, true}) {
                    const auto range = velmora::gui::axis_range(std::min(lo, hi), std::max(lo, hi), from_zero);
                    const QByteArray where = QByteArray::number(lo) + " .. " + QByteArray::number(hi);
                    // Title only is allowed just where padding could overflow.
                    QVERIFY2(range || value > 1e300, where);
                    if (!range)
                        continue;
                    QVERIFY2(range->min < range->max && std::isfinite(range->max - range->min), where);
                    QVERIFY2(range->min <= std::min(lo, hi) && std::max(lo, hi) <= range->max, where);
                    if (range->tick_interval == 0)
                        continue;
                    QVERIFY2(range->tick_anchor + range->tick_interval > range->tick_anchor, where);
                    QVERIFY2((range->max - range->tick_anchor) / range->tick_interval < 13, where);
                }
            }
        }
    }
}

void TestChartPanel::readable_ticks_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<bool>("from_zero");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("anchor");
    QTest::addColumn<double>("interval");
    QTest::newRow("durations 5 to 120") << 5.0 << 120.0 << false << -0.75 << 125.75 << 0.0 << 25.0;
    QTest::newRow("bars from zero") << 0.0 << 1000.0 << true << 0.0 << 1050.0 << 0.0 << 200.0;
    QTest::newRow("bars below zero") << -80.0 << 0.0 << true << -84.0 << 0.0 << -80.0 << 20.0;
    QTest::newRow("all zero bars") << 0.0 << 0.0 << true << 0.0 << 1.0 << 0.0 << 0.2;
    QTest::newRow("coinciding at 100") << 100.0 << 100.0 << false << 90.0 << 110.0 << 90.0 << 5.0;
}

void TestChartPanel::readable_ticks()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, from_zero);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, anchor);
    QFETCH(double, interval);
    const auto range = velmora::gui::axis_range(lo, hi, from_zero);
    QVERIFY(range.has_value());
    QCOMPARE(range->min, min);
    QCOMPARE(range->max, max);
    QCOMPARE(range->tick_anchor, anchor);
    QCOMPARE(range->tick_interval, interval);
}

void TestChartPanel::no_range_without_finite_extent_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::newRow("no values") << kInf << -kInf;
    QTest::newRow("nan") << kNaN << kNaN;
    QTest::newRow("bound infinite") << 0.0 << kInf;
}

void TestChartPanel::no_range_without_finite_extent()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QVERIFY(!velmora::gui::axis_range(lo, hi).has_value());
}

void TestChartPanel::range_capped_at_largest_double_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<bool>("from_zero");
    constexpr double largest = std::numeric_limits<double>::max();
    QTest::newRow("span overflows") << -1e308 << 1e308 << false;
    QTest::newRow("bars of both signs") << -1e308 << 1e308 << true;
    QTest::newRow("padding overflows") << 0.0 << largest << false;
    QTest::newRow("bar at the largest") << 0.0 << largest << true;
    QTest::newRow("whole range") << -largest << largest << false;
    QTest::newRow("coinciding at the largest") << largest << largest << false;
}

// The margin stops at the largest finite double; the scaled range Qt sees has
// a finite span, and the ticks are as few and as real as anywhere else.
void TestChartPanel::range_capped_at_largest_double()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, from_zero);
    const auto range = velmora::gui::axis_range(lo, hi, from_zero);
    QVERIFY(range.has_value());
    QVERIFY(std::isfinite(range->min) && std::isfinite(range->max));
    QVERIFY(range->min <= lo && hi <= range->max && range->min < range->max);
    QVERIFY(range->scale < 1);
    QVERIFY(std::isfinite(range->max * range->scale - range->min * range->scale));
    if (from_zero && lo == 0)
        QCOMPARE(range->min, 0.0);
    if (range->tick_interval == 0)
        return;
    QVERIFY(range->tick_anchor >= range->min && range->tick_anchor <= range->max);
    QVERIFY(range->tick_anchor + range->tick_interval > range->tick_anchor);
    // Halves: the distance itself may overflow.
    QVERIFY((range->max / 2 - range->tick_anchor / 2) / range->tick_interval < 6.5);
}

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
        {"a", {{0, 1}, {1, 2}}, Qt::blue, 2, 0},
        {"b", {{0.5, 1.5}}, Qt::red, 0, 8},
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
    panel.draw_bars({"Barres", {}, "V", false, false}, {{"A", 1, Qt::green}});
    QCOMPARE(chart->series().size(), 1);
    QCOMPARE(chart->axes().size(), 2);
    QCOMPARE(chart->title(), QStringLiteral("Barres"));
    QVERIFY(!chart->legend()->isVisible());
}

void TestChartPanel::non_finite_points_are_left_out()
{
    ChartPanel panel;
    panel.draw_lines(kLineLabels, {{"a", {{0, 1}, {kInf, 2}, {1, kNaN}, {2, 3}}, Qt::blue, 0, 0}});
    auto* line = qobject_cast<QLineSeries*>(panel.chart()->series().at(0));
    QCOMPARE(line->points(), QList<QPointF>({{0, 1}, {2, 3}}));
    auto* x_axis = qobject_cast<QValueAxis*>(panel.chart()->axes(Qt::Horizontal).first());
    QVERIFY(x_axis->min() <= 0 && x_axis->max() >= 2);
}

void TestChartPanel::non_finite_data_keeps_title_only()
{
    ChartPanel panel;
    panel.draw_lines(kLineLabels, {{"a", {{0, 1}, {1, 2}}, Qt::blue, 0, 0}});
    panel.draw_lines(kLineLabels, {{"a", {{kNaN, kInf}, {1, -kInf}}, Qt::blue, 0, 0}});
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
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    constexpr double largest = std::numeric_limits<double>::max();
    panel.draw_lines(kLineLabels, {{"a", {{-1e308, 1}, {1e308, 2}, {largest, 3}}, Qt::blue, 0, 0}});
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
    panel.draw_bars({"Bilan", {}, "V", false, false}, {{"A", 1e308, Qt::blue}, {"B", 50, Qt::red}});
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
    panel.draw_bars({"Bilan", {}, "Volume", false, false},
                    {{"A", 100, Qt::blue}, {"B", -80, Qt::red}, {"C", 5, Qt::green}});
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
    panel.draw_bars({"Bilan", {}, "Volume", false, false},
                    {{"A", kInf, Qt::blue}, {"B", kNaN, Qt::red}, {"C", 5, Qt::green}});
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
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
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
        panel.draw_lines(kLineLabels, {{"a", points, Qt::blue, 0, 0}});
        QVERIFY(!panel.grab().isNull());
        panel.draw_bars({"B", {}, "V", false, false},
                        {{"A", points.first().x(), Qt::blue}, {"B", points.first().y(), Qt::red}});
        QVERIFY(!panel.grab().isNull());
    }
}

// Exactly two entries, disabled until the first draw; each puts its copy on
// the clipboard, nothing is written anywhere else.
void TestChartPanel::context_menu_copies()
{
    ChartPanel panel;
    panel.resize(500, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.contextMenuPolicy(), Qt::ActionsContextMenu);
    const auto actions = panel.actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Copier l'image"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Copier les données"));
    QVERIFY(!actions[0]->isEnabled() && !actions[1]->isEnabled());

    panel.draw_bars({"Bilan", {}, "Volume (m³/jour)", false, false}, {{"A", 2, Qt::blue}});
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
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    panel.draw_lines(kLineLabels, {{"a", {{0, 1}, {1, 2}}, Qt::blue, 2, 0}});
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
// point, as a spreadsheet pastes them; in words for a screen reader.
void TestChartPanel::data_and_description_of_lines()
{
    ChartPanel panel;
    panel.draw_lines({"Courbe", "Débit (m³/h)", "Hauteur (m)", true, true},
                     {{"H-Q", {{50, 39}, {0.1, 1e300}, {kInf, 3}}, Qt::blue, 2, 0},
                      {"Point", {{100, -0.0}}, Qt::red, 0, 8}});
    QCOMPARE(panel.data_text(), QStringLiteral("Série\tDébit (m³/h)\tHauteur (m)\n"
                                               "H-Q\t50\t39\n"
                                               "H-Q\t0.1\t1e+300\n"
                                               "Point\t100\t-0\n"));
    QCOMPARE(panel.accessibleDescription(),
             QStringLiteral("Courbe. H-Q : 50 m³/h, 39 m ; 0.1 m³/h, 1e+300 m. Point : 100 m³/h, -0 m."));
}

void TestChartPanel::data_and_description_of_bars()
{
    ChartPanel panel;
    panel.draw_bars({"Bilan Hydrique", {}, "Volume (m³/jour)", false, false},
                    {{"Apports", 1000, Qt::blue}, {"Consommation", kNaN, Qt::red},
                     {"Fuites", 0.30000000000000004, Qt::green}});
    QCOMPARE(panel.data_text(), QStringLiteral("Catégorie\tVolume (m³/jour)\n"
                                               "Apports\t1000\n"
                                               "Fuites\t0.30000000000000004\n"));
    QCOMPARE(panel.accessibleDescription(),
             QStringLiteral("Bilan Hydrique. Apports : 1000 m³/jour ; Fuites : 0.30000000000000004 m³/jour."));
}

// Qt Charts 6.4 has crashed on presses where no item lies under the cursor.
void TestChartPanel::clicks_on_the_chart()
{
    ChartPanel panel;
    panel.resize(500, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QList<QPoint> spots{{5, 5}, {250, 200}, {495, 395}};
    // Through the window, as the platform delivers a user's clicks.
    QWindow* window = panel.windowHandle();
    for (const QPoint& spot : spots)
        QTest::mouseClick(window, Qt::LeftButton, {}, spot);
    panel.draw_lines(kLineLabels, {{"a", {{0, 1}, {1, 2}}, Qt::blue, 0, 8}});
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

QTEST_MAIN(TestChartPanel)
#include "tst_chart_panel.moc"
