// The table cells an office suite reads: a number keeps its value for a
// spreadsheet and its decimals for a word processor, which shows a cell in
// the "General" format to two decimals only.
#include "gui/note/office_html.h"
#include "test_main.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestOfficeHtml : public QObject {
    Q_OBJECT
private slots:
    void number_cell_data();
    void number_cell();
    void text_cells();
};

void TestOfficeHtml::number_cell_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("cell");
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* tag;
        double value;
        const char* shown;
        const char* cell;
    } rows[] = {
        {.tag = "integer", .value = 1000, .shown = "1000",
         .cell = R"(<td sdval="1000" sdnum="1033;0;0">1000</td>)"},
        {.tag = "small typed value", .value = 0.0015, .shown = "0.0015",
         .cell = R"(<td sdval="0.0015" sdnum="1033;0;0.0000">0.0015</td>)"},
        {.tag = "four digits under one", .value = 0.9236, .shown = "0.9236",
         .cell = R"(<td sdval="0.9236" sdnum="1033;0;0.0000">0.9236</td>)"},
        {.tag = "rounded to nought", .value = 0, .shown = "0.00",
         .cell = R"(<td sdval="0" sdnum="1033;0;0.00">0.00</td>)"},
        {.tag = "negative, one decimal", .value = -13, .shown = "-13.0",
         .cell = R"(<td sdval="-13" sdnum="1033;0;0.0">-13.0</td>)"},
        {.tag = "scientific", .value = 12345, .shown = "1.235e+04",
         .cell = R"(<td sdval="12345" sdnum="1033;0;0.000E+00">1.235e+04</td>)"},
        {.tag = "scientific, no decimals", .value = 1e21, .shown = "1e+21",
         .cell = R"(<td sdval="1e+21" sdnum="1033;0;0E+00">1e+21</td>)"},
        {.tag = "infinite: a text", .value = inf, .shown = "inf",
         .cell = "<td>inf</td>"},
        {.tag = "not a number: a text", .value = std::numeric_limits<double>::quiet_NaN(), .shown = "nan",
         .cell = "<td>nan</td>"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.tag) << row.value << QString::fromUtf8(row.shown) << QString::fromUtf8(row.cell);
}

void TestOfficeHtml::number_cell()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, cell);
    QCOMPARE(velmora::gui::number_cell(value, shown), cell);
}

void TestOfficeHtml::text_cells()
{
    QCOMPARE(velmora::gui::text_cell(u"a < b & c"_s), u"<td>a &lt; b &amp; c</td>"_s);
    QCOMPARE(velmora::gui::header_cell(u"Q (m³/s)"_s), u"<th>Q (m³/s)</th>"_s);
}

VELMORA_TEST_APPLESS_MAIN(TestOfficeHtml)
#include "tst_office_html.moc"
