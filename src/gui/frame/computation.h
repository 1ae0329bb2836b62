#pragma once

#include "calculations/page_definition.h"
#include "calculations/worksheet.h"
#include "gui/charts/chart_data.h"
#include "gui/help/explanation.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace velmora::gui {

// One row of a page's form as it stood when the page computed.
struct FormEntry {
    const QWidget* widget;  // only while the computation runs
    const calc::Row* row;   // what the row is, in the page's definition
    QString label;          // "Débit (L/s):"
    QString name;           // the field's objectName
    QString text;           // what it held
    bool choice = false;    // a selection list: `text` is its choice
};

// A number the result shows, with what it is: for the note's tables.
struct ShownValue {
    QString quantity; // "Débit de pointe"
    double value;
    int decimals;
    QString unit;     // "m³/s"
};

// One computation of one page, recorded once as it runs: the form as it was,
// the steps of its formula, the result it showed, the remarks beside it, or
// where it failed. The result label, the announcement and the calculation
// note are views of this one record.
struct Computation {
    const calc::PageDefinition* definition = nullptr;
    QString page_title;
    QString domain_title;
    std::shared_ptr<const PageExplanation> explanation;
    qint64 time_ms = 0; // when, in ms since the epoch
    QList<FormEntry> form;
    calc::Worksheet sheet;
    QString result;          // the text the result widget shows
    QList<ShownValue> shown;
    QStringList remarks;
    std::vector<calc::Check> checks; // for the note's verification lines
    bool failed = false;
    QStringList unreadable;  // objectNames of the fields that could not be read
    std::optional<DrawnChart> chart;
};

} // namespace velmora::gui
