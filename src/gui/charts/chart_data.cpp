#include "gui/charts/chart_data.h"

#include "gui/help/explanation.h"
#include "numbers/number_format.h"
#include "gui/note/office_html.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <iterator>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The words a description adds between the page's own texts (its title,
// series names and categories, which keep their form), in the program's one
// French typography: the colon and semicolon keep to the word before them, a
// value to its unit.
QString colon()
{
    static const QString typeset = french_typography(u" : "_s);
    return typeset;
}

QString semicolon()
{
    static const QString typeset = french_typography(u" ; "_s);
    return typeset;
}

bool finite_point(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}


// The value and its unit, which never part at the end of a spoken line (the
// axis titles' units are among those French typography knows).
QString with_unit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : french_typography(value + u' ' + unit);
}

// A plotted value as it is said: its last binary digits are nobody's.
QString with_unit(double value, const QString& unit)
{
    return with_unit(format_significant(value, 6), unit);
}

// An end of an extent, to four significant digits: what is said of it.
QString extent_end(double value, const QString& unit)
{
    return with_unit(format_significant(value, 4), unit);
}

} // namespace

std::vector<LineSpec> drawable_lines(const std::vector<LineSpec>& lines)
{
    std::vector<LineSpec> drawn = lines;
    for (LineSpec& line : drawn) {
        QList<QPointF> finite;
        std::ranges::copy_if(line.points, std::back_inserter(finite), finite_point);
        line.points = finite;
    }
    return drawn;
}

ChartText chart_text(const ChartLabels& labels, const std::vector<LineSpec>& lines)
{
    const QString& x_unit = labels.x_unit;
    const QString& y_unit = labels.y_unit;
    ChartText text{
        .description = labels.title + u'.',
        .table = u"Série\t"_s + labels.x_title + u'\t' + labels.y_title + u'\n',
        .html = table_start() + u"<tr>"_s + header_cell(u"Série"_s) + header_cell(labels.x_title)
            + header_cell(labels.y_title) + u"</tr>"_s,
    };
    // A long series is told by its extent: a screen reader cannot read ten
    // thousand points, and the table beside it holds them.
    qsizetype count = 0;
    QPointF low(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    QPointF high = -low;
    for (const LineSpec& line : lines) {
        QStringList points;
        for (const QPointF& p : line.points) {
            if (!finite_point(p))
                continue;
            ++count;
            low = {std::min(low.x(), p.x()), std::min(low.y(), p.y())};
            high = {std::max(high.x(), p.x()), std::max(high.y(), p.y())};
            if (labels.extent_only) {
                text.table += line.name + u'\t' + format_shortest(p.x()) + u'\t' + format_shortest(p.y()) + u'\n';
                continue;
            }
            text.table += line.name + u'\t' + format_shortest(p.x()) + u'\t'
                + format_shortest(p.y()) + u'\n';
            text.html += u"<tr>"_s + text_cell(line.name) + number_cell(p.x(), format_shortest(p.x()))
                + number_cell(p.y(), format_shortest(p.y())) + u"</tr>"_s;
            points << with_unit(p.x(), x_unit) + u", "_s + with_unit(p.y(), y_unit);
        }
        if (!points.isEmpty())
            text.description += u' ' + line.name + colon() + points.join(semicolon()) + u'.';
    }
    text.html += u"</table>"_s;
    if (labels.extent_only && count > 0) {
        text.description += u' ' + QString::number(count) + (count == 1 ? u" point, "_s : u" points, "_s)
            + labels.x_title + u" de "_s + extent_end(low.x(), x_unit) + u" à "_s + extent_end(high.x(), x_unit)
            + u", "_s + labels.y_title + u" de "_s + extent_end(low.y(), y_unit) + u" à "_s
            + extent_end(high.y(), y_unit) + u'.';
    }
    return text;
}

ChartText chart_text(const ChartLabels& labels, const std::vector<BarSpec>& bars)
{
    const QString& unit = labels.y_unit;
    ChartText text{
        .description = labels.title + u'.',
        .table = u"Catégorie\t"_s + labels.y_title + u'\n',
        .html = table_start() + u"<tr>"_s + header_cell(u"Catégorie"_s) + header_cell(labels.y_title)
            + u"</tr>"_s,
    };
    QStringList told;
    for (const BarSpec& bar : bars) {
        if (!std::isfinite(bar.value))
            continue; // an empty category: nothing drawn, nothing told
        text.table += bar.category + u'\t' + format_shortest(bar.value) + u'\n';
        text.html += u"<tr>"_s + text_cell(bar.category)
            + number_cell(bar.value, format_shortest(bar.value)) + u"</tr>"_s;
        told << bar.category + colon() + with_unit(bar.value, unit);
    }
    if (!told.isEmpty())
        text.description += u' ' + told.join(semicolon()) + u'.';
    text.html += u"</table>"_s;
    return text;
}

} // namespace velmora::gui
