#include "gui/note/office_html.h"

#include "numbers/number_format.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The number format that writes a value as `shown` writes it: as many
// decimals ("0.0000" for 0.0015), in scientific notation where `shown` is
// ("0.000E+00" for 1.235e+04). Without it Writer shows a "General" cell to
// two decimals only: a typed 0.0015 became 0, a 0.9236 became 0.92.
QString format_of(const QString& shown)
{
    const QString text = shown.trimmed();
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? text : text.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : mantissa.size() - point - 1;
    QString format = u"0"_s;
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    if (e >= 0)
        format += u"E+00"_s;
    return format;
}

} // namespace

QString number_cell(double value, const QString& shown, QChar mark, const QString& display)
{
    QString written = display;
    if (written.isEmpty()) {
        written = shown;
        if (mark != u'.')
            written.replace(u'.', mark);
    }
    if (!std::isfinite(value))
        return text_cell(written);
    return u"<td sdval=\""_s + format_shortest(value) + u"\" sdnum=\"1033;0;"_s + format_of(shown)
        + u"\">"_s + written.toHtmlEscaped() + u"</td>"_s;
}

QString text_cell(const QString& text)
{
    return u"<td>"_s + text.toHtmlEscaped() + u"</td>"_s;
}

QString header_cell(const QString& text)
{
    return u"<th>"_s + text.toHtmlEscaped() + u"</th>"_s;
}

QString table_start()
{
    return u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"_s;
}

} // namespace velmora::gui
