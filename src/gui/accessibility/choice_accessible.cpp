#include "gui/accessibility/choice_accessible.h"

#include "gui/accessibility/text_units.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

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

} // namespace

QAccessibleInterface* choice_interface(QComboBox* choice)
{
    return new ChoiceAccessible(choice);
}
} // namespace velmora::gui
