#include "gui/accessibility/accessibility.h"

#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "gui/help/explanation.h"
#include "gui/frame/field_focus.h"
#include "gui/help/spoken_text.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// Marks a page or a domain tab (mark_as_grouping), read by the factory.
constexpr char kGroupingProperty[] = "velmora_grouping";
// Marks a result label or a remark line (mark_as_result).
constexpr char kResultProperty[] = "velmora_result";

// ---------------------------------------------------------------------------
// Text units

// The unit holding the character at `offset`; past the end of the text, the
// last unit. Nothing (-1) for empty text.
qsizetype unit_index_at(const QList<TextUnit>& units, int offset)
{
    if (units.isEmpty())
        return -1;
    const auto it = std::ranges::upper_bound(units, offset, {}, &TextUnit::end);
    return it == units.end() ? units.size() - 1 : it - units.begin();
}

// Where a text question has no answer: an empty range at -1, as Qt's own
// interfaces report it.
QString no_text(int* start, int* end)
{
    *start = -1;
    *end = -1;
    return {};
}

enum class Side { At, Before, After };

// The unit of `text` at `offset` (at the end of the text: the last unit), the
// one that ends where it starts (at the end: the last unit), or the one that
// starts where it ends (at the end: none). -1 stands for the end.
QString unit_near(const QString& text, int offset, QAccessible::TextBoundaryType type, Side side,
                  int* start, int* end)
{
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return no_text(start, end);
    const QList<TextUnit> units = text_units(text, type);
    if (units.isEmpty())
        return no_text(start, end);
    const qsizetype here = unit_index_at(units, offset);
    qsizetype index = here;
    if (side == Side::Before)
        index = offset >= length ? units.size() - 1 : here - 1;
    else if (side == Side::After)
        index = offset >= length ? units.size() : here + 1;
    if (index < 0 || index >= units.size())
        return no_text(start, end);
    *start = units[index].start;
    *end = units[index].end;
    return text.mid(*start, *end - *start);
}

// ---------------------------------------------------------------------------
// Text fields

