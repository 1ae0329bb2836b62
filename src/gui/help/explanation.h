#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPoint;
class QWidget;

namespace velmora::calc {
struct PageDefinition;
}

namespace velmora::gui {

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
    QStringList references{}; // every text its remarks and limits cite, in full
    QStringList hypotheses{}; // what the computation assumes, for a design file (the note's)
};

// The explanation of a page as its definition gives it: its prose, its
// formula as its worksheet writes it, each row's symbol line.
Explanation explanation_of_page(const calc::PageDefinition& page);

// A page's explanation, made from its definition the first time it is asked
// for (the help, a What's This, a note), then kept: most pages are never
// explained in a session, and none needs it to start.
class PageExplanation {
public:
    explicit PageExplanation(const calc::PageDefinition& page) : page_(&page) {}

    const Explanation& get() const;
    const calc::PageDefinition& page() const { return *page_; }

private:
    const calc::PageDefinition* page_;
    mutable std::optional<Explanation> built_;
};

// French typography for the program's own texts: a narrow no-break space
// before « ; : ! ? » and inside « », a no-break space between a number and
// its unit and on both sides of a relation (« Re < 2000 », « K ≈ 83 »).
// Texts quoted inside « » keep their own form.
QString french_typography(const QString& text);

// The units french_typography keeps with the number before them: exactly
// those the program's texts write after a number.
const QStringList& typeset_units();

// A constant of the code written into a help text as the program writes
// numbers: the shortest form that reads back ("19.62", "0.5"), a power of ten
// as such ("10⁻⁶"); with `significant` digits, rounded ("10.0794").
QString help_number(double value);
QString help_number(double value, int significant);

// The What's This text of an explanation, as rich text: each part in French
// typography, exponents as superscripts (S^(1/2) and Re^0.9 of the plain text
// become S<sup>1/2</sup> and Re<sup>0.9</sup>), the whole kept in
// white-space: pre-wrap, where Qt's parser keeps the narrow no-break spaces
// it would otherwise turn into ordinary, breakable ones.
QString explanation_text(const Explanation& explanation);

// Puts a page's explanation on `widget`: the whole of it, or (row ≥ 0) the
// symbol line of that form row followed by the page's formula. The rich text
// is built when someone asks for it (explanation_of, What's This mode).
void attach_explanation(QWidget* widget, const std::shared_ptr<const PageExplanation>& page,
                        qsizetype row = -1);

// How What's This mode shows the explanation of the widget clicked: Qt's
// own popup, until the window gives its own (one bounded to the screen).
using ExplanationShower = void (*)(const QPoint& global_pos, const QString& html, QWidget* widget);
void show_explanations_with(ExplanationShower show);

// The explanation put on a widget (rich text), or nothing.
QString explanation_of(const QWidget* widget);

// What a screen reader is told of a form row besides its name (its label):
// its symbol line in words, without the label ("Q : débit de projet en litres
// par seconde, divisé par 1000 (mètres cubes par seconde)"). Made when asked:
// a screen reader asks for the rows it arrives on, not for every row at
// start-up. Nothing for a widget that is no form row.
QString spoken_description(const QWidget* row);

// An explanation's rich text as it is spoken: its lines as plain text, the
// exponents as the plain text writes them (S^(1/2), Re^0.9), since a screen
// reader does not say that a superscript is one.
QString plain_explanation(const QString& rich_text);

} // namespace velmora::gui
