#pragma once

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

// Runs a page's handler at the boundary of its button's slot: any exception it
// lets out shows the page's error text in `result` (when there is one) instead
// of reaching Qt's event loop.
void run_handler(QWidget* result, const std::function<void()>& handler);

inline const QString kErrorText = QStringLiteral("Erreur: valeurs numériques requises");

// What a page explains about itself: a one-line tooltip on its button, and an
// explanation (Shift+F1 on the focused widget, or a click in What's This mode)
// on its button, its result and its chart, built from the parts below. Numbers
// are written with the point, as fields read them; spaces are plain, French
// typography is applied when the text is built.
struct Explanation {
    QString tooltip;          // what the page computes, and in which unit
    QString method;           // the method's name
    QString context;          // what the result is, in an engineer's words
    QStringList formula;      // the computation, step by step, in the page's order
    QStringList symbols{};    // one per form row, in row order: symbol, label, unit, conversion
    QStringList constants{};  // every constant the formula uses, with its value
    QString limits{};         // where the formula holds, what it leaves out
    QStringList errors{};     // each case in which the page shows its error text
};

// French typography for the program's own texts: a narrow no-break space
// before « ; : ! ? » and inside « », a no-break space between a number and
// its unit. Texts quoted inside « » keep their own form.
QString french_typography(const QString& text);

// The What's This text of an explanation, as rich text.
QString explanation_text(const Explanation& explanation);

// The explanation a page put on one of its widgets (rich text), or nothing.
QString explanation_of(const QWidget* widget);

// Builds one calculation page top to bottom: a group box with its form rows,
// the action button, the result widget and, where the page has one, its chart.
// Every widget a handler uses gets its member name as objectName.
class PageBuilder {
public:
    // An empty group title builds a page without group and form.
    explicit PageBuilder(const QString& group_title = {});

    QLineEdit* add_field(const QString& label, const char* name, const QString& text);
    QComboBox* add_choice(const QString& label, const char* name, const QStringList& items);

    // The page's button. Return or Enter in any of the page's text fields and
    // selection lists, or on the focused button, presses it, so the very same
    // handler runs. The handler is connected when the page is finished
    // (page()), once its result widget exists.
    template <class Receiver>
    void add_button(const QString& text, Receiver* receiver, void (Receiver::*handler)())
    {
        make_button(text);
        receiver_ = receiver;
        handler_ = [receiver, handler] { (receiver->*handler)(); };
    }

    QLabel* add_result_label(const char* name, const QString& initial_text);
    QTextEdit* add_result_text(const char* name);
    ChartPanel* add_chart(const char* name);

    // Puts the explanation on the button, the result widget and the chart, and
    // on each form row its own: the row's symbol line (its accessible
    // description too), then the page's formula. Call once the page is complete.
    void explain(const Explanation& explanation);

    // The finished page: its button now runs the handler, which shows the
    // page's error text in the result widget whatever the handler lets out.
    // Call once every part is added.
    QWidget* page();

private:
    void make_button(const QString& text);

    QWidget* page_;
    QVBoxLayout* layout_;
    QPushButton* button_ = nullptr;
    ChartPanel* chart_ = nullptr;
    QFormLayout* form_ = nullptr;
    QList<QLineEdit*> fields_;
    QList<QComboBox*> choices_;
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

// "prefix" + the value with `decimals` places + "suffix".
QString value_text(const QString& prefix, double value, int decimals, const QString& suffix);

// The handler frame. `compute` reads the page's fields in order and returns the
// result text. An unreadable field or an arithmetic fault shows the error text
// instead and returns false, so that the caller leaves its chart untouched.
bool show_result(QLabel* result, const std::function<QString()>& compute);
bool show_result(QTextEdit* result, const std::function<QString()>& compute);

} // namespace velmora::gui