// A QLineEdit as a screen reader sees it: what Qt's own interface for it offers
// (name from the form label, role, state, value, selection, caret, editing),
// through QLineEdit's public API, with text units of its own.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
        addControllingSignal(u"textChanged(const QString&)"_s);
        addControllingSignal(u"returnPressed()"_s);
    }

    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        QString str;
        if (which == QAccessible::Value) {
            if (field()->echoMode() == QLineEdit::Normal)
                str = field()->text();
            else if (field()->echoMode() != QLineEdit::NoEcho)
                str = QString(field()->text().size(), u'*');
        }
        if (str.isEmpty())
            str = QAccessibleWidget::text(which);
        // Its own (« Valeur illisible » while marked), else its symbol line
        // in words, made now.
        if (str.isEmpty() && which == QAccessible::Description)
            str = spoken_description(field());
        if (str.isEmpty() && which == QAccessible::Description)
            str = field()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text which, const QString& text) override
    {
        if (which != QAccessible::Value) {
            QAccessibleWidget::setText(which, text);
            return;
        }
        if (field()->isReadOnly())
            return;
        field()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        // A value its page could not read: "invalid entry".
        state.invalid = is_marked_unreadable(field());
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !field()->hasSelectedText())
            return;
        *start = field()->selectionStart();
        *end = field()->selectionEnd();
    }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }

    void addSelection(int start, int end) override { setSelection(0, start, end); }

    void removeSelection(int index) override
    {
        if (index == 0)
            field()->deselect();
    }

    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            field()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int start, int end) const override
    {
        if (field()->echoMode() != QLineEdit::Normal || start > end)
            return {};
        return field()->text().mid(start, end - start);
    }

    int characterCount() const override { return int(field()->text().size()); }

    // The box of a character in screen coordinates. QLineEdit tells the place
    // of one position only, the caret's (the middle of its rectangle): the
    // text starts its own width before it, and each box is measured from that
    // start, so that it stays put wherever the caret is. Rounding whole
    // prefixes, not single characters, keeps the boxes edge to edge.
    QRect characterRect(int offset) const override
    {
        const QString shown = field()->displayText();
        if (offset < 0 || offset > shown.size())
            return {};
        const QFontMetricsF metrics(field()->font(), field());
        const auto x_of = [&](int position) {
            return qRound(metrics.horizontalAdvance(shown.left(position)));
        };
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int start = caret.x() + caret.width() / 2 - x_of(field()->cursorPosition());
        const int x = start + x_of(offset);
        // A combining mark adds no width of its own; its box is one pixel wide.
        const int width = offset < shown.size() ? std::max(x_of(offset + 1) - x_of(offset), 1) : 1;
        return {field()->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height())};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    void scrollToSubstring(int start, int end) override
    {
        field()->setCursorPosition(end);
        field()->setCursorPosition(start);
    }

    // One run over the whole text: a field has no formatting of its own. (Qt
    // reports an empty run at each offset, after which a screen reader loses
    // the last character of the text.)
    QString attributes(int /*offset*/, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override
    {
        return unit_of_field(offset, type, Side::At, start, end);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override
    {
        return unit_of_field(offset, type, Side::Before, start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override
    {
        return unit_of_field(offset, type, Side::After, start, end);
    }

    // QAccessibleEditableTextInterface: through the field's own editing, so that
    // undo, the length limit and textEdited behave as for typed text.
    void deleteText(int start, int end) override
    {
        if (field()->isReadOnly() || start >= end)
            return;
        field()->setSelection(start, end - start);
        field()->del();
    }

    void insertText(int offset, const QString& text) override
    {
        if (field()->isReadOnly())
            return;
        field()->setCursorPosition(offset);
        field()->insert(text);
    }

    void replaceText(int start, int end, const QString& text) override
    {
        if (field()->isReadOnly())
            return;
        field()->setSelection(start, end - start);
        field()->insert(text);
    }

private:
    // -2 asks at the caret, -1 at the end of the text. A hidden text has no units.
    QString unit_of_field(int offset, QAccessible::TextBoundaryType type, Side side, int* start,
                          int* end) const
    {
        if (field()->echoMode() != QLineEdit::Normal)
            return no_text(start, end);
        if (offset == -2)
            offset = cursorPosition();
        return unit_near(field()->text(), offset, type, side, start, end);
    }
};

// ---------------------------------------------------------------------------
// Selection lists

// A selection list whose current choice is also its text: Qt's own interface
// gives a screen reader of Qt 6.4's time no way to find the choice (no text, no
// selection), so a focused list was read without it. As with Qt's own on this
// platform, the choice is the list's name too (a new choice is a name change,
// which the reader speaks) and its form label comes as its label.
class ChoiceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceAccessible(QComboBox* choice) : QAccessibleWidget(choice, QAccessible::ComboBox)
    {
        addControllingSignal(u"currentIndexChanged(int)"_s);
    }

    QComboBox* choice() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value || which == QAccessible::Name)
            return choice()->currentText();
        // Not its symbol line (its widget's description, which Shift+F1
        // says): read after the choice, that line said the choice again.
        if (which == QAccessible::Description)
            return other_choices();
        return QAccessibleWidget::text(which);
    }

    // The choices besides the current one ("autres choix : Volute ou
    // Multistage"): read after the choice, a list of all of them repeated it.
    QString other_choices() const
    {
        QStringList others;
        for (int i = 0; i < choice()->count(); ++i) {
            if (i != choice()->currentIndex())
                others << choice()->itemText(i);
        }
        if (others.isEmpty())
            return {};
        QString list = others.takeLast();
        if (!others.isEmpty())
            list = others.join(u", "_s) + u" ou "_s + list;
        return (others.isEmpty() ? u"autre choix\u202F: "_s : u"autres choix\u202F: "_s) + list;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = choice()->view()->isVisible();
        state.hasPopup = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction()
                                                << QAccessibleActionInterface::pressAction();
    }

    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::showMenuAction()
            || action == QAccessibleActionInterface::pressAction())
            choice()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

    // QAccessibleTextInterface: the current choice, read only.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int start, int end) const override
    {
        return start > end ? QString() : choice()->currentText().mid(start, end - start);
    }
    int characterCount() const override { return int(choice()->currentText().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int /*offset*/, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override
    {
        return unit_near(choice()->currentText(), offset == -2 ? 0 : offset, type, Side::At, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override
    {
        return unit_near(choice()->currentText(), offset == -2 ? 0 : offset, type, Side::Before, start,
                         end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override
    {
        return unit_near(choice()->currentText(), offset == -2 ? 0 : offset, type, Side::After, start,
                         end);
    }
};

// ---------------------------------------------------------------------------
// Buttons

// A push button as Qt's own interface has it (its text without the mnemonic
// mark as name, pressed and default states, the press action), described by
// its tooltip in words: a screen reader spelt « en m », « m³/s » of the
// tooltip itself. The words are made when asked, not for every page's button
// at start-up.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(u"clicked(bool)"_s);
    }

    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }

    QString text(QAccessible::Text which) const override
    {
        QString str;
        if (which == QAccessible::Name) {
            str = widget()->accessibleName();
            if (str.isEmpty())
                str = QString(button()->text()).remove(u'&');
        } else if (which == QAccessible::Description) {
            str = widget()->accessibleDescription();
            if (str.isEmpty())
                str = spoken_form(button()->toolTip());
        }
        return str.isEmpty() ? QAccessibleWidget::text(which) : str;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::pressAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }
};

// ---------------------------------------------------------------------------
// Charts

// A calculation page or a domain tab as a named grouping: a screen reader
// says the page's (the domain's) title first when the keyboard arrives in it,
// where it said the form's group box, and names the first page at start-up.
class GroupingAccessible : public QAccessibleWidget {
public:
    explicit GroupingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return tab_title_of(widget());
        return QAccessibleWidget::text(which);
    }

private:
    // The text of the tab that shows `widget` (or the ancestor that is a tab's page).
    static QString tab_title_of(const QWidget* widget)
    {
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            const QWidget* stack = w->parentWidget();
            if (const auto* tabs = qobject_cast<const QTabWidget*>(stack ? stack->parentWidget() : nullptr)) {
                const int index = tabs->indexOf(const_cast<QWidget*>(w));
                if (index >= 0)
                    return tabs->tabText(index);
            }
        }
        return {};
    }
};

