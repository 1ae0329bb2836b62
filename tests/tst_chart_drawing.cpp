// The charts as the user sees them, drawn by the pages of the real window:
// what each axis holds (its kind, range, ticks and label format), the tick
// labels Qt Charts actually lays out and where it puts them, the series' pens
// and the bars' colours and borders. Ordinary data, data touching zero, tick
// steps that are exact powers of ten, and values beyond 1e300, where Qt sees
// scaled values and the labels must still tell the true ones.
#include "gui/charts/chart_panel.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

using namespace velmora::test;
using velmora::Velmora;
using velmora::gui::ChartPanel;

namespace {

// A tick label as drawn: its text, and the value at its centre along its axis,
// read back through the chart's own mapping (in the values Qt was given).
struct ShownLabel {
    QString text;
    double at;
};

// The tick labels Qt Charts laid out along one axis of the panel, in axis
// order (left to right, bottom to top). Titles and legend entries are not
// tick labels; the horizontal axis' labels stand wholly below the plot area,
// the vertical one's wholly to its left.
QList<ShownLabel> shown_labels(ChartPanel* panel, Qt::Orientation orientation)
{
    QChart* chart = panel->chart();
    QList<ShownLabel> labels;
    if (chart->series().isEmpty())
        return labels;
    QStringList not_ticks{chart->title()};
    for (const QAbstractAxis* axis : chart->axes())
        not_ticks << axis->titleText();
    const QRectF plot = chart->plotArea();
    const auto items = panel->scene()->items();
    for (QGraphicsItem* item : items) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || chart->legend()->isAncestorOf(text))
            continue;
        const QString plain = text->toPlainText();
        if (plain.isEmpty() || not_ticks.contains(plain))
            continue;
        const QRectF box = chart->mapFromScene(text->sceneBoundingRect()).boundingRect();
        const QPointF value = chart->mapToValue(box.center(), chart->series().first());
        if (orientation == Qt::Horizontal && box.top() >= plot.bottom())
            labels.append({.text = plain, .at = value.x()});
        else if (orientation == Qt::Vertical && box.right() <= plot.left())
            labels.append({.text = plain, .at = value.y()});
    }
    std::ranges::sort(labels, {}, &ShownLabel::at);
    return labels;
}

// The fields of the pump selection and water balance pages, every one typed
// (a page keeps what the previous row typed), each number as the shortest
// text that reads back exactly.
QString number(double value)
{
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    return QString::fromLatin1(text, end - text);
}

QString pump_at(double flow, double head)
{
    return QStringLiteral("required_flow_input=%1;required_head_input=%2").arg(number(flow), number(head));
}

QString balance_of(double inflow, double consumption, double evaporation, double leakage)
{
    return QStringLiteral("inflow_input=%1;consumption_input=%2;evaporation_input=%3;leakage_input=%4")
        .arg(number(inflow), number(consumption), number(evaporation), number(leakage));
}

QStringList texts_of(const QList<ShownLabel>& labels)
{
    QStringList texts;
    for (const ShownLabel& label : labels)
        texts << label.text;
    return texts;
}

// The value Qt was given for the first point (or first bar) along `orientation`.
double first_value_given(QChart* chart, Qt::Orientation orientation)
{
    QAbstractSeries* series = chart->series().first();
    if (auto* xy = qobject_cast<QXYSeries*>(series))
        return orientation == Qt::Horizontal ? xy->at(0).x() : xy->at(0).y();
    if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
        return bars->barSets().first()->at(0);
    return std::nan("");
}

} // namespace

class TestChartDrawing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { window.reset(); }

    void axes_as_drawn_data();
    void axes_as_drawn();
    void categories_as_drawn();
    void pump_curve_pens();
    void idf_lines_take_the_default_width();
    void bars_colours_and_borders();

private:
    // The page shown, its fields filled, its button pressed, and its chart
    // laid out with its tick labels; nullptr when the page, its button or its
    // chart is missing or the chart shows no labels.
    ChartPanel* draw(const QString& page_title, const QString& fields);

    std::unique_ptr<Velmora> window;
};

void TestChartDrawing::initTestCase()
{
    window = std::make_unique<Velmora>();
    QVERIFY(show_exposed(*window));
}

