#pragma once

#include <QString>

// The parts of a label or an axis title written "quantity (unit):".
namespace velmora::gui {

// "Débit" out of "Débit (L/s):": a label without its colon and unit.
QString quantity_of(const QString& label);

// "L/s" out of "Débit (L/s):" or "Débit (L/s)", or nothing.
QString unit_of_label(const QString& label);

} // namespace velmora::gui