// The box around a page's form, as a grouping without a name of its own:
// its title only restates the page's ("Calcul de Puissance" in "Calcul de
// Puissance", "Paramètres de Pertes de Charge" in "Pertes de Charge",
// "Sélection de Pompe" in "Sélection de Pompes"), which a screen reader has
// just said, and it stood between the page's title and the first field.
class FormBoxAccessible : public QAccessibleWidget {
public:
    explicit FormBoxAccessible(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(which);
    }
};

// A page's result label or remark line: Qt's own text (name from the label's
// text), and controlled by the page's button, which computes it. Related so,
// it is no longer a label of the page's own that a screen reader reads out
// after the page's title on arriving (Orca reads the labels of a grouping that
// label nothing), before the form: on Ctrl+PgDown it was said twice, after the
// domain's title and after the page's.
class ResultAccessible : public QAccessibleWidget {
public:
    explicit ResultAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    QString text(QAccessible::Text which) const override
    {
        QString str;
        if (which == QAccessible::Name) {
            str = widget()->accessibleName();
            if (str.isEmpty()) {
                str = label()->text();
                if (label()->textFormat() == Qt::RichText
                    || (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(str)))
                    str = QTextDocumentFragment::fromHtml(str).toPlainText();
            }
        }
        return str.isEmpty() ? QAccessibleWidget::text(which) : str;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Controller) {
            if (QPushButton* button = button_of_page(widget())) {
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button))
                    relations.append({iface, QAccessible::Controller});
            }
        }
        return relations;
    }

private:
    // The button of the calculation page that holds `widget`.
    static QPushButton* button_of_page(const QWidget* widget)
    {
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            if (w->property(kGroupingProperty).toBool())
                return w->findChild<QPushButton*>();
        }
        return nullptr;
    }
};