ChartPanel* TestChartDrawing::draw(const QString& page_title, const QString& fields)
{
    QWidget* page = show_page(*window, page_title);
    if (!page) {
        qWarning("no page %s", qPrintable(page_title));
        return nullptr;
    }
    auto* panel = page->findChild<ChartPanel*>();
    auto* button = page->findChild<QPushButton*>();
    if (!panel || !button)
        return nullptr;
    fill(page, fields);
    QTest::mouseClick(button, Qt::LeftButton);
    // The previous figure's items go with deferred deletes; Qt Charts lays
    // out the new axes and their labels on its next layout pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool laid_out = QTest::qWaitFor([panel] {
        return !panel->chart()->series().isEmpty()
            && !shown_labels(panel, Qt::Vertical).isEmpty()
            && !shown_labels(panel, Qt::Horizontal).isEmpty();
    });
    return laid_out ? panel : nullptr;
}

void TestChartDrawing::axes_as_drawn_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("scaled"); // Qt sees the values scaled by a power of two
    QTest::addColumn<double>("first"); // the true value of the first point or bar
    QTest::addColumn<double>("min");   // the axis' range, in true values
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("anchor"); // ticks at anchor + k · interval
    QTest::addColumn<double>("interval");
    QTest::addColumn<QStringList>("labels"); // as Qt shows them, in axis order

    const QString pump = QStringLiteral("Sélection de Pompes");
    const QString idf = QStringLiteral("Courbes IDF");
    const QString balance = QStringLiteral("Bilan Hydrique");
    const int h = Qt::Horizontal;
    const int v = Qt::Vertical;
    // Ranges: the data's extent and 5 % of it on each side (none at a zero
    // under bars), or ±max(10 %, 1) around coinciding values; ticks every 1,
    // 2, 2.5 or 5 times a power of ten, about six across.
    QTest::newRow("pump curve, flows 50 to 150")
        << pump << pump_at(100, 30) << h << false << 50.0 << 45.0 << 155.0 << 60.0 << 20.0
        << QStringList{"60", "80", "100", "120", "140"};
    QTest::newRow("pump curve, heads 18 to 39")
        << pump << pump_at(100, 30) << v << false << 39.0 << 16.95 << 40.05 << 20.0 << 5.0
        << QStringList{"20", "25", "30", "35", "40"};
    QTest::newRow("IDF, durations 5 to 120")
        << idf << "" << h << false << 5.0 << -0.75 << 125.75 << 0.0 << 25.0
        << QStringList{"0", "25", "50", "75", "100", "125"};
    QTest::newRow("IDF, intensities 40 to 200")
        << idf << "" << v << false << 150.0 << 32.0 << 208.0 << 50.0 << 50.0
        << QStringList{"50", "100", "150", "200"};
    QTest::newRow("water balance, volumes 0 to 1000")
        << balance << balance_of(1000, 800, 50, 20) << v << false << 1000.0 << 0.0 << 1050.0 << 0.0 << 200.0
        << QStringList{"0", "200", "400", "600", "800", "1000"};

    // Touching zero: lines get their margin on both sides, bars none below.
    QTest::newRow("pump curve, all flows zero")
        << pump << pump_at(0, 30) << h << false << 0.0 << -1.0 << 1.0 << -1.0 << 0.5
        << QStringList{"-1", "-0.5", "0", "0.5", "1"};
    QTest::newRow("pump curve, all heads zero")
        << pump << pump_at(100, 0) << v << false << 0.0 << -1.0 << 1.0 << -1.0 << 0.5
        << QStringList{"-1", "-0.5", "0", "0.5", "1"};
    QTest::newRow("bars on both sides of zero")
        << balance << balance_of(100, -80, 5, 2) << v << false << 100.0 << -89.0 << 109.0 << -50.0 << 50.0
        << QStringList{"-50", "0", "50", "100"};
    QTest::newRow("all bars zero")
        << balance << balance_of(0, 0, 0, 0) << v << false << 0.0 << 0.0 << 1.0 << 0.0 << 0.2
        << QStringList{"0", "0.2", "0.4", "0.6", "0.8", "1"};
    // Inflows of 1e-10 and nothing else: a span Qt Charts would take for none,
    // drawn in the window around coinciding values.
    QTest::newRow("a bar of 1e-10, the others zero")
        << balance << balance_of(1e-10, 0, 0, 0) << v << false << 1e-10 << 5e-11 - 1 << 5e-11 + 1 << -0.5 << 0.5
        << QStringList{"-0.5", "0", "0.5", "1"};

    // Steps that are exact powers of ten: past five times the decade, and a
    // span of exactly six steps of ten (57.142857142857146 · 1.05 = 60).
    QTest::newRow("step of ten, next decade up")
        << balance << balance_of(50, 0, 0, 0) << v << false << 50.0 << 0.0 << 52.5 << 0.0 << 10.0
        << QStringList{"0", "10", "20", "30", "40", "50"};
    QTest::newRow("step of exactly ten")
        << balance << balance_of(57.142857142857146, 0, 0, 0) << v << false << 57.142857142857146 << 0.0 << 60.0 << 0.0 << 10.0
        << QStringList{"0", "10", "20", "30", "40", "50", "60"};
    // Four significant digits, then the exponent: short labels at any scale.
    QTest::newRow("labels of five digits")
        << balance << balance_of(12000, 0, 0, 0) << v << false << 12000.0 << 0.0 << 12600.0 << 0.0 << 2500.0
        << QStringList{"0", "2500", "5000", "7500", "1e+04", "1.25e+04"};

    // Beyond 1e300 Qt is handed scaled values; the labels tell the true ones.
    QTest::newRow("flows beyond 1e300")
        << pump << pump_at(1e300, 30) << h << true << 5e299 << 4.5e299 << 1.55e300
        << 6e299 << 2e299 << QStringList{"6e+299", "8e+299", "1e+300", "1.2e+300", "1.4e+300"};
    QTest::newRow("flows beyond 1e300, steps of 2.5")
        << pump << pump_at(1.2e300, 30) << h << true << 6e299 << 5.4e299 << 1.86e300 << 7.5e299
        << 2.5e299 << QStringList{"7.5e+299", "1e+300", "1.25e+300", "1.5e+300", "1.75e+300"};
    QTest::newRow("a bar of 1e308")
        << balance << balance_of(1e308, 800, 50, 20) << v << true << 1e308 << 0.0 << 1.05e308 << 0.0 << 2e307
        << QStringList{"0", "2e+307", "4e+307", "6e+307", "8e+307", "1e+308"};
    QTest::newRow("bars of ±1e308")
        << balance << balance_of(1e308, -1e308, 50, 20) << v << true << 1e308
        << -1.1e308 << 1.1e308 << -1e308 << 5e307
        << QStringList{"-1e+308", "-5e+307", "0", "5e+307", "1e+308"};
    // The step of a span beyond the largest double comes from the range drawn.
    QTest::newRow("bars of ±1.4e308")
        << balance << balance_of(1.4e308, -1.4e308, 50, 20) << v << true << 1.4e308
        << -1.54e308 << 1.54e308 << -1e308 << 1e308
        << QStringList{"-1e+308", "0", "1e+308"};
}

