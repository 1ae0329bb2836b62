#pragma once

#include "calculations/page_definition.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace velmora::gui {

class ChartPanel;
class PageState;

// A page as built from its definition, with its widgets found by name (the
// domain tab keeps them as members).
struct BuiltPage {
    QWidget* widget = nullptr;
    PageState* state = nullptr;

    // The field or list named `name`; null when the page has none (a test of
    // the tab fails at once).
    QLineEdit* field(std::string_view name) const;
    QComboBox* choice(std::string_view name) const;
    QLabel* label() const;
    QTextEdit* text_area() const;
    ChartPanel* chart() const;
};

// Builds the page `definition` describes, top to bottom: a group box with its
// form rows (labels composed from each row's quantity and unit), the action
// button, the result widget with its remark line (hidden until a remark
// applies) and, where the page has one, its chart; a page without a form has
// its chart first and its button below. Every widget a handler uses gets its
// member name as objectName. The button runs `handler`, and Return or keypad
// Enter in any field or list, or on the focused button, presses it; without
// a handler, it computes the page (compute()). The page's record of its
// computations (page_state.h) is made with it: its result and chart menus
// and Ctrl+Shift+C anywhere in the page copy the last one's calculation note.
BuiltPage build_page(const calc::PageDefinition& definition, QObject* receiver = nullptr,
                     const std::function<void()>& handler = {});

template <class Receiver>
BuiltPage build_page(const calc::PageDefinition& definition, Receiver* receiver, void (Receiver::*handler)())
{
    return build_page(definition, receiver, std::function<void()>([receiver, handler] { (receiver->*handler)(); }));
}

// Builds the frame of a domain tab: its bold title over the inner tab widget
// `sub_tabs`, which receives the pages in order, each under its title, each
// in a scroll area. Returns `sub_tabs`.
QTabWidget* build_domain_frame(QWidget* tab, const QString& title, std::initializer_list<BuiltPage> pages);

} // namespace velmora::gui
