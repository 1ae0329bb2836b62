#pragma once

#include <QString>

#include <memory>

class QLineEdit;
class QWidget;

namespace velmora::gui {

// Where the value a field holds was carried from: a result of another page,
// as that page computed it. The page's record of a computation keeps it with
// the field's row (computation.h), and its note says it.
struct CarriedFrom {
    QString page;   // the page that computed it: "Débits de Pointe"
    QString symbol; // its symbol there: "Q"
    double value;   // as computed there, in `unit`
    QString unit;   // "m³/s"
    QString text;   // what was written into the field
};

// Marks `field`, whose text is `from.text` now, as holding a value carried
// from `from`: its tooltip and accessible description say where it came from
// (« Reporté de Débits de Pointe (0.833333 m³/s) ») until its text changes
// (typed over, another value carried, an undo), when the origin is forgotten
// and they are what they were before.
void mark_carried(QLineEdit* field, const CarriedFrom& from);

// Where the value `field` holds now was carried from, if it was; shared
// with the records of the computations that read it (a record of a field
// never carried holds a null pointer, not a copy).
std::shared_ptr<const CarriedFrom> carried_from(const QWidget* field);

// « Reporté de Débits de Pointe (0.833333 m³/s) »: the value to six
// significant digits, as the calculation note writes its steps.
QString carried_text(const CarriedFrom& from);

// A page named after « de »: « de Débits de Pointe », « d'Intensité de Pluie ».
QString of_page(const QString& title);

} // namespace velmora::gui
