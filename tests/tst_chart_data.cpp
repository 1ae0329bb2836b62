// What a drawn figure tells outside its picture: the description a screen
// reader speaks and the table "Copier les données" copies, both from the
// values drawn, and nothing else.
#include "gui/charts/chart_data.h"
#include "test_main.h"

#include <QTest>

#include <limits>

using namespace velmora::gui;
using namespace Qt::StringLiterals;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

class TestChartData : public QObject {
    Q_OBJECT
private slots:
    void drawable_lines_keep_finite_points();
    void lines_data();
    void lines();
    void bars_data();
    void bars();
    void document_texts_kept_as_given();
};

void TestChartData::drawable_lines_keep_finite_points()
{
    const std::vector<LineSpec> drawn = drawable_lines(
        {{.name = u"a"_s, .points = {{0, 1}, {kInf, 2}, {1, kNaN}, {2, 3}}, .color = Qt::blue, .width = 2},
         {.name = u"b"_s, .points = {{kNaN, kNaN}}, .color = Qt::red, .marker_size = 8}});
    QCOMPARE(drawn.size(), 2u);
    QCOMPARE(drawn[0].points, QList<QPointF>({{0, 1}, {2, 3}}));
    QCOMPARE(drawn[0].width, 2.0);
    QVERIFY(drawn[1].points.isEmpty()); // kept, with nothing to draw
    QCOMPARE(drawn[1].marker_size, 8.0);
}

void TestChartData::lines_data()
{
    QTest::addColumn<QString>("x_title");
    QTest::addColumn<QString>("x_unit");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("table");
    const QString header = u"Série\tDébit (m³/h)\tHauteur (m)\n"_s;
    QTest::newRow("values with their units")
        << u"Débit (m³/h)"_s << u"m³/h"_s << QList<QPointF>{{50, 39}, {0.1, 1e300}}
        << u"Courbe. H-Q\u202F: 50\u00A0m³/h, 39\u00A0m\u202F; 0.1\u00A0m³/h, 1e+300\u00A0m."_s
        << header + u"H-Q\t50\t39\nH-Q\t0.1\t1e+300\n"_s;
    // Said to six significant digits; copied in the shortest form that reads back.
    QTest::newRow("a binary residue, negative zero")
        << u"Débit (m³/h)"_s << u"m³/h"_s << QList<QPointF>{{0.30000000000000004, -0.0}}
        << u"Courbe. H-Q\u202F: 0.3\u00A0m³/h, -0\u00A0m."_s
        << header + u"H-Q\t0.30000000000000004\t-0\n"_s;
    QTest::newRow("more digits than are said")
        << u"Débit (m³/h)"_s << u"m³/h"_s << QList<QPointF>{{46.275000000000006, 1234567}}
        << u"Courbe. H-Q\u202F: 46.275\u00A0m³/h, 1.23457e+06\u00A0m."_s
        << header + u"H-Q\t46.275000000000006\t1234567\n"_s;
    QTest::newRow("points not drawn are not told")
        << u"Débit (m³/h)"_s << u"m³/h"_s << QList<QPointF>{{kInf, 3}, {5, 6}, {7, kNaN}}
        << u"Courbe. H-Q\u202F: 5\u00A0m³/h, 6\u00A0m."_s << header + u"H-Q\t5\t6\n"_s;
    QTest::newRow("nothing drawn: the title alone")
        << u"Débit (m³/h)"_s << u"m³/h"_s << QList<QPointF>{{kNaN, 1}} << u"Courbe."_s << header;
    QTest::newRow("axis title without a unit")
        << u"Rang"_s << QString() << QList<QPointF>{{1, 2}} << u"Courbe. H-Q\u202F: 1, 2\u00A0m."_s
        << u"Série\tRang\tHauteur (m)\nH-Q\t1\t2\n"_s;
}

void TestChartData::lines()
{
    QFETCH(QString, x_title);
    QFETCH(QString, x_unit);
    QFETCH(QList<QPointF>, points);
    QFETCH(QString, description);
    QFETCH(QString, table);
    const ChartText text =
        chart_text({.title = u"Courbe"_s, .x_title = x_title, .y_title = u"Hauteur (m)"_s, .x_unit = x_unit,
                    .y_unit = u"m"_s},
                   {{.name = u"H-Q"_s, .points = points, .color = Qt::blue}});
    QCOMPARE(text.description, description);
    QCOMPARE(text.table, table);
}

void TestChartData::bars_data()
{
    QTest::addColumn<QList<double>>("values"); // of the categories A, B and C
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("table");
    const QString header = u"Catégorie\tVolume (m³/jour)\n"_s;
    QTest::newRow("every bar") << QList<double>{1000, -80, 0}
                               << u"Bilan. A\u202F: 1000\u00A0m³/jour\u202F; B\u202F: -80\u00A0m³/jour\u202F; "
                                  u"C\u202F: 0\u00A0m³/jour."_s
                               << header + u"A\t1000\nB\t-80\nC\t0\n"_s;
    QTest::newRow("an undrawable bar is not told") << QList<double>{kNaN, 5, -kInf}
                                                   << u"Bilan. B\u202F: 5\u00A0m³/jour."_s
                                                   << header + u"B\t5\n"_s;
    QTest::newRow("nothing drawn") << QList<double>{kInf, kNaN, kNaN} << u"Bilan."_s << header;
}

void TestChartData::bars()
{
    QFETCH(QList<double>, values);
    QFETCH(QString, description);
    QFETCH(QString, table);
    std::vector<BarSpec> bars;
    const QStringList categories{u"A"_s, u"B"_s, u"C"_s};
    bars.reserve(static_cast<std::size_t>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        bars.push_back({.category = categories[i], .value = values[i], .color = Qt::blue});
    const ChartText text =
        chart_text({.title = u"Bilan"_s, .y_title = u"Volume (m³/jour)"_s, .y_unit = u"m³/jour"_s}, bars);
    QCOMPARE(text.description, description);
    QCOMPARE(text.table, table);
}

// Titles, axis titles, series names and categories are the pages' own texts:
// the description's typography never reaches into them, and the table keeps
// plain values (no no-break space anywhere).
void TestChartData::document_texts_kept_as_given()
{
    const ChartText lines = chart_text(
        {.title = u"Courbes Intensité-Durée-Fréquence"_s, .x_title = u"Durée (min)"_s,
         .y_title = u"Intensité (mm/h)"_s, .x_unit = u"min"_s, .y_unit = u"mm/h"_s},
        {{.name = u"T=10 ans"_s, .points = {{5, 150}}, .color = Qt::blue}});
    QCOMPARE(lines.description,
             u"Courbes Intensité-Durée-Fréquence. T=10 ans\u202F: 5\u00A0min, 150\u00A0mm/h."_s);
    QCOMPARE(lines.table, u"Série\tDurée (min)\tIntensité (mm/h)\nT=10 ans\t5\t150\n"_s);

    const ChartText bars = chart_text({.title = u"Bilan Hydrique : test ?"_s, .y_title = u"V"_s},
                                      {{.category = u"Fuites : réseau"_s, .value = 2, .color = Qt::red}});
    QCOMPARE(bars.description, u"Bilan Hydrique : test ?. Fuites : réseau\u202F: 2."_s);
    QCOMPARE(bars.table, u"Catégorie\tV\nFuites : réseau\t2\n"_s);
    for (const QString& table : {lines.table, bars.table}) {
        QVERIFY(!table.contains(QChar(0x202F)));
        QVERIFY(!table.contains(QChar(0x00A0)));
    }
}

VELMORA_TEST_APPLESS_MAIN(TestChartData)
#include "tst_chart_data.moc"
