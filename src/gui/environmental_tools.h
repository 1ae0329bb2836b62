#pragma once

#include "gui/frame/page_builder.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTextEdit;

namespace velmora::gui {

class ChartPanel;
class PageState;

// Environmental tools: daily pollutant loads, a first treatment-plant sizing and
// the water balance of a system with its bar chart.
class EnvironmentalToolsTab : public QWidget {
    Q_OBJECT
public:
    explicit EnvironmentalToolsTab(QWidget* parent = nullptr);

    void calculate_pollutant_load();
    void size_treatment_plant();
    void calculate_water_balance();
    // Redraws balance_canvas with the four flows (m³/day).
    void generate_balance_chart(double inflow, double consumption, double evaporation,
                                double leakage);

    QTabWidget* sub_tabs = nullptr;

    QLineEdit* flow_rate_input = nullptr;
    QLineEdit* bod_input = nullptr;
    QLineEdit* cod_input = nullptr;
    QLineEdit* tss_input = nullptr;
    QLineEdit* nitrogen_input = nullptr;
    QLineEdit* phosphorus_input = nullptr;
    QTextEdit* pollutant_result = nullptr;

    QLineEdit* pop_equiv_input = nullptr;
    QLineEdit* bod_load_input = nullptr;
    QComboBox* treatment_type_combo = nullptr;
    QTextEdit* treatment_result = nullptr;

    QLineEdit* inflow_input = nullptr;
    QLineEdit* consumption_input = nullptr;
    QLineEdit* evaporation_input = nullptr;
    QLineEdit* leakage_input = nullptr;
    QLabel* balance_result = nullptr;
    ChartPanel* balance_canvas = nullptr;

private:
    void init_ui();
    BuiltPage create_pollutant_tab();
    BuiltPage create_treatment_tab();
    BuiltPage create_balance_tab();

    // Each page's record, which its handler computes.
    PageState* pollutant_page_ = nullptr;
    PageState* treatment_page_ = nullptr;
    PageState* balance_page_ = nullptr;
};

} // namespace velmora::gui
