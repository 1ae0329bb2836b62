#pragma once

class QLabel;

namespace velmora::gui {

class PageState;

// What a page shows of its own state, beside the texts its computation sets:
// - a result that no longer belongs to the form (a field edited, a choice
//   changed since the computation) is stale until the next computation: in the
//   palette's placeholder colour and in italics, still legible (4.5:1), its
//   accessible description saying so, said once when it becomes stale; the
//   result's text stays as it is;
// - each field the last computation could not read is marked until it is
//   edited: a ring in an error colour (3:1 against the page), the accessible
//   state `invalid`, a description and tooltip that say why (a decimal comma
//   between digits is the first thing a French user types).
// Call once the page is complete.
void watch_page_state(PageState& page);

// Whether the page's result is stale now: its form changed since it computed.
bool is_stale(const PageState& page);

// The look of a page's remark line, apart from its result: indented, in the
// remark colour of the window's palette (4.5:1), followed when the palette
// changes (a desktop turned dark).
void dress_remark_line(QLabel* line);

} // namespace velmora::gui
