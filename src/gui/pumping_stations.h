#pragma once

#include "gui/frame/page_builder.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace velmora::gui {

class ChartPanel;
class PageState;

// Pumping stations: total manometric head, pump recommendation with its
// characteristic curve, storage reservoir volume and pump power.
class PumpingStationsTab : public QWidget {
    Q_OBJECT
public:
    explicit PumpingStationsTab(QWidget* parent = nullptr);

    void calculate_hmt();
    void select_pump();
    void calculate_reservoir();
    void calculate_power();
    // Redraws pump_canvas for a design flow (m³/h) and head (m).
    void generate_pump_curve(double design_flow, double design_head);

    QTabWidget* sub_tabs = nullptr;

    QLineEdit* static_head_input = nullptr;
    QLineEdit* friction_loss_input = nullptr;
    QLineEdit* velocity_head_input = nullptr;
    QLabel* hmt_result = nullptr;

    QLineEdit* required_flow_input = nullptr;
    QLineEdit* required_head_input = nullptr;
    QComboBox* pump_type_combo = nullptr;
    QLabel* pump_result = nullptr;
    ChartPanel* pump_canvas = nullptr;

    QLineEdit* daily_consumption_input = nullptr;
    QLineEdit* peak_factor_input = nullptr;
    QLineEdit* fire_reserve_input = nullptr;
    QLabel* reservoir_result = nullptr;

    QLineEdit* power_flow_input = nullptr;
    QLineEdit* power_head_input = nullptr;
    QLineEdit* efficiency_input = nullptr;
    QLabel* power_result = nullptr;

private:
    void init_ui();
    BuiltPage create_hmt_tab();
    BuiltPage create_pump_selection_tab();
    BuiltPage create_reservoir_tab();
    BuiltPage create_power_tab();

    // Each page's record, which its handler computes.
    PageState* hmt_page_ = nullptr;
    PageState* pump_page_ = nullptr;
    PageState* reservoir_page_ = nullptr;
    PageState* power_page_ = nullptr;
};

} // namespace velmora::gui
