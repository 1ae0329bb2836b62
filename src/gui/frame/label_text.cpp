/*
 * Splits a label into quantity and unit at its last parentheses.
 */
#include "gui/frame/label_text.h"

namespace velmora::gui {

QString quantity_of(const QString& label)
{
    QString quantity = label.trimmed();
    if (quantity.endsWith(u':'))
        quantity.chop(1);
    const qsizetype open = quantity.lastIndexOf(u'(');
    // At position 0 nothing would be left: "(L/s)" stays whole, while "Débit (L/s)" is cut to
    // "Débit ".
    if (open > 0 && quantity.endsWith(u')'))
        quantity.truncate(open);
    return quantity.trimmed();
}

QString unit_of_label(const QString& label)
{
    const qsizetype open = label.lastIndexOf(u'(');
    const qsizetype close = label.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {};
    return label.mid(open + 1, close - open - 1);
}

} // namespace velmora::gui
