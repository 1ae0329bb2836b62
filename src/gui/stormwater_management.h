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

// Urban stormwater: rainfall intensity, retention volume, rational peak flow and
// the reference intensity-duration-frequency curves.
class StormwaterManagementTab : public QWidget {
    Q_OBJECT
public:
    explicit StormwaterManagementTab(QWidget* parent = nullptr);

    void calculate_rainfall_intensity();
    void calculate_retention_volume();
    void calculate_peak_flow();
    void generate_idf_curve();

    QTabWidget* sub_tabs = nullptr;

    QLineEdit* duration_input = nullptr;
    QLineEdit* return_period_input = nullptr;
    QComboBox* method_combo = nullptr;
    QLabel* rainfall_result = nullptr;

    QLineEdit* basin_area_input = nullptr;
    QLineEdit* runoff_coeff_input = nullptr;
    QLineEdit* rainfall_depth_input = nullptr;
    QLabel* retention_result = nullptr;

    QLineEdit* peak_area_input = nullptr;
    QLineEdit* peak_coeff_input = nullptr;
    QLineEdit* peak_intensity_input = nullptr;
    QLabel* peak_result = nullptr;

    ChartPanel* idf_canvas = nullptr;

private:
    void init_ui();
    BuiltPage create_rainfall_tab();
    BuiltPage create_retention_tab();
    BuiltPage create_peak_flow_tab();
    BuiltPage create_idf_tab();

    // Each page's record, which its handler computes.
    PageState* rainfall_page_ = nullptr;
    PageState* retention_page_ = nullptr;
    PageState* peak_flow_page_ = nullptr;
    PageState* idf_page_ = nullptr;
};

} // namespace velmora::gui
