#pragma once

#include <QString>

namespace velmora::gui {

// The one error text of every page: shown in place of the result when a field
// cannot be read or the arithmetic has no meaningful result.
inline const QString kErrorText = QStringLiteral("Erreur: valeurs numériques requises");

} // namespace velmora::gui
