#include "gui/pumping_stations.h"

#include "calculations/pumping_calculations.h"
#include "calculations/remarks.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/computation.h"
#include "gui/frame/page_state.h"
#include "gui/frame/handler_frame.h"
#include "gui/help/pumping_stations_help.h"
#include "gui/frame/page_builder.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

const QString kPumpCurveTitle = QStringLiteral("Courbe Caractéristique de la Pompe");

} // namespace

PumpingStationsTab::PumpingStationsTab(QWidget* parent) : QWidget(parent)
{
    init_ui();
}

void PumpingStationsTab::init_ui()
{
    // The braced list builds the pages in order, left to right.
    sub_tabs = build_domain_frame(this, u"Stations de Pompage"_s, {
        {.page = create_hmt_tab(), .title = u"Calcul HMT"_s},
        {.page = create_pump_selection_tab(), .title = u"Sélection de Pompes"_s},
        {.page = create_reservoir_tab(), .title = u"Dimensionnement Réservoirs"_s},
        {.page = create_power_tab(), .title = u"Calcul de Puissance"_s},
    });
}

QWidget* PumpingStationsTab::create_hmt_tab()
{
    PageBuilder page(u"Paramètres HMT"_s);
    static_head_input = page.add_field(u"Charge statique (m):"_s, "static_head_input", u"20"_s);
    friction_loss_input = page.add_field(u"Pertes de charge (m):"_s, "friction_loss_input", u"5"_s);
    velocity_head_input =
        page.add_field(u"Charge de vitesse (m):"_s, "velocity_head_input", u"0.5"_s);
    page.add_button(u"Calculer HMT"_s, this, &PumpingStationsTab::calculate_hmt);
    hmt_result = page.add_result_label("hmt_result", u"HMT: -"_s);
    page.explain(hmt_help());
    return page.page();
}

QWidget* PumpingStationsTab::create_pump_selection_tab()
{
    PageBuilder page(u"Sélection de Pompe"_s);
    required_flow_input = page.add_field(u"Débit requis (m³/h):"_s, "required_flow_input", u"100"_s);
    required_head_input = page.add_field(u"Hauteur requise (m):"_s, "required_head_input", u"30"_s);
    pump_type_combo = page.add_choice(u"Type de pompe:"_s, "pump_type_combo",
                                      {u"Centrifuge"_s, u"Volute"_s, u"Multistage"_s});
    page.add_button(u"Sélectionner Pompe"_s, this, &PumpingStationsTab::select_pump);
    pump_result = page.add_result_label("pump_result", u"Pompe recommandée: -"_s);
    pump_canvas = page.add_chart("pump_canvas", kPumpCurveTitle);
    page.explain(pump_selection_help());
    return page.page();
}

QWidget* PumpingStationsTab::create_reservoir_tab()
{
    PageBuilder page(u"Dimensionnement Réservoir"_s);
    daily_consumption_input = page.add_field(u"Consommation journalière (m³):"_s,
                                             "daily_consumption_input", u"2000"_s);
    peak_factor_input = page.add_field(u"Facteur de pointe:"_s, "peak_factor_input", u"1.5"_s);
    fire_reserve_input = page.add_field(u"Réserve incendie (m³):"_s, "fire_reserve_input", u"500"_s);
    page.add_button(u"Calculer Volume Réservoir"_s, this, &PumpingStationsTab::calculate_reservoir);
    reservoir_result = page.add_result_label("reservoir_result", u"Volume du réservoir: -"_s);
    page.explain(reservoir_help());
    return page.page();
}

QWidget* PumpingStationsTab::create_power_tab()
{
    PageBuilder page(u"Calcul de Puissance"_s);
    power_flow_input = page.add_field(u"Débit (m³/h):"_s, "power_flow_input", u"50"_s);
    power_head_input = page.add_field(u"Hauteur (m):"_s, "power_head_input", u"25"_s);
    efficiency_input = page.add_field(u"Rendement:"_s, "efficiency_input", u"0.75"_s);
    page.add_button(u"Calculer Puissance"_s, this, &PumpingStationsTab::calculate_power);
    power_result = page.add_result_label("power_result", u"Puissance requise: -"_s);
    page.explain(power_help());
    return page.page();
}

