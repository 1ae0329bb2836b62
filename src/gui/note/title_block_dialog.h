#pragma once

#include <QString>

class QWidget;

// « En-tête des notes… »: the small window in which the session's title
// block is typed (title_block.h).
namespace velmora::gui {

class Journal;

// The menu entry that opens the window.
QString title_block_action_text();

// Opens « En-tête des notes… » over `parent`'s window, filled with the
// journal's title block, the date today's where none was set; accepted, the
// journal keeps what was typed.
void edit_title_block(Journal* journal, QWidget* parent);

} // namespace velmora::gui
