#pragma once

class QLabel;
class QTextEdit;

namespace velmora::gui {

class ChartPanel;
class PageState;

// The menus of a page's results and chart: copying the result, and the
// calculation note's entries (the page's last note, greyed before its first
// computation; the session's journal).

// A result label that is copied into reports: selectable with the mouse and
// the keyboard, reached with Tab; Ctrl+C or the menu's Copy copies the
// selection, or the whole result when nothing is selected.
void make_copyable(QLabel* label, PageState* state);

// A text area's own menu, with the note's entries.
void add_note_menu(QTextEdit* text, PageState* state);

// A chart's menu entries for the note, kept current as the page computes and
// the journal grows.
void add_note_actions(ChartPanel* chart, PageState* state);

} // namespace velmora::gui
