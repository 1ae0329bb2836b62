#include "network_sizing.h"

#include "calculations/network_calculations.h"
#include "number_input.h"
#include "page_frame.h"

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
        {create_diameter_tab(), u"Calcul de Diamètres"_s},
        {create_head_loss_tab(), u"Pertes de Charge"_s},
        {create_velocity_tab(), u"Analyse de Vitesses"_s},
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
    page.explain({
        u"Calcule le diamètre recommandé (Manning), en mm"_s,
        u"Diamètre d'une conduite circulaire pleine : formule de Manning"_s,
        u"Le diamètre qui écoule le débit Q à la pente S pour la rugosité n."_s,
        {
            u"Q = Débit / 1000 (L/s → m³/s)"_s,
            u"D = (4·Q·n / (π·S^0.5))^0.375, le numérateur multiplié de gauche à droite"_s,
            u"résultat : D·1000, en mm, à une décimale"_s,
            u"avec « Colebrook » : « Méthode Colebrook à implémenter », rien n'est calculé"_s,
        },
        {
            u"Q : « Débit (L/s): », en L/s, divisé par 1000 (m³/s)"_s,
            u"S : « Pente (m/m): », en m/m"_s,
            u"n : « Rugosité (n): », coefficient de Manning, sans unité"_s,
            u"« Méthode: » : Manning ou Colebrook"_s,
        },
        {
            u"π = 3.14159 sur cette page"_s,
            u"exposant du diamètre : 0.375 (3/8)"_s,
            u"exposant de la pente : 0.5"_s,
            u"1000 : L/s → m³/s, puis m → mm"_s,
        },
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre (même avec « Colebrook »), pour une pente nulle (division par zéro), un débit, une pente ou une rugosité négatifs (puissance fractionnaire d'un nombre négatif) et un résultat trop grand pour un double."_s,
    });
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
    page.explain({
        u"Calcule les pertes de charge par frottement (Darcy–Weisbach), en m"_s,
        u"Pertes de charge linéaires : Darcy–Weisbach, coefficient de frottement de Swamee–Jain"_s,
        u"Swamee–Jain est une approximation explicite, sans itération, de l'équation de Colebrook–White."_s,
        {
            u"D = Diamètre / 1000, Q = Débit / 1000, ε = Rugosité / 1000 (mm → m, L/s → m³/s)"_s,
            u"A = π·(D/2)²"_s,
            u"V = Q / A"_s,
            u"Re = V·D / ν"_s,
            u"x = (ε/D) / 3.7 + 5.74 / Re^0.9"_s,
            u"f = 0.25 / (log10 x)²"_s,
            u"h = ((f·(L/D))·V²) / 19.62, en m, à deux décimales"_s,
        },
        {
            u"D : « Diamètre (mm): », en mm, divisé par 1000 (m)"_s,
            u"L : « Longueur (m): », en m"_s,
            u"Q : « Débit (L/s): », en L/s, divisé par 1000 (m³/s)"_s,
            u"ε : « Rugosité (mm): », rugosité absolue en mm, divisée par 1000 (m)"_s,
        },
        {
            u"π = 3.14159 sur cette page"_s,
            u"ν = 1e-06 m²/s, viscosité cinématique de l'eau"_s,
            u"2g = 19.62 m/s² (g = 9.81)"_s,
            u"Swamee–Jain : 3.7, 5.74, exposant 0.9 et 0.25"_s,
            u"1000 : mm → m et L/s → m³/s"_s,
        },
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre, pour un diamètre ou un débit nul (division par zéro), un diamètre ou un débit négatif (nombre de Reynolds négatif à la puissance 0.9), un argument du logarithme nul ou négatif (rugosité très négative) et un carré trop grand pour un double."_s,
    });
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
    page.explain({
        u"Calcule la vitesse d'écoulement en conduite pleine (Manning), en m/s"_s,
        u"Vitesse d'écoulement : formule de Manning"_s,
        u"Vitesse moyenne d'une conduite circulaire coulant pleine, dont le rayon hydraulique vaut D/4."_s,
        {
            u"D = Diamètre / 1000 (mm → m)"_s,
            u"R = D / 4"_s,
            u"V = (1/n)·R^0.6666666666666666·S^0.5, multiplié de gauche à droite, en m/s, à deux décimales"_s,
        },
        {
            u"D : « Diamètre (mm): », en mm, divisé par 1000 (m)"_s,
            u"S : « Pente (m/m): », en m/m"_s,
            u"n : « Rugosité (n): », coefficient de Manning, sans unité"_s,
        },
        {
            u"exposant de R : 0.6666666666666666 (le double le plus proche de 2/3)"_s,
            u"exposant de la pente : 0.5"_s,
            u"4 : rayon hydraulique de la section pleine"_s,
            u"1000 : mm → m"_s,
        },
        u"« Erreur: valeurs numériques requises » s'affiche quand un champ n'est pas un nombre, pour une rugosité nulle (division par zéro) et un diamètre ou une pente négatifs (puissance fractionnaire d'un nombre négatif)."_s,
    });
    return page.page();
}

void NetworkSizingTab::calculate_diameter()
{
    show_result(diameter_result, [this] {
        const double flow = read_number(flow_rate_input) / 1000.0; // L/s → m³/s
        const double slope = read_number(slope_input);
        const double roughness = read_number(roughness_input);
        if (method_combo->currentText() != u"Manning"_s)
            return u"Méthode Colebrook à implémenter"_s;
        const double diameter = calc::manning_pipe_diameter(flow, slope, roughness, calc::kPagePi);
        return value_text(u"Diamètre recommandé: "_s, diameter * 1000.0, 1, u" mm"_s);
    });
}

void NetworkSizingTab::calculate_head_loss()
{
    show_result(hl_result, [this] {
        const double diameter = read_number(hl_diameter_input) / 1000.0; // mm → m
        const double length = read_number(hl_length_input);
        const double flow = read_number(hl_flow_input) / 1000.0;         // L/s → m³/s
        const double roughness = read_number(hl_roughness_input) / 1000.0; // mm → m
        const double head_loss =
            calc::darcy_weisbach_head_loss(diameter, length, flow, roughness, calc::kPagePi);
        return value_text(u"Pertes de charge: "_s, head_loss, 2, u" m"_s);
    });
}

void NetworkSizingTab::calculate_velocity()
{
    show_result(vel_result, [this] {
        const double diameter = read_number(vel_diameter_input) / 1000.0; // mm → m
        const double slope = read_number(vel_slope_input);
        const double roughness = read_number(vel_roughness_input);
        const double velocity = calc::manning_velocity(diameter, slope, roughness);
        return value_text(u"Vitesse d'écoulement: "_s, velocity, 2, u" m/s"_s);
    });
}

} // namespace velmora::gui