void TestChartDrawing::axes_as_drawn()
{
    QFETCH(QString, page_title);
    QFETCH(QString, fields);
    QFETCH(int, orientation);
    QFETCH(bool, scaled);
    QFETCH(double, first);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, anchor);
    QFETCH(double, interval);
    QFETCH(QStringList, labels);
    const auto along = Qt::Orientation(orientation);

    ChartPanel* panel = draw(page_title, fields);
    QVERIFY(panel);
    QChart* chart = panel->chart();
    const auto axes = chart->axes(along);
    QCOMPARE(axes.size(), 1);

    // The factor between the true values and the ones Qt holds: an exact
    // power of two below 1 where the values are huge, 1 elsewhere.
    double scale = 1;
    const double given = first_value_given(chart, along);
    if (first != 0) {
        scale = given / first;
        int exponent = 0;
        QCOMPARE(std::frexp(scale, &exponent), 0.5);
    } else {
        QCOMPARE(given, 0.0);
    }
    QCOMPARE(scale < 1, scaled);

    // What the axis holds.
    double axis_min = 0;
    double axis_max = 0;
    if (!scaled) {
        auto* axis = qobject_cast<QValueAxis*>(axes.first());
        QVERIFY(axis);
        QCOMPARE(axis->labelFormat(), QStringLiteral("%.4g"));
        QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(axis->tickAnchor() + 1, anchor + 1); // fuzzy, also at zero
        QCOMPARE(axis->tickInterval(), interval);
        axis_min = axis->min();
        axis_max = axis->max();
    } else {
        auto* axis = qobject_cast<QCategoryAxis*>(axes.first());
        QVERIFY(axis);
        QCOMPARE(axis->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
        // One boundary per tick, at the tick's value, labelled with it.
        const QStringList ticks = axis->categoriesLabels();
        QCOMPARE(ticks, labels);
        for (int k = 0; k < ticks.size(); ++k) {
            const double at = axis->endValue(ticks[k]) / scale;
            const double expected = (anchor / 2 + k * (interval / 2)) * 2; // halves: no overflow
            QVERIFY2(std::abs(at - expected) <= std::abs(interval) * 1e-9,
                     qPrintable(ticks[k] + QStringLiteral(" at %1").arg(at)));
        }
        axis_min = axis->min();
        axis_max = axis->max();
    }
    if (min == 0)
        QCOMPARE(axis_min, 0.0);
    else
        QCOMPARE(axis_min / scale, min);
    QCOMPARE(axis_max / scale, max);

    // What the user reads: the labels, in order, each standing at the value it
    // tells (within three pixels).
    const QList<ShownLabel> shown = shown_labels(panel, along);
    QCOMPARE(texts_of(shown), labels);
    const QRectF plot = chart->plotArea();
    const double pixels = along == Qt::Horizontal ? plot.width() : plot.height();
    const double tolerance = 3 * (axis_max / scale - axis_min / scale) / pixels;
    for (const ShownLabel& label : shown) {
        const double told = label.text.toDouble();
        const double at = label.at / scale;
        QVERIFY2(std::abs(at - told) <= tolerance,
                 qPrintable(QStringLiteral("%1 drawn at %2").arg(label.text).arg(at)));
    }
}

