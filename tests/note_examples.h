#pragma once

// Each page's worked example, as the README gives it: what the calculation
// note test computes on every page, and what the office check
// (tests/office/) has LibreOffice read. Other fields keep their initial values.
// Then the tries that make a journal of twenty computations.

#include "gui/note/title_block.h"

#include <QList>
#include <QString>

namespace velmora::test {

// The page by its title, the fields to type ("name=text;..."), the list to
// choose in and its choice.
struct Example {
    QString page;
    QString fields{};
    QString list{};
    QString choice{};
    bool last_step_is_result = true; // the shown number is the last step's value
};

// The title block the tests write notes under: every line filled; the date
// left to the day the note is written unless a test sets it.
inline velmora::gui::TitleBlock example_title_block()
{
    return {.project = QStringLiteral("Lotissement des Prés, assainissement"),
            .subject = QStringLiteral("Collecteur EP, tronçon R12–R14"),
            .author = QStringLiteral("A. Martin"),
            .checker = QStringLiteral("C. Durand"),
            .revision = QStringLiteral("B")};
}

inline const QList<Example> kExamples = {
    {.page = QStringLiteral("Calcul de Diamètres"),
     .fields = QStringLiteral("flow_rate_input=100;slope_input=0.01;roughness_input=0.012"),
     .list = QStringLiteral("method_combo"),
     .choice = QStringLiteral("Manning")},
    {.page = QStringLiteral("Pertes de Charge"),
     .fields = QStringLiteral("hl_diameter_input=200;hl_length_input=100;hl_flow_input=50;hl_roughness_input=0.0015")},
    {.page = QStringLiteral("Analyse de Vitesses"),
     .fields = QStringLiteral("vel_diameter_input=203.2;vel_slope_input=0.005;vel_roughness_input=0.013")},
    {.page = QStringLiteral("Intensité de Pluie"),
     .fields = QStringLiteral("duration_input=25;return_period_input=4"),
     .list = QStringLiteral("method_combo"),
     .choice = QStringLiteral("Montana")},
    {.page = QStringLiteral("Bassins de Rétention"),
     .fields = QStringLiteral("basin_area_input=10000;runoff_coeff_input=0.8;rainfall_depth_input=50")},
    {.page = QStringLiteral("Débits de Pointe"),
     .fields = QStringLiteral("peak_area_input=50000;peak_coeff_input=0.6;peak_intensity_input=100")},
    {.page = QStringLiteral("Courbes IDF"), .last_step_is_result = false},
    {.page = QStringLiteral("Calcul HMT"),
     .fields = QStringLiteral("static_head_input=3;friction_loss_input=1;velocity_head_input=0.25")},
    {.page = QStringLiteral("Sélection de Pompes"),
     .fields = QStringLiteral("required_flow_input=100;required_head_input=30"),
     .list = QStringLiteral("pump_type_combo"),
     .choice = QStringLiteral("Volute"),
     .last_step_is_result = false},
    {.page = QStringLiteral("Dimensionnement Réservoirs"),
     .fields = QStringLiteral("daily_consumption_input=2000;peak_factor_input=1.5;fire_reserve_input=500")},
    {.page = QStringLiteral("Calcul de Puissance"),
     .fields = QStringLiteral("power_flow_input=100;power_head_input=30;efficiency_input=0.75")},
    {.page = QStringLiteral("Charge Polluante"), .fields = QStringLiteral("flow_rate_input=1000;bod_input=250")},
    {.page = QStringLiteral("Stations d'Épuration"),
     .fields = QStringLiteral("pop_equiv_input=100;bod_load_input=60"),
     .list = QStringLiteral("treatment_type_combo"),
     .choice = QStringLiteral("Boues activées")},
    {.page = QStringLiteral("Bilan Hydrique"),
     .fields = QStringLiteral("inflow_input=100;consumption_input=80;evaporation_input=5;leakage_input=2")},
};

// After every page's example, six more tries, three of which fail: with
// them a session's journal of twenty computations, as the printed-note test
// and the office check print and paste it.
struct Retry {
    QString page;
    QString fields;
};

inline const QList<Retry> kJournalRetries = {
    {.page = QStringLiteral("Calcul de Diamètres"), .fields = QStringLiteral("flow_rate_input=12,5")},
    {.page = QStringLiteral("Calcul de Diamètres"),
     .fields = QStringLiteral("flow_rate_input=20;slope_input=0.003;roughness_input=0.013")},
    {.page = QStringLiteral("Pertes de Charge"), .fields = QStringLiteral("hl_roughness_input=-1")},
    {.page = QStringLiteral("Pertes de Charge"), .fields = QStringLiteral("hl_roughness_input=0.1;hl_flow_input=0.1")},
    {.page = QStringLiteral("Débits de Pointe"),
     .fields = QStringLiteral("peak_area_input=3e6;peak_coeff_input=0.9;peak_intensity_input=45.5")},
    {.page = QStringLiteral("Calcul de Puissance"), .fields = QStringLiteral("efficiency_input=abc")},
};

} // namespace velmora::test
