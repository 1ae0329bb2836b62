// Charts where room is short and on a dark desktop: a page scrolls rather
// than squeeze its chart, which keeps its whole axis titles and every tick
// label; on a dark palette the plot area stays light, so that the series'
// colours keep their contrast, and the focus rings stand out in any palette.
// Run on the desktop screen and on a 1920 × 1080 screen at scale 2.
#include "gui/charts/chart_panel.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;
using velmora::gui::ChartPanel;

namespace {

// A dark scheme whose highlight hardly stands out: 1.2:1 against its window.
QPalette dark_with_dull_highlight()
{
    return dark_palette(QColor(50, 60, 80));
}

// Every text the figure shows: its title, axis titles, tick labels, legend.
QStringList shown_texts(ChartPanel* chart)
{
    QStringList texts;
    const auto items = chart->scene()->items();
    for (QGraphicsItem* item : items) {
        if (!item->isVisible())
            continue;
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    return texts;
}

struct ChartPage {
    QString title;
    QStringList must_show; // axis titles and tick labels that must stay whole
};

const QList<ChartPage> kChartPages = {
    {.title = u"Courbes IDF"_s, .must_show = {u"Durée (min)"_s, u"Intensité (mm/h)"_s}},
    {.title = u"Sélection de Pompes"_s,
     .must_show = {u"Débit (m³/h)"_s, u"Hauteur (m)"_s, u"30"_s}},
    {.title = u"Bilan Hydrique"_s,
     .must_show = {u"Volume (m³/jour)"_s, u"Apports"_s, u"Consommation"_s, u"Evaporation"_s, u"Fuites"_s}},
};

QScrollArea* scroll_area_of(QWidget* page)
{
    return qobject_cast<QScrollArea*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
}

} // namespace

class TestChartSpace : public QObject {
    Q_OBJECT
private slots:
    void small_window_data();
    void small_window();
    void dark_plot_area_data();
    void dark_plot_area();
    void focus_rings_stand_out_data();
    void focus_rings_stand_out();
};

void TestChartSpace::small_window_data()
{
    QTest::addColumn<int>("entry");
    for (qsizetype i = 0; i < kChartPages.size(); ++i)
        QTest::newRow(qPrintable(kChartPages[i].title)) << int(i);
}

// In a 700 × 450 window the chart keeps 420 × 280 and its texts, and the page
// scrolls to show the rest.
void TestChartSpace::small_window()
{
    QFETCH(int, entry);
    const ChartPage& expected = kChartPages[entry];
    Velmora window;
    window.resize(700, 450);
    QVERIFY(show_exposed(window));
    QWidget* page = show_page(window, expected.title);
    QVERIFY(page);
    QVERIFY(press(page));
    QCoreApplication::processEvents();
    auto* chart = page->findChild<ChartPanel*>();
    QVERIFY(chart);
    QTRY_VERIFY(chart->isVisible());
    QVERIFY2(chart->width() >= 420 && chart->height() >= 280,
             qPrintable(u"%1 × %2"_s.arg(chart->width()).arg(chart->height())));
    QScrollArea* area = scroll_area_of(page);
    QVERIFY(area);
    // It scrolls where the page needs more room than the window gives it.
    // (A page with a word-wrapped remark line needs the height its width gives it.)
    const int needed = page->hasHeightForWidth() ? page->heightForWidth(area->viewport()->width())
                                                 : page->minimumSizeHint().height();
    const bool taller = std::max(needed, page->minimumSizeHint().height()) > area->viewport()->height();
    QCOMPARE(area->verticalScrollBar()->isVisible(), taller);
    const bool wider = page->minimumSizeHint().width() > area->viewport()->width();
    QCOMPARE(area->horizontalScrollBar()->isVisible(), wider);
    const QStringList texts = shown_texts(chart);
    for (const QString& text : expected.must_show)
        QVERIFY2(texts.contains(text), qPrintable(text + u" not among: "_s + texts.join(u" | "_s)));
    for (const QString& text : texts)
        QVERIFY2(!text.contains(u'…'), qPrintable(text));
}

void TestChartSpace::dark_plot_area_data()
{
    small_window_data();
}

// On a dark palette the frame follows the palette and the plot area stays
// light: every series colour keeps 3:1 against it (the document's orange
// excepted: no background gives both it and pure blue 3:1; its bars stand
// between bars and above the axis), the tick labels 4.5:1 against the frame.
void TestChartSpace::dark_plot_area()
{
    QFETCH(int, entry);
    const ChartPage& expected = kChartPages[entry];
    Velmora window;
    window.setPalette(dark_palette());
    QVERIFY(show_exposed(window));
    QWidget* page = show_page(window, expected.title);
    QVERIFY(page);
    QVERIFY(press(page));
    auto* chart = page->findChild<ChartPanel*>();
    QVERIFY(chart);
    QTRY_VERIFY(chart->isVisible());
    const QImage drawn = chart->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    const QRectF plot = chart->chart()->plotArea();
    const QPoint frame_point(int(4 * ratio), int(4 * ratio));
    const QColor frame = drawn.pixelColor(frame_point);
    // Just inside the plot area's top-right corner, where nothing is drawn.
    const QPointF inside = chart->mapFromScene(plot.topRight() + QPointF(-3, 3));
    const QColor paper = drawn.pixelColor(QPoint(int(inside.x() * ratio), int(inside.y() * ratio)));
    QVERIFY2(contrast(frame, QColor(35, 35, 35)) < 1.5, qPrintable(frame.name()));
    QVERIFY2(luminance(paper) > 0.8, qPrintable(paper.name()));
    const QList<QColor> series = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)};
    for (const QColor& colour : series)
        QVERIFY2(contrast(colour, paper) >= 3.0, qPrintable(colour.name() + u" on "_s + paper.name()));
    const QColor ticks = chart->chart()->axes().first()->labelsBrush().color();
    QVERIFY2(contrast(ticks, frame) >= 4.5, qPrintable(ticks.name() + u" on "_s + frame.name()));
}

