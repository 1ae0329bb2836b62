#pragma once

#include <QKeySequence>
#include <QString>

class QMenu;
class QWidget;

namespace velmora::gui {

class PageState;

// « Reporter dans ▸ »: a value a page computed, carried into a field of
// another page that takes the same quantity (calculations/carry.h), as the
// user's own act, like a paste; the other page then computes from its fields
// as always. The value carried is the computed double converted by the
// units' factors, written as the shortest text that reads back to it, so
// that the other page computes exactly as if the whole value had been typed.
// That page is shown, the field focused with its text selected (its result
// turns stale, page_marks.h) and the carry is announced (« Reporté : Débit
// (L/s) de Calcul de Diamètres = 833.333 »); the field keeps where its value
// came from until it is edited (carried_from.h), and the note of the page's
// next computation says it.
//
// The menu lists the fields of the window's other pages, grouped by page,
// each with its unit (« Calcul de Diamètres › Débit (L/s) »); a page with
// several values to carry has one submenu per value. A value that cannot be
// carried (no computation yet, a failed or stale one, nan, infinite, or
// beyond what a double holds in the field's unit) greys its entries, and
// each says why.

// The menu's title: « Reporter dans ».
QString carry_title();

// The key that opens the menu anywhere in a page: Ctrl+Shift+R.
QKeySequence carry_key();

// The menu of `page`'s result, made now from its last computation, as a
// child of `parent`; nullptr when no value of the page is taken by a field
// of another page of its window.
QMenu* carry_menu(PageState& page, QWidget* parent);

// Adds the menu to a result's context menu, after a separator, with its key
// shown; nothing where there is nothing to carry.
void add_carry_menu(QMenu* menu, PageState& page);

// The page's key, and the menu's entry in its chart's context menu (shown
// once the window holds a field the page's values can go to). Call once the
// page is built.
void add_carrying(PageState& page);

} // namespace velmora::gui
