#include "gui/accessibility/widget_marks.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace velmora::gui {

namespace {

// Marks a page or a domain tab (mark_as_grouping).
constexpr char kGroupingProperty[] = "velmora_grouping";
// Marks a result label or a remark line (mark_as_result).
constexpr char kResultProperty[] = "velmora_result";

} // namespace

void mark_as_grouping(QWidget* widget)
{
    widget->setProperty(kGroupingProperty, true);
}

bool is_grouping(const QWidget* widget)
{
    return widget && widget->property(kGroupingProperty).toBool();
}

void mark_as_result(QLabel* label)
{
    label->setProperty(kResultProperty, true);
}

bool is_result(const QLabel* label)
{
    return label && label->property(kResultProperty).toBool();
}

} // namespace velmora::gui
