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
using namespace Qt::StringLiterals;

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
             u"Courbe. H-Q\u202F: 50\u00A0m³/h, 39\u00A0m\u202F; 0.1\u00A0m³/h, 1e+300\u00A0m. "
             u"Point\u202F: 100\u00A0m³/h, -0\u00A0m."_s);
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
             u"Bilan Hydrique. Apports\u202F: 1000\u00A0m³/jour\u202F; "
             u"Fuites\u202F: 0.30000000000000004\u00A0m³/jour."_s);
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
