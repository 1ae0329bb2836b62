#pragma once

class QLineEdit;
class QWidget;

namespace velmora::gui {

// How a form field takes and leaves the keyboard focus, for the eye and for
// a screen reader:
// - arriving from the keyboard (Tab, Shift+Tab, a shortcut, a new page) selects
//   its whole text, so that typing replaces the value; the selection comes
//   after the focus, so a screen reader says the label, then the value, once
//   (the other order makes it say the value, "sélectionné", the label and the
//   value again);
// - leaving with Tab keeps the selection quiet (a field deselected on its way
//   out is heard as « Texte désélectionné »);
// - a focus ring at 3:1 against the page in any palette, and the ring of a
//   field its page could not read, in an error colour (page_marks.h).
void manage_focus(QLineEdit* field);

// The same focus ring for the other stops of a page (lists, buttons, results),
// whatever the style draws of its own.
void add_focus_ring(QWidget* widget);

// The mark of a field its page could not read (page_marks.h sets it): the
// field's ring in an error colour, and for a screen reader "invalid entry".
void set_unreadable_mark(QLineEdit* field, bool unreadable);
bool is_marked_unreadable(const QWidget* field);

} // namespace velmora::gui
