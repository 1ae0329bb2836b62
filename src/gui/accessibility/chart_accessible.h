#pragma once

class QAccessibleInterface;

namespace velmora::gui {
class ChartPanel;
}

namespace velmora::gui {

// A chart panel as a chart, named and described by the panel (its figure's
// title; the drawn values in words), instead of Qt's nameless scroll area.
QAccessibleInterface* chart_interface(ChartPanel* chart);

} // namespace velmora::gui
