#pragma once

#include "gui/frame/page_builder.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace velmora::gui {

class PageState;

// Pipe network sizing: design diameter, friction head loss and full-pipe velocity.
class NetworkSizingTab : public QWidget {
    Q_OBJECT
public:
    explicit NetworkSizingTab(QWidget* parent = nullptr);

    void calculate_diameter();
    void calculate_head_loss();
    void calculate_velocity();

    QTabWidget* sub_tabs = nullptr;

    QLineEdit* flow_rate_input = nullptr;
    QLineEdit* slope_input = nullptr;
    QLineEdit* roughness_input = nullptr;
    QComboBox* method_combo = nullptr;
    QLabel* diameter_result = nullptr;

    QLineEdit* hl_diameter_input = nullptr;
    QLineEdit* hl_length_input = nullptr;
    QLineEdit* hl_flow_input = nullptr;
    QLineEdit* hl_roughness_input = nullptr;
    QLabel* hl_result = nullptr;

    QLineEdit* vel_diameter_input = nullptr;
    QLineEdit* vel_slope_input = nullptr;
    QLineEdit* vel_roughness_input = nullptr;
    QLabel* vel_result = nullptr;

private:
    void init_ui();
    BuiltPage create_diameter_tab();
    BuiltPage create_head_loss_tab();
    BuiltPage create_velocity_tab();

    // Each page's record, which its handler computes.
    PageState* diameter_page_ = nullptr;
    PageState* head_loss_page_ = nullptr;
    PageState* velocity_page_ = nullptr;
};

} // namespace velmora::gui