void TestChartSpace::focus_rings_stand_out_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette, dark highlight") << true;
}

// The focus ring of a field and of a chart, as drawn, reaches 3:1 against
// what surrounds it.
void TestChartSpace::focus_rings_stand_out()
{
    QFETCH(bool, dark);
    Velmora window;
    if (dark)
        window.setPalette(dark_with_dull_highlight());
    // After the first activation's own focus in the first field.
    QVERIFY(show_active(window));
    QWidget* page = show_page(window, u"Bilan Hydrique");
    QVERIFY(page);
    QVERIFY(press(page));
    auto* field = page->findChild<QLineEdit*>(u"inflow_input"_s);
    QVERIFY(field);
    QVERIFY(focus_on(field));
    QCoreApplication::processEvents();
    const QImage field_image = field->grab().toImage();
    const QColor field_frame = field_image.pixelColor(field_image.width() / 2, 0);
    const QColor around = field->palette().color(QPalette::Window);
    QVERIFY2(contrast(field_frame, around) >= 3.0,
             qPrintable(field_frame.name() + u" on "_s + around.name()));

    auto* chart = page->findChild<ChartPanel*>();
    QVERIFY(chart);
    QVERIFY(focus_on(chart));
    QCoreApplication::processEvents();
    const QImage chart_image = chart->grab().toImage();
    const QColor chart_frame = chart_image.pixelColor(chart_image.width() / 2, int(chart_image.devicePixelRatio()));
    const QColor figure = chart->chart()->backgroundBrush().color();
    QVERIFY2(contrast(chart_frame, figure) >= 3.0,
             qPrintable(chart_frame.name() + u" on "_s + figure.name()));
}

VELMORA_TEST_MAIN(TestChartSpace)
#include "tst_chart_space.moc"