void PumpingStationsTab::calculate_hmt()
{
    show_result(hmt_result, [this](Computation& c) {
        const double static_head = c.number(static_head_input);
        const double friction = c.number(friction_loss_input);
        const double velocity = c.number(velocity_head_input);
        const double hmt = calc::total_manometric_head(static_head, friction, velocity, &c.sheet);
        return c.value_text(u"HMT: "_s, hmt, 2, u" m"_s);
    });
}

void PumpingStationsTab::select_pump()
{
    double flow = 0;
    double head = 0;
    show_result(pump_result, [&](Computation& c) {
        flow = c.number(required_flow_input);
        head = c.number(required_head_input);
        const QString type = pump_type_combo->currentText();
        QString recommendation = u"Pompe multistage "_s;
        if (type == u"Centrifuge"_s)
            recommendation = u"Pompe centrifuge "_s;
        else if (type == u"Volute"_s)
            recommendation = u"Pompe volute "_s;
        // One statement a value: they are recorded in reading order.
        QString text = u"Pompe recommandée: "_s + recommendation;
        text += c.number_text(u"Débit requis"_s, flow, 0, u"m³/h"_s) + u" m³/h à "_s;
        text += c.number_text(u"Hauteur requise"_s, head, 0, u"m"_s) + u" m"_s;
        return text;
    });
    // Reached only when the result was shown: an error leaves the chart as it was.
    generate_pump_curve(flow, head);
}

void PumpingStationsTab::generate_pump_curve(double design_flow, double design_head)
{
    // A generic characteristic through the design point: head falls as flow rises.
    Computation* c = PageState::of(pump_canvas) ? PageState::of(pump_canvas)->current() : nullptr;
    QList<QPointF> curve;
    for (const auto& [flow, head] : calc::pump_curve(design_flow, design_head, c ? &c->sheet : nullptr))
        curve.append({flow, head});
    pump_canvas->draw_lines({.title = kPumpCurveTitle,
                             .x_title = u"Débit (m³/h)"_s,
                             .y_title = u"Hauteur (m)"_s,
                             .legend = true,
                             .grid = true},
                            {{.name = u"Courbe H-Q"_s, .points = curve, .color = QColor(0, 0, 255), .width = 2},
                             {.name = u"Point de fonctionnement"_s,
                              .points = {{design_flow, design_head}},
                              .color = QColor(255, 0, 0),
                              .marker_size = 8}});
}

void PumpingStationsTab::calculate_reservoir()
{
    show_result(reservoir_result, [this](Computation& c) {
        const double consumption = c.number(daily_consumption_input);
        const double peak_factor = c.number(peak_factor_input);
        const double fire_reserve = c.number(fire_reserve_input);
        const double volume =
            calc::reservoir_volume(consumption, peak_factor, fire_reserve, &c.sheet);
        c.remark(calc::reservoir_remarks(peak_factor));
        return c.value_text(u"Volume du réservoir: "_s, volume, 1, u" m³"_s);
    });
}

void PumpingStationsTab::calculate_power()
{
    show_result(power_result, [this](Computation& c) {
        const double flow = c.let("Q", c.read(power_flow_input) / 3600.0, "m³/s"); // m³/h → m³/s
        const double head = c.number(power_head_input);
        const double efficiency = c.number(efficiency_input);
        const double power = calc::pump_power(flow, head, efficiency, calc::kWaterDensity,
                                              calc::kGravity, &c.sheet);
        c.remark(calc::power_remarks(efficiency));
        return c.value_text(u"Puissance requise: "_s, power, 1, u" kW"_s);
    });
}

} // namespace velmora::gui