// The stack of a tab widget's pages, as a filler a screen reader does not
// announce (it said « panneau superposé » at each arrival on a page), with
// its pages in their order, as Qt's own interface gives them.
class PageStackAccessible : public QAccessibleWidget {
public:
    explicit PageStackAccessible(QStackedWidget* stack) : QAccessibleWidget(stack, QAccessible::Client) {}

    QStackedWidget* stack() const { return static_cast<QStackedWidget*>(widget()); }

    int childCount() const override { return stack()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        QWidget* page = stack()->widget(index);
        return page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return stack()->indexOf(static_cast<QWidget*>(child->object()));
    }
};

// A chart panel as a chart, named and described by the panel (its page's title;
// the drawn values in words), instead of Qt's nameless scroll area.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(ChartPanel* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    // The figure is one picture: its viewport is not a part of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

} // namespace

QList<TextUnit> text_units(const QString& text, QAccessible::TextBoundaryType type)
{
    const int length = int(text.size());
    if (length == 0)
        return {};
    QTextBoundaryFinder::BoundaryType finder_type = QTextBoundaryFinder::Grapheme;
    switch (type) {
    case QAccessible::CharBoundary:
        finder_type = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        finder_type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finder_type = QTextBoundaryFinder::Sentence;
        break;
    default:
        // A field holds one line: it is the line, the paragraph and the whole.
        return {{.start = 0, .end = length}};
    }
    QTextBoundaryFinder finder(finder_type, text);
    QList<TextUnit> units;
    int start = 0;
    // toNextBoundary() moves forward on each call and returns -1 past the end:
    // at most length + 1 steps.
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        // Words: a boundary counts where a word starts or ends, so that a word
        // and the run of blanks or signs between two words are units each.
        const bool counts = finder_type != QTextBoundaryFinder::Word || next == length
            || (finder.boundaryReasons()
                & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
        if (!counts)
            continue;
        units.append({.start = start, .end = int(next)});
        start = int(next);
        if (next >= length)
            break;
    }
    return units;
}

void mark_as_grouping(QWidget* widget)
{
    widget->setProperty(kGroupingProperty, true);
}

void mark_as_result(QLabel* label)
{
    label->setProperty(kResultProperty, true);
}

QAccessibleInterface* accessible_factory(const QString& class_name, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (class_name == u"QLineEdit") {
        if (auto* field = qobject_cast<QLineEdit*>(object))
            return new FieldAccessible(field);
    } else if (class_name == u"QPushButton") {
        if (auto* button = qobject_cast<QPushButton*>(object))
            return new ButtonAccessible(button);
    } else if (class_name == u"QComboBox") {
        auto* choice = qobject_cast<QComboBox*>(object);
        if (choice && !choice->isEditable())
            return new ChoiceAccessible(choice);
    } else if (class_name == u"QLabel") {
        if (object->property(kResultProperty).toBool())
            return new ResultAccessible(static_cast<QLabel*>(object));
        return announcer_interface(object);
    } else if (class_name == QLatin1String(ChartPanel::staticMetaObject.className())) {
        if (auto* chart = qobject_cast<ChartPanel*>(object))
            return new ChartAccessible(chart);
    } else if (class_name == u"QGroupBox") {
        // The box of a page's form (made with the page as its parent).
        auto* box = qobject_cast<QGroupBox*>(object);
        QWidget* page = box ? box->parentWidget() : nullptr;
        if (page && page->property(kGroupingProperty).toBool() && !box->isCheckable())
            return new FormBoxAccessible(box);
    } else if (class_name == u"QWidget") {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->property(kGroupingProperty).toBool())
            return new GroupingAccessible(widget);
    } else if (class_name == u"QStackedWidget") {
        auto* stack = qobject_cast<QStackedWidget*>(object);
        if (stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
            return new PageStackAccessible(stack);
    }
    return nullptr;
}

void install_accessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessible_factory);
}

} // namespace velmora::gui
