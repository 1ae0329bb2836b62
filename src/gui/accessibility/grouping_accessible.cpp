#include "gui/accessibility/grouping_accessible.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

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

} // namespace

QAccessibleInterface* grouping_interface(QWidget* widget)
{
    return new GroupingAccessible(widget);
}

QAccessibleInterface* form_box_interface(QGroupBox* box)
{
    return new FormBoxAccessible(box);
}

QAccessibleInterface* page_stack_interface(QStackedWidget* stack)
{
    return new PageStackAccessible(stack);
}
} // namespace velmora::gui
