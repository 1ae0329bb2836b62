/*
 * Reads a page's fields into the worksheet and records the numbers its result shows. read() enters
 * a field's value as a named term, let() stores a derived one, and the text functions append to
 * `shown` while they format. `form` must be filled before read(), which looks up the field's label
 * there.
 */
#include "gui/frame/computation.h"

#include "gui/frame/label_text.h"

#include "numbers/number_format.h"
#include "gui/frame/number_input.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace velmora::gui {

calc::Term Computation::read(const QLineEdit* field)
{
    const double value = read_number(field);
    QString label;
    for (const FormEntry& entry : std::as_const(form)) {
        if (entry.widget == field) {
            label = entry.label;
            break;
        }
    }
    // A field absent from the form, or with an empty label, goes by its objectName; "Débit (L/s):"
    // gives "Débit".
    const QString symbol = label.isEmpty() ? field->objectName() : quantity_of(label);
    return sheet.input(symbol.toStdString(), value);
}

double Computation::number(const QLineEdit* field)
{
    return read(field).value();
}

double Computation::let(const std::string& symbol, const calc::Term& expression,
                        const std::string& unit)
{
    return sheet.let(symbol, expression, unit).value();
}

QString Computation::value_text(const QString& prefix, double value, int decimals,
                                const QString& suffix)
{
    // The unit is trimmed for the record only: a suffix " L/s" keeps its space in the returned
    // text.
    shown.append({.quantity = quantity_of(prefix),
                  .value = value,
                  .decimals = decimals,
                  .unit = suffix.trimmed()});
    return prefix + format_fixed(value, decimals) + suffix;
}

QString Computation::number_text(const QString& quantity, double value, int decimals,
                                 const QString& unit)
{
    shown.append({.quantity = quantity, .value = value, .decimals = decimals, .unit = unit});
    return format_fixed(value, decimals);
}

void Computation::remark(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        remarks.append(QString::fromStdString(text));
}

} // namespace velmora::gui
