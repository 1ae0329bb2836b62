#pragma once

#include "calculations/page_definition.h"
#include "calculations/worksheet.h"
#include "gui/frame/carried_from.h"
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
    std::shared_ptr<const CarriedFrom> carried{}; // the value it held was carried from another page
};

// A number the result shows, with what it is: for the note's tables.
struct ShownValue {
    QString quantity; // "Débit de pointe"
    double value;
    int decimals;
    QString unit;     // "m³/s"
};

// A note another view of a page wrote whole (a series over one of its
// fields): its body, as a journal holds it.
struct WrittenNote {
    QString html;
    QString text;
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
    // The formula's values, one per result of the definition, and those its
    // remarks state (Outcome): what is carried into another page.
    std::vector<double> values;
    std::vector<std::optional<double>> stated;
    QStringList remarks;
    std::vector<calc::Check> checks; // for the note's verification lines
    bool failed = false;
    QStringList unreadable;  // objectNames of the fields that could not be read
    std::optional<DrawnChart> chart;
    std::shared_ptr<const WrittenNote> written_note; // set: the note is this, as written
};

} // namespace velmora::gui
