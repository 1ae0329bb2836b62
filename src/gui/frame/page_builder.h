#pragma once

#include "gui/help/explanation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>

namespace velmora::gui {

class ChartPanel;
class PageState;

// Builds one calculation page top to bottom: a group box with its form rows,
// the action button, the result widget with its remark line (hidden until a
// remark applies) and, where the page has one, its chart. Every widget a
// handler uses gets its member name as objectName. The page's record of its
// computations (page_state.h) is made with it: its result and chart menus
// and Ctrl+Shift+C anywhere in the page copy the last one's calculation note.
class PageBuilder {
public:
    // An empty group title builds a page without group and form.
    explicit PageBuilder(const QString& group_title = {});

    QLineEdit* add_field(const QString& label, const char* name, const QString& text);
    QComboBox* add_choice(const QString& label, const char* name, const QStringList& items);

    // The page's button. Return or Enter in any of the page's text fields and
    // selection lists, or on the focused button, presses it, so the very same
    // handler runs. Fields, lists and the handler are wired when the page is
    // finished (page()), whatever the order they were added in.
    template <class Receiver>
    void add_button(const QString& text, Receiver* receiver, void (Receiver::*handler)())
    {
        make_button(text);
        receiver_ = receiver;
        handler_ = [receiver, handler] { (receiver->*handler)(); };
    }

    QLabel* add_result_label(const char* name, const QString& initial_text);
    QTextEdit* add_result_text(const char* name);
    // `title`: the figure's, its accessible name from the start, before the
    // page first draws.
    ChartPanel* add_chart(const char* name, const QString& title);

    // Puts the explanation on the button, the result widget and the chart, and
    // on each form row its own: the row's symbol line (its accessible
    // description too), then the page's formula. Call once the page is complete.
    void explain(const Explanation& explanation);

    // The finished page: Return in its fields and lists presses its button,
    // which runs the handler, which shows the page's error text in the result
    // widget whatever the handler lets out. Call once every part is added.
    QWidget* page();

private:
    void make_button(const QString& text);

    QLabel* make_remark_line();

    QWidget* page_;
    PageState* state_;
    QVBoxLayout* layout_;
    QPushButton* button_ = nullptr;
    ChartPanel* chart_ = nullptr;
    QFormLayout* form_ = nullptr;
    QList<QWidget*> rows_; // fields and selection lists, in form order
    QWidget* result_ = nullptr;
    QObject* receiver_ = nullptr;
    std::function<void()> handler_;
    bool finished_ = false;
};

struct TitledPage {
    QWidget* page = nullptr;
    QString title{};
};

// Builds the frame of a domain tab: its bold title over the inner tab widget
// `sub_tabs`, which receives the pages in order. Returns `sub_tabs`. A page's
// chart panel takes the page's title as its accessible name, its text area
// "Résultat : " and the title.
QTabWidget* build_domain_frame(QWidget* tab, const QString& title,
                               std::initializer_list<TitledPage> pages);

} // namespace velmora::gui
