#include "gui/accessibility/text_units.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace velmora::gui {

namespace {

// The unit holding the character at `offset`; past the end of the text, the
// last unit. Nothing (-1) for empty text.
qsizetype unit_index_at(const QList<TextUnit>& units, int offset)
{
    if (units.isEmpty())
        return -1;
    const auto it = std::ranges::upper_bound(units, offset, {}, &TextUnit::end);
    return it == units.end() ? units.size() - 1 : it - units.begin();
}

} // namespace

QString no_text(int* start, int* end)
{
    *start = -1;
    *end = -1;
    return {};
}

QString unit_near(const QString& text, int offset, QAccessible::TextBoundaryType type, Side side,
                  int* start, int* end)
{
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return no_text(start, end);
    const QList<TextUnit> units = text_units(text, type);
    if (units.isEmpty())
        return no_text(start, end);
    const qsizetype here = unit_index_at(units, offset);
    qsizetype index = here;
    if (side == Side::Before)
        index = offset >= length ? units.size() - 1 : here - 1;
    else if (side == Side::After)
        index = offset >= length ? units.size() : here + 1;
    if (index < 0 || index >= units.size())
        return no_text(start, end);
    *start = units[index].start;
    *end = units[index].end;
    return text.mid(*start, *end - *start);
}

QList<TextUnit> text_units(const QString& text, QAccessible::TextBoundaryType type)
{
    const int length = int(text.size());
    if (length == 0)
        return {};
    QTextBoundaryFinder::BoundaryType finder_type = QTextBoundaryFinder::Grapheme;
    switch (type) {
    case QAccessible::CharBoundary:
        finder_type = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        finder_type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finder_type = QTextBoundaryFinder::Sentence;
        break;
    default:
        // A field holds one line: it is the line, the paragraph and the whole.
        return {{.start = 0, .end = length}};
    }
    QTextBoundaryFinder finder(finder_type, text);
    QList<TextUnit> units;
    int start = 0;
    // toNextBoundary() moves forward on each call and returns -1 past the end:
    // at most length + 1 steps.
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        // Words: a boundary counts where a word starts or ends, so that a word
        // and the run of blanks or signs between two words are units each.
        const bool counts = finder_type != QTextBoundaryFinder::Word || next == length
            || (finder.boundaryReasons()
                & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
        if (!counts)
            continue;
        units.append({.start = start, .end = int(next)});
        start = int(next);
        if (next >= length)
            break;
    }
    return units;
}

} // namespace velmora::gui
