#include "gui/accessibility/accessibility.h"

#include "gui/accessibility/announcer.h"
#include "gui/accessibility/chart_accessible.h"
#include "gui/accessibility/choice_accessible.h"
#include "gui/accessibility/field_accessible.h"
#include "gui/accessibility/grouping_accessible.h"
#include "gui/accessibility/result_accessible.h"
#include "gui/charts/chart_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace velmora::gui {

QAccessibleInterface* accessible_factory(const QString& class_name, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (class_name == u"QLineEdit") {
        if (auto* field = qobject_cast<QLineEdit*>(object))
            return field_interface(field);
    } else if (class_name == u"QPushButton") {
        if (auto* button = qobject_cast<QPushButton*>(object))
            return button_interface(button);
    } else if (class_name == u"QComboBox") {
        auto* choice = qobject_cast<QComboBox*>(object);
        if (choice && !choice->isEditable())
            return choice_interface(choice);
    } else if (class_name == u"QLabel") {
        if (is_result(static_cast<QLabel*>(object)))
            return result_interface(static_cast<QLabel*>(object));
        return announcer_interface(object);
    } else if (class_name == QLatin1String(ChartPanel::staticMetaObject.className())) {
        if (auto* chart = qobject_cast<ChartPanel*>(object))
            return chart_interface(chart);
    } else if (class_name == u"QGroupBox") {
        // The box of a page's form (made with the page as its parent).
        auto* box = qobject_cast<QGroupBox*>(object);
        if (box && is_grouping(box->parentWidget()) && !box->isCheckable())
            return form_box_interface(box);
    } else if (class_name == u"QWidget") {
        auto* widget = static_cast<QWidget*>(object);
        if (is_grouping(widget))
            return grouping_interface(widget);
    } else if (class_name == u"QStackedWidget") {
        auto* stack = qobject_cast<QStackedWidget*>(object);
        if (stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
            return page_stack_interface(stack);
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
