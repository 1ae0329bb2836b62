#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

namespace velmora::gui {

// Every unit of `text` of the given kind, as offsets [start, end): grapheme
// clusters, words and the runs between them, sentences; a single-line field
// is one line and one paragraph. Empty text has no unit.
struct TextUnit {
    int start;
    int end;
};
QList<TextUnit> text_units(const QString& text, QAccessible::TextBoundaryType type);

enum class Side { At, Before, After };

// The unit of `text` at `offset` (at the end of the text: the last unit), the
// one that ends where it starts (at the end: the last unit), or the one that
// starts where it ends (at the end: none). -1 stands for the end. No unit
// gives an empty range at -1, as Qt's own interfaces report it.
QString unit_near(const QString& text, int offset, QAccessible::TextBoundaryType type, Side side,
                  int* start, int* end);

// Where a text question has no answer: an empty range at -1.
QString no_text(int* start, int* end);

} // namespace velmora::gui
