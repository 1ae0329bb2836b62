#include "gui/network_sizing.h"

#include "calculations/network_calculations.h"
#include "calculations/remarks.h"
#include "gui/frame/computation.h"
#include "gui/frame/handler_frame.h"
#include "gui/help/network_sizing_help.h"
#include "gui/frame/page_builder.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

NetworkSizingTab::NetworkSizingTab(QWidget* parent) : QWidget(parent)
{
    init_ui();
}

void NetworkSizingTab::init_ui()
{
    // The braced list builds the pages in order, left to right.
    sub_tabs = build_domain_frame(this, u"Dimensionnement de Réseaux"_s, {
        {.page = create_diameter_tab(), .title = u"Calcul de Diamètres"_s},
        {.page = create_head_loss_tab(), .title = u"Pertes de Charge"_s},
        {.page = create_velocity_tab(), .title = u"Analyse de Vitesses"_s},
    });
}

QWidget* NetworkSizingTab::create_diameter_tab()
{
    PageBuilder page(u"Paramètres"_s);
    flow_rate_input = page.add_field(u"Débit (L/s):"_s, "flow_rate_input", u"100"_s);
    slope_input = page.add_field(u"Pente (m/m):"_s, "slope_input", u"0.01"_s);
    roughness_input = page.add_field(u"Rugosité (n):"_s, "roughness_input", u"0.012"_s);
    method_combo = page.add_choice(u"Méthode:"_s, "method_combo", {u"Manning"_s, u"Colebrook"_s});
    page.add_button(u"Calculer Diamètre"_s, this, &NetworkSizingTab::calculate_diameter);
    diameter_result = page.add_result_label("diameter_result", u"Diamètre recommandé: -"_s);
    page.explain(diameter_help());
    return page.page();
}

QWidget* NetworkSizingTab::create_head_loss_tab()
{
    PageBuilder page(u"Paramètres de Pertes de Charge"_s);
    hl_diameter_input = page.add_field(u"Diamètre (mm):"_s, "hl_diameter_input", u"200"_s);
    hl_length_input = page.add_field(u"Longueur (m):"_s, "hl_length_input", u"100"_s);
    hl_flow_input = page.add_field(u"Débit (L/s):"_s, "hl_flow_input", u"50"_s);
    hl_roughness_input = page.add_field(u"Rugosité (mm):"_s, "hl_roughness_input", u"0.0015"_s);
    page.add_button(u"Calculer Pertes de Charge"_s, this, &NetworkSizingTab::calculate_head_loss);
    hl_result = page.add_result_label("hl_result", u"Pertes de charge: -"_s);
    page.explain(head_loss_help());
    return page.page();
}

QWidget* NetworkSizingTab::create_velocity_tab()
{
    PageBuilder page(u"Paramètres de Vitesse"_s);
    vel_diameter_input = page.add_field(u"Diamètre (mm):"_s, "vel_diameter_input", u"200"_s);
    vel_slope_input = page.add_field(u"Pente (m/m):"_s, "vel_slope_input", u"0.005"_s);
    vel_roughness_input = page.add_field(u"Rugosité (n):"_s, "vel_roughness_input", u"0.012"_s);
    page.add_button(u"Calculer Vitesse"_s, this, &NetworkSizingTab::calculate_velocity);
    vel_result = page.add_result_label("vel_result", u"Vitesse d'écoulement: -"_s);
    page.explain(velocity_help());
    return page.page();
}

void NetworkSizingTab::calculate_diameter()
{
    show_result(diameter_result, [this](Computation& c) {
        // All three fields are read whatever the method.
        const double flow = c.let("Q", c.read(flow_rate_input) / 1000.0, "m³/s"); // L/s → m³/s
        const double slope = c.number(slope_input);
        const double roughness = c.number(roughness_input);
        if (method_combo->currentText() != u"Manning"_s)
            return u"Méthode Colebrook à implémenter"_s;
        const double diameter =
            calc::manning_pipe_diameter(flow, slope, roughness, calc::kPagePi, &c.sheet);
        c.remark(calc::diameter_remarks(diameter, slope, roughness));
        const calc::Term in_metres = c.sheet.input("D", diameter);
        const double in_mm = c.sheet.convert(in_metres, in_metres * 1000.0, "mm").value();
        return c.value_text(u"Diamètre recommandé: "_s, in_mm, 1, u" mm"_s);
    });
}

void NetworkSizingTab::calculate_head_loss()
{
    show_result(hl_result, [this](Computation& c) {
        const double diameter = c.let("D", c.read(hl_diameter_input) / 1000.0, "m"); // mm → m
        const double length = c.number(hl_length_input);
        const double flow = c.let("Q", c.read(hl_flow_input) / 1000.0, "m³/s"); // L/s → m³/s
        const double roughness = c.let("ε", c.read(hl_roughness_input) / 1000.0, "m"); // mm → m
        const double head_loss = calc::darcy_weisbach_head_loss(diameter, length, flow, roughness,
                                                                calc::kPagePi, &c.sheet);
        // The flow's regime as the formula found it; no flow, no regime.
        const auto reynolds = c.sheet.value_of("Re");
        const auto ratio = c.sheet.value_of("ε/D");
        const auto friction = c.sheet.value_of("f");
        if (reynolds && ratio && friction)
            c.remark(calc::head_loss_remarks(*reynolds, *ratio, *friction, head_loss));
        return c.value_text(u"Pertes de charge: "_s, head_loss, 2, u" m"_s);
    });
}

void NetworkSizingTab::calculate_velocity()
{
    show_result(vel_result, [this](Computation& c) {
        const double diameter = c.let("D", c.read(vel_diameter_input) / 1000.0, "m"); // mm → m
        const double slope = c.number(vel_slope_input);
        const double roughness = c.number(vel_roughness_input);
        const double velocity = calc::manning_velocity(diameter, slope, roughness, &c.sheet);
        c.remark(calc::velocity_remarks(velocity));
        return c.value_text(u"Vitesse d'écoulement: "_s, velocity, 2, u" m/s"_s);
    });
}

} // namespace velmora::gui