// The bars' categories under them, in their order, whatever the values.
void TestChartDrawing::categories_as_drawn()
{
    const QStringList expected{"Apports", "Consommation", "Evaporation", "Fuites"};
    for (const QString& fields : {balance_of(1000, 800, 50, 20), balance_of(1e308, -1e308, 50, 20)}) {
        ChartPanel* panel = draw(QStringLiteral("Bilan Hydrique"), fields);
        QVERIFY(panel);
        auto* axis = qobject_cast<QBarCategoryAxis*>(panel->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        QCOMPARE(axis->categories(), expected);
        QCOMPARE(texts_of(shown_labels(panel, Qt::Horizontal)), expected);
    }
}

// A blue solid line of width 2 without markers, and a red circle of size 8.
void TestChartDrawing::pump_curve_pens()
{
    ChartPanel* panel = draw(QStringLiteral("Sélection de Pompes"), pump_at(100, 30));
    QVERIFY(panel);
    const auto series = panel->chart()->series();
    QCOMPARE(series.size(), 2);
    auto* curve = qobject_cast<QLineSeries*>(series[0]);
    QVERIFY(curve);
    QCOMPARE(curve->pen().color(), QColor(0, 0, 255));
    QCOMPARE(curve->pen().widthF(), 2.0);
    QCOMPARE(curve->pen().style(), Qt::SolidLine);
    QVERIFY(!curve->pointsVisible());
    auto* point = qobject_cast<QScatterSeries*>(series[1]);
    QVERIFY(point);
    QCOMPARE(point->color(), QColor(255, 0, 0));
    QCOMPARE(point->borderColor(), QColor(255, 0, 0));
    QCOMPARE(point->markerShape(), QScatterSeries::MarkerShapeCircle);
    QCOMPARE(point->markerSize(), 8.0);
}

// The IDF lines ask for no width: they are drawn as wide as Qt Charts draws a
// line series of its own accord.
void TestChartDrawing::idf_lines_take_the_default_width()
{
    QChart reference;
    auto* plain = new QLineSeries;
    reference.addSeries(plain);
    const qreal default_width = plain->pen().widthF();

    ChartPanel* panel = draw(QStringLiteral("Courbes IDF"), QString());
    QVERIFY(panel);
    const auto series = panel->chart()->series();
    QCOMPARE(series.size(), 2);
    const QList<QColor> colours{QColor(0, 0, 255), QColor(255, 0, 0)};
    for (int i = 0; i < 2; ++i) {
        auto* line = qobject_cast<QLineSeries*>(series[i]);
        QVERIFY(line);
        QCOMPARE(line->pen().color(), colours[i]);
        QCOMPARE(line->pen().style(), Qt::SolidLine);
        QCOMPARE(line->pen().widthF(), default_width);
        QVERIFY(!line->pointsVisible());
    }
}

// Each bar filled and outlined in its own colour (CSS blue, red, green, orange).
void TestChartDrawing::bars_colours_and_borders()
{
    ChartPanel* panel = draw(QStringLiteral("Bilan Hydrique"), balance_of(1000, 800, 50, 20));
    QVERIFY(panel);
    auto* series = qobject_cast<QStackedBarSeries*>(panel->chart()->series().value(0));
    QVERIFY(series);
    const QList<QColor> colours{QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0),
                                QColor(255, 165, 0)};
    QCOMPARE(series->count(), colours.size());
    for (int i = 0; i < colours.size(); ++i) {
        QBarSet* set = series->barSets().at(i);
        QCOMPARE(set->color(), colours[i]);
        QCOMPARE(set->borderColor(), colours[i]);
    }
}

VELMORA_TEST_MAIN(TestChartDrawing)
#include "tst_chart_drawing.moc"
