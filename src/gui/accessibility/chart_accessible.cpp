#include "gui/accessibility/chart_accessible.h"

#include "gui/charts/chart_panel.h"

#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// A chart panel as a chart, named and described by the panel (its figure's title;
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

QAccessibleInterface* chart_interface(ChartPanel* chart)
{
    return new ChartAccessible(chart);
}
} // namespace velmora::gui
