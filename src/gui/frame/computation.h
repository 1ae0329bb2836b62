#pragma once

#include "calculations/worksheet.h"
#include "gui/charts/chart_data.h"
#include "gui/help/explanation.h"
#include "gui/frame/label_text.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace velmora::gui {

// One row of a page's form as it stood when the page computed.
struct FormEntry {
    const QWidget* widget; // only while the computation runs
    QString label;         // "Débit (L/s):"
    QString name;          // the field's objectName
    QString text;          // what it held
    bool choice = false;   // a selection list: `text` is its choice
};

// A number the result shows, with what it is: for the note's tables.
struct ShownValue {
    QString quantity; // "Débit de pointe"
    double value;
    int decimals;
    QString unit;     // "m³/s"
};

// One computation of one page, recorded once by its handler: the form as it
// was, the steps of its formula, the result it showed, the remarks beside it,
// or where it failed. The result label, the announcement and the calculation
// note are views of this one record.
struct Computation {
    QString page_title;
    QString domain_title;
    std::shared_ptr<const Explanation> explanation;
    qint64 time_ms = 0; // when, in ms since the epoch
    QList<FormEntry> form;
    calc::Worksheet sheet;
    QString result;          // the text the result widget shows
    QList<ShownValue> shown;
    QStringList remarks;
    bool failed = false;
    QStringList unreadable;  // objectNames of the fields that could not be read
    std::optional<DrawnChart> chart;

    // Reads a text field as a quantity of the formula, named by its label
    // ("Débit"); throws UnreadableField when its text is not a number.
    calc::Term read(const QLineEdit* field);
    // The same, as a plain value.
    double number(const QLineEdit* field);

    // A step of the page's own arithmetic (worksheet.h): its value.
    double let(const std::string& symbol, const calc::Term& expression, const std::string& unit = {});

    // "prefix" + the value with `decimals` places + "suffix", recorded as a
    // shown value (the prefix without its colon is the quantity).
    QString value_text(const QString& prefix, double value, int decimals, const QString& suffix);
    // The value alone with `decimals` places, recorded under `quantity`.
    QString number_text(const QString& quantity, double value, int decimals, const QString& unit);

    // Remarks that apply to this result (engineering practice), in order.
    void remark(const std::vector<std::string>& texts);
};


} // namespace velmora::gui
