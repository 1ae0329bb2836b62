#include "gui/accessibility/field_accessible.h"

#include "gui/accessibility/text_units.h"
#include "gui/frame/field_focus.h"
#include "gui/help/explanation.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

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

} // namespace

QAccessibleInterface* field_interface(QLineEdit* field)
{
    return new FieldAccessible(field);
}
} // namespace velmora::gui
