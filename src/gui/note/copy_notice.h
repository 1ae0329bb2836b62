#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a copy did, seen on screen: a small box like a tooltip beside the
// result (« Note de calcul copiée »), gone after two seconds or at the next
// key pressed, whichever comes first. A screen reader is told the same by an
// announcement (announcer.h); the box itself says nothing more.
namespace velmora::gui {

inline constexpr int kCopyNoticeMs = 2000;

// Shows `text` beside `near`, inside its window: one box per window, which a
// new copy moves and renames.
void show_copy_notice(QWidget* near, const QString& text);

// Tells a screen reader `text` (announce) and shows it beside the result of
// the page that holds `source`, or beside `source` where the page has no
// result in view (a chart page).
void tell_beside_result(QWidget* source, const QString& text);

// The box shown in `window`, visible or not, or nullptr (for the tests).
QLabel* copy_notice_of(const QWidget* window);

} // namespace velmora::gui
