#include "remarks.h"

#include "network_calculations.h"
#include "part_full.h"
#include "written_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace velmora::calc {

namespace {

// The value as shown with `decimals` places, read back: a remark agrees
// with the result above it (0.699 m/s shows 0.70 m/s and passes 0.70).
double shown(double value, int decimals)
{
    const std::string text = fixed(value, decimals);
    double back = value;
    std::from_chars(text.data(), text.data() + text.size(), back);
    return back;
}

// The value to `digits` significant digits, as the note writes a step's value.
double shown_significant(double value, int digits)
{
    char text[40];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    double back = value;
    if (error == std::errc())
        std::from_chars(text, end, back);
    return back;
}

// Three significant digits, small values as 1.23·10⁻⁵.
std::string significant(double value)
{
    if (value == 0 || !std::isfinite(value))
        return fixed(value, 0);
    if (std::abs(value) >= 0.01 && std::abs(value) < 1e6)
        return fixed(value, std::max(0, 2 - static_cast<int>(std::floor(std::log10(std::abs(value))))));
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    std::string power = "10";
    if (exponent < 0)
        power += "⁻";
    static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (char digit : std::to_string(std::abs(exponent)))
        power += kSuperscript[digit - '0'];
    return fixed(value / std::pow(10.0, exponent), 2) + "·" + power;
}

// `decimals` places, as the pages round; far beyond any real figure (a
// slope typed 1e308), three significant digits and a power of ten, not a
// hundred and fifty digits.
std::string amount(double value, int decimals)
{
    return std::isfinite(value) && std::abs(value) >= 1e7 ? significant(value) : fixed(value, decimals);
}

std::string velocity_text(double velocity)
{
    return amount(velocity, 2) + " m/s";
}

std::string checked(bool holds)
{
    return holds ? "vérifié" : "non vérifié";
}

// A pipe of inside diameter `dn` (m) at slope S and Manning's n, running
// full and part full: what its remarks state.
struct Pipe {
    double full_velocity;   // Vps, m/s
    double full_flow;       // Qps, m³/s (the pages' π)
    double tenth_velocity;  // at Qps/10
    double hundredth_velocity; // at Qps/100
};

Pipe pipe(double dn, double slope, double roughness_n)
{
    Pipe p{};
    p.full_velocity = manning_velocity(dn, slope, roughness_n);
    p.full_flow = p.full_velocity * kPagePi * dn * dn / 4;
    // Both fillings exist (a tenth and a hundredth are within 0 to the
    // largest ratio) and are the same for every pipe: computed once.
    static const double tenth = part_full_velocity_ratio(filling_for_flow(0.1).value_or(0));
    static const double hundredth = part_full_velocity_ratio(filling_for_flow(0.01).value_or(0));
    p.tenth_velocity = p.full_velocity * tenth;
    p.hundredth_velocity = p.full_velocity * hundredth;
    return p;
}

// « à Qps/10, V = 0.95 m/s ; à Qps/100, V = 0.48 m/s »
std::string low_flows_text(const Pipe& p)
{
    return "à Qps/10, V = " + velocity_text(p.tenth_velocity) + " ; à Qps/100, V = "
        + velocity_text(p.hundredth_velocity);
}

// The self-cleansing criteria of each kind of network, as the velocities
// are shown: a check each, since the page does not know the network.
void self_cleansing(std::vector<std::string>& remarks, const Pipe& p)
{
    const double full = shown(p.full_velocity, 2);
    remarks.push_back("autocurage en eaux usées (séparatif), Vps ≥ " + fixed(kSelfCleansingVelocity, 2)
                      + " m/s à pleine ou demi-section : " + velocity_text(p.full_velocity) + ", "
                      + checked(full >= kSelfCleansingVelocity) + " (pratique d'après l'IT 77)");
    const double tenth = shown(p.tenth_velocity, 2);
    const double hundredth = shown(p.hundredth_velocity, 2);
    remarks.push_back("autocurage en eaux pluviales ou unitaire, V ≥ " + fixed(kStormTenthVelocity, 2)
                      + " m/s à Qps/10 et ≥ " + fixed(kStormHundredthVelocity, 2) + " m/s à Qps/100 : "
                      + velocity_text(p.tenth_velocity) + " et " + velocity_text(p.hundredth_velocity) + ", "
                      + checked(tenth >= kStormTenthVelocity && hundredth >= kStormHundredthVelocity)
                      + " (pratique d'après l'IT 77)");
}

// The same criteria as verification lines.
void self_cleansing_checks(std::vector<Check>& checks, const Pipe& p)
{
    checks.push_back({.criterion = "Vps ≥ " + fixed(kSelfCleansingVelocity, 2)
                          + " m/s à pleine ou demi-section, autocurage en eaux usées (Vps = "
                          + velocity_text(p.full_velocity) + ")",
                      .met = shown(p.full_velocity, 2) >= kSelfCleansingVelocity});
    checks.push_back({.criterion = "V ≥ " + fixed(kStormTenthVelocity, 2) + " m/s à Qps/10 et V ≥ "
                          + fixed(kStormHundredthVelocity, 2)
                          + " m/s à Qps/100, autocurage en eaux pluviales ou unitaire (" + velocity_text(p.tenth_velocity)
                          + " et " + velocity_text(p.hundredth_velocity) + ")",
                      .met = shown(p.tenth_velocity, 2) >= kStormTenthVelocity
                          && shown(p.hundredth_velocity, 2) >= kStormHundredthVelocity});
}

void erosion(std::vector<std::string>& remarks, double velocity, const char* where)
{
    if (shown(velocity, 2) > kErosionVelocity)
        remarks.push_back("V = " + velocity_text(velocity) + " " + where + ", au-delà de "
                          + written(kErosionVelocity)
                          + " m/s environ : risque d'abrasion des canalisations et de dégradation des joints "
                            "(pratique courante)");
}

void manning_slips(std::vector<std::string>& remarks, double slope, double roughness_n)
{
    if (roughness_n > kMaxManningN)
        remarks.push_back("n = " + written(roughness_n) + ", au-delà de " + written(kMaxManningN)
                          + " : coefficient de Strickler K saisi ? n = 1/K (K = 83 donne n = 0.012)");
    if (slope > kMaxSlope)
        remarks.push_back("pente de " + written(slope) + " m/m, au-delà de " + written(kMaxSlope)
                          + " m/m : saisie en % ? 1 % s'écrit 0.01 m/m");
}

const double* nominal_at_or_above(double mm)
{
    const auto* next = std::ranges::find_if(kNominalDiameters, [mm](double dn) { return dn >= mm; });
    return next == kNominalDiameters.end() ? nullptr : next;
}

// « DN 300 retenu … : Qps, Vps ; au débit de projet, h/D, V ; à Qps/10 … »
std::string pipe_text(const char* what, double dn_mm, const Pipe& p, double flow)
{
    std::string text = std::string(what) + " DN " + fixed(dn_mm, 0) + " : à pleine section Qps = "
        + amount(p.full_flow, 3) + " m³/s, Vps = " + velocity_text(p.full_velocity);
    if (const auto filling = filling_for_flow(flow / p.full_flow)) {
        text += " ; au débit de projet, rempli à h/D = " + fixed(*filling, 2) + ", V = "
            + velocity_text(p.full_velocity * part_full_velocity_ratio(*filling));
    } else if (flow > p.full_flow) {
        text += " ; le débit de projet dépasse ce qu'il écoule, " + fixed(max_flow_ratio(), 3)
            + "·Qps au plus";
    }
    return text + " ; " + low_flows_text(p);
}

} // namespace

std::optional<double> retained_nominal_diameter(double diameter_m)
{
    if (!std::isfinite(diameter_m) || diameter_m <= 0)
        return std::nullopt;
    const double* next = nominal_at_or_above(diameter_m * 1000);
    return next ? std::optional<double>(*next) : std::nullopt;
}

std::vector<std::string> diameter_remarks(double diameter_m, double flow, double slope, double roughness_n)
{
    if (!std::isfinite(diameter_m) || diameter_m <= 0)
        return {};
    std::vector<std::string> remarks;
    manning_slips(remarks, slope, roughness_n);
    const double mm = diameter_m * 1000;
    const std::optional<double> next = retained_nominal_diameter(diameter_m);
    if (!next) {
        // Shown as the last nominal diameter, it is above it all the same.
        const std::string unrounded = shown(mm, 1) <= kNominalDiameters.back() ? " (" + fixed(mm, 2) + " mm avant l'arrondi)" : "";
        remarks.push_back("diamètre de " + amount(mm, 1) + " mm" + unrounded + ", au-delà de la série DN/ID du programme (DN "
                          + fixed(kNominalDiameters.back(), 0)
                          + " au plus ; les normes ne s'y arrêtent pas) : ouvrage hors série, cadre ou galerie");
        return remarks;
    }
    const bool figures = std::isfinite(slope) && slope > 0 && std::isfinite(roughness_n) && roughness_n > 0
        && std::isfinite(flow) && flow >= 0;
    std::string retained = "DN " + fixed(*next, 0) + " retenu, diamètre intérieur suivant de la série DN/ID du "
                                                      "programme (DN 150 à 2000, EN 476)";
    // The diameter shown as a nominal one but above it: the unrounded value
    // says why that one is not retained.
    const double shown_mm = shown(mm, 1);
    if (shown_mm < *next && mm > shown_mm && std::ranges::find(kNominalDiameters, shown_mm) != kNominalDiameters.end())
        retained += " : D = " + fixed(mm, 2) + " mm avant l'arrondi, au-dessus de DN " + fixed(shown_mm, 0);
    remarks.push_back(retained);
    if (figures) {
        const Pipe p = pipe(*next / 1000, slope, roughness_n);
        remarks.push_back(pipe_text("section partiellement remplie (Manning à n constant),", *next, p, flow));
        self_cleansing(remarks, p);
        // The faster of the design flow's velocity and the full section's, named as what it is.
        const double design = p.full_velocity * part_full_velocity_ratio(filling_for_flow(flow / p.full_flow).value_or(1));
        if (design >= p.full_velocity)
            erosion(remarks, design, "au débit de projet");
        else
            erosion(remarks, p.full_velocity, "à pleine section");
        // The least diameters, and what each would retain.
        const double storm_min = kMinStormwaterDiameter * 1000;
        const double wastewater_min = kMinWastewaterDiameter * 1000;
        if (*next < storm_min) {
            remarks.push_back("DN " + fixed(*next, 0) + " en dessous de " + fixed(storm_min, 0)
                              + " mm, diamètre minimal en unitaire (IT 77) et, en pratique courante, d'un "
                                "collecteur d'eaux pluviales");
            remarks.push_back(pipe_text("en eaux pluviales ou unitaire, retenir", storm_min,
                                        pipe(kMinStormwaterDiameter, slope, roughness_n), flow));
        }
        if (*next < wastewater_min) {
            remarks.push_back("DN " + fixed(*next, 0) + " en dessous de " + fixed(wastewater_min, 0)
                              + " mm, diamètre minimal d'un collecteur d'eaux usées en séparatif (IT 77, ASTEE 2017)");
            remarks.push_back(pipe_text("en eaux usées, retenir", wastewater_min,
                                        pipe(kMinWastewaterDiameter, slope, roughness_n), flow));
        }
    }
    remarks.emplace_back("un tuyau DN/OD (PVC, PE lisses) se choisit sur son diamètre intérieur (EN 476)");
    return remarks;
}

std::vector<std::string> velocity_remarks(double diameter_m, double slope, double roughness_n, double velocity)
{
    if (!std::isfinite(velocity))
        return {};
    std::vector<std::string> remarks;
    manning_slips(remarks, slope, roughness_n);
    if (std::isfinite(diameter_m) && diameter_m > 0 && velocity > 0) {
        const Pipe p = pipe(diameter_m, slope, roughness_n);
        remarks.push_back("section partiellement remplie (Manning à n constant), " + low_flows_text(p));
        self_cleansing(remarks, p);
        erosion(remarks, velocity, "à pleine section");
        // Part full, the velocity is up to 1.14 times the full section's.
        const double fastest = velocity * part_full_velocity_ratio(0.81);
        if (shown(velocity, 2) <= kErosionVelocity)
            erosion(remarks, fastest, "vers h/D = 0.81, la plus grande vitesse en section partielle");
    }
    return remarks;
}

std::vector<std::string> head_loss_remarks(double reynolds, double roughness_ratio, double friction_factor,
                                           double head_loss, double velocity)
{
    if (!std::isfinite(reynolds) || reynolds <= 0)
        return {};
    std::vector<std::string> remarks;
    // As the note writes it.
    const double re = shown_significant(reynolds, 6);
    const std::string re_text = "Re = " + written(re);
    if (re < kLaminarReynolds) {
        std::string laminar = "écoulement laminaire (" + re_text + " < " + fixed(kLaminarReynolds, 0)
            + "), hors du domaine de Swamee–Jain";
        const double with_laminar_factor = 64 / reynolds / friction_factor * head_loss;
        if (std::isfinite(with_laminar_factor))
            laminar += " : avec f = 64/Re (Hagen–Poiseuille), la perte de charge serait de "
                + significant(with_laminar_factor) + " m";
        remarks.push_back(laminar);
    } else if (re < kTurbulentReynolds) {
        remarks.push_back("zone critique (" + fixed(kLaminarReynolds, 0) + " ≤ Re < " + fixed(kTurbulentReynolds, 0)
                          + ", Moody) : " + re_text
                          + ", ni laminaire ni pleinement turbulent, f y est incertain");
    } else if (re < kSwameeJainMinReynolds) {
        remarks.push_back("écoulement turbulent (" + re_text + "), mais sous le domaine d'ajustement de Swamee–Jain ("
                          + "5·10³ ≤ Re ≤ 10⁸)");
    } else if (re > kSwameeJainMaxReynolds) {
        remarks.emplace_back("nombre de Reynolds au-delà de 10⁸, hors du domaine de Swamee–Jain (5·10³ ≤ Re ≤ 10⁸)");
    }
    if (roughness_ratio < kSwameeJainMinRoughness || roughness_ratio > kSwameeJainMaxRoughness)
        remarks.push_back("ε/D = " + significant(roughness_ratio)
                          + ", hors du domaine de Swamee–Jain (10⁻⁶ ≤ ε/D ≤ 10⁻²)");
    if (std::isfinite(velocity)) {
        const double v = shown(std::abs(velocity), 2);
        if (v > kMainMaxVelocity)
            remarks.push_back("V = " + velocity_text(velocity) + " : une conduite de refoulement se dimensionne vers "
                              + fixed(kMainMinVelocity, 1) + " à " + fixed(kMainMaxVelocity, 1)
                              + " m/s (pratique courante) ; plus vite, les pertes et les coups de bélier croissent");
        else if (v < kMainMinVelocity)
            remarks.push_back("V = " + velocity_text(velocity) + " : une conduite de refoulement se dimensionne vers "
                              + fixed(kMainMinVelocity, 1) + " à " + fixed(kMainMaxVelocity, 1)
                              + " m/s (pratique courante) ; plus lentement, les dépôts menacent");
    }
    return remarks;
}

std::vector<std::string> rainfall_remarks(bool rational, double duration_min, double return_period)
{
    if (rational)
        return {"coefficients fixes de la formule de type Talbot, les mêmes pour toute période de retour : une "
                "illustration, pas une pluie de projet ; prendre les coefficients de Montana du poste de "
                "Météo-France le plus proche"};
    if (!std::isfinite(duration_min))
        return {};
    std::vector<std::string> remarks{
        "coefficients fixes (a = 100·√T, b = 1/2), pas ceux d'un poste de Météo-France : une illustration, pas une "
        "pluie de projet"};
    if (duration_min < kMontanaMinDuration)
        remarks.push_back("durée inférieure à " + fixed(kMontanaMinDuration, 0)
                          + " min, hors de la plage d'ajustement d'une formule de Montana (Wikhydro) : l'intensité y "
                            "croît sans limite quand la durée tend vers zéro");
    else if (duration_min > kMontanaMaxDuration)
        remarks.push_back("durée au-delà de " + fixed(kMontanaMaxDuration / 60, 0)
                          + " h, hors de la plage d'ajustement courte d'une formule de Montana (" + fixed(kMontanaMinDuration, 0)
                          + " min à " + fixed(kMontanaMaxDuration / 60, 0)
                          + " h, Wikhydro) : il faut des coefficients ajustés sur des durées plus longues");
    if (return_period > kMaxReturnPeriod)
        remarks.push_back("période de retour de " + written(return_period) + " ans, au-delà de "
                          + written(kMaxReturnPeriod) + " ans : hors des statistiques d'un poste");
    else if (return_period <= 0)
        remarks.emplace_back("période de retour nulle : une période de retour se compte en années, au moins une");
    return remarks;
}

std::vector<std::string> retention_remarks(double runoff_coeff)
{
    std::vector<std::string> remarks{
        "volume ruisselé entier, sans débit de fuite ni rendement : le volume utile d'un bassin qui se vide pendant "
        "la pluie se calcule par la méthode des pluies ou des volumes (IT 77, ASTEE 2017)"};
    if (runoff_coeff < 0 || runoff_coeff > 1)
        remarks.emplace_back("coefficient de ruissellement hors de 0 à 1 : c'est la part de la pluie qui ruisselle, une "
                             "fraction (0.9 pour 90 %)");
    return remarks;
}

std::vector<std::string> peak_flow_remarks(double runoff_coeff, double area_m2)
{
    std::vector<std::string> remarks{
        "A est la surface du bassin versant et C son coefficient de ruissellement : si A est la seule surface "
        "imperméable, comme le dit le libellé, prendre C ≈ 0.9 à 1 (avec C = 0.6, le débit serait de 40 % trop "
        "faible)"};
    if (runoff_coeff < 0 || runoff_coeff > 1)
        remarks.emplace_back("coefficient de ruissellement hors de 0 à 1 : c'est la part de la pluie qui ruisselle, une "
                             "fraction (0.9 pour 90 %)");
    if (area_m2 > kMaxUrbanCatchment)
        remarks.push_back("bassin versant de plus de " + fixed(kMaxUrbanCatchment / 1e4, 0)
                          + " ha : au-delà de la méthode superficielle de Caquot de l'IT 77 pour les débits pluviaux "
                            "urbains, et des petits bassins de la méthode rationnelle ; le découper en sous-bassins "
                            "homogènes");
    return remarks;
}

std::vector<std::string> pump_remarks()
{
    return {"courbe H-Q générique, d'aucun constructeur : la « recommandation » reprend le type choisi, sans "
            "rendement ni puissance ; choisir la pompe sur les courbes d'un constructeur"};
}

std::vector<std::string> reservoir_remarks(double peak_factor)
{
    std::vector<std::string> remarks{
        "règle forfaitaire d'une distribution rurale, un jour de pointe entier ; en distribution urbaine, 50 % du "
        "jour de pointe au moins (25 % pour une grande ville), ou d'après les courbes d'adduction et de "
        "distribution (pratique courante)",
        "réserve incendie : le besoin se fixe selon le risque, d'après le règlement départemental de défense "
        "extérieure contre l'incendie (DECI) ; l'ancien forfait de 120 m³ (60 m³/h pendant 2 h) ne vaut plus de "
        "lui-même"};
    if (peak_factor < 1)
        remarks.emplace_back("facteur de pointe inférieur à 1 : le jour de pointe consommerait moins que le jour moyen");
    else if (peak_factor > kMaxPeakFactor)
        remarks.push_back("facteur de pointe de " + written(peak_factor) + ", au-delà de " + written(kMaxPeakFactor)
                          + " : saisi en % ? 150 % s'écrit 1.5");
    return remarks;
}

std::vector<std::string> power_remarks(double efficiency)
{
    if (efficiency > 1)
        return {"rendement supérieur à 1 ; saisir une fraction : 0.75 pour 75 %"};
    if (efficiency <= 0)
        return {"rendement nul ou négatif ; un rendement est une fraction entre 0 et 1 : 0.75 pour 75 %"};
    if (efficiency < kMinPumpEfficiency)
        return {"rendement de " + written(efficiency) + ", bien en dessous de celui d'une pompe (0.5 à 0.85 "
                "environ) : saisie à vérifier"};
    return {};
}

std::vector<std::string> pollutant_remarks(double bod, double cod)
{
    if (bod > cod)
        return {"DBO (" + written(bod) + " mg/L) supérieure à la DCO (" + written(cod)
                + " mg/L) : la DCO d'une eau est toujours au moins sa DBO₅ ; saisies à vérifier"};
    return {};
}

std::vector<std::string> treatment_remarks(const std::string& type, double pop_equiv, double bod_load,
                                           double capacity, double bod_total)
{
    if (!std::isfinite(pop_equiv))
        return {};
    std::vector<std::string> remarks;
    if (type == "Boues activées") {
        const double extended = bod_total / kExtendedAerationLoad;
        remarks.push_back("0.5 m³ par kg de DBO₅ et par jour : une forte charge (2 kg/m³/j) ; en aération prolongée, "
                          "vers " + written(kExtendedAerationLoad) + " kg de DBO₅ par m³ et par jour, il faudrait "
                          "environ " + amount(extended, 0) + " m³ (" + amount(extended / (bod_total * 0.5), 1)
                          + " fois plus) : pas un dimensionnement");
    } else if (type == "Filtres biologiques") {
        remarks.emplace_back("des lits bactériens se dimensionnent sur le volume de leur garnissage (kg de DBO₅ par m³ "
                             "et par jour), non sur une surface seule : pas un dimensionnement");
    } else {
        remarks.push_back("lagunage naturel : environ " + written(kLagoonStayDays)
                          + " jours de séjour (guide CE 2001), " + written(kLagoonStayDays / 10)
                          + " fois les 10 jours de la page, soit environ " + amount(capacity * kLagoonStayDays, 0)
                          + " m³ ici, et " + written(kLagoonMinArea) + " à " + written(kLagoonMaxArea)
                          + " m² par EH, soit " + amount(pop_equiv * kLagoonMinArea, 0) + " à "
                          + amount(pop_equiv * kLagoonMaxArea, 0) + " m² : pas un dimensionnement");
        if (pop_equiv < kLagoonMinPopulation || pop_equiv > kLagoonMaxPopulation)
            remarks.push_back("lagunage naturel hors de son domaine usuel, de " + fixed(kLagoonMinPopulation, 0) + " à "
                              + fixed(kLagoonMaxPopulation, 0) + " EH environ (fiche Lagunage 2014)");
    }
    if (bod_load < kMinBodPerPerson || bod_load > kMaxBodPerPerson)
        remarks.push_back("charge de DBO de " + written(bod_load) + " g/EH/jour, loin des 60 g de "
                          "l'équivalent-habitant (directive 91/271/CEE) : saisie à vérifier");
    return remarks;
}

std::vector<std::string> balance_remarks(double inflow, double outflows, double net_balance)
{
    if (!(outflows > inflow))
        return {};
    const double as_shown = shown(net_balance, 1);
    if (as_shown < 0)
        return {"les sorties dépassent les apports : le bilan est un déficit"};
    return {"les sorties dépassent les apports de " + significant(-net_balance)
            + " m³/jour seulement, ce que l'arrondi affiche -0.0"};
}

std::vector<std::string> idf_remarks()
{
    return {"deux courbes fixes et illustratives, d'aucun poste de Météo-France : pas des données de projet"};
}

std::string not_finite_remark(const std::string& label, double value)
{
    if (std::isnan(value))
        return "« " + label + " » n'est pas un nombre (nan) : le calcul n'a pas de sens ; saisie à vérifier";
    return "« " + label + " » infini (" + std::string(value < 0 ? "-inf" : "inf")
        + ") : aucune grandeur ne l'est ; saisie à vérifier";
}

std::vector<Check> diameter_checks(double diameter_m, double flow, double slope, double roughness_n)
{
    const bool figures = std::isfinite(diameter_m) && diameter_m > 0 && std::isfinite(slope) && slope > 0
        && std::isfinite(roughness_n) && roughness_n > 0 && std::isfinite(flow) && flow >= 0;
    const double* next = figures ? nominal_at_or_above(diameter_m * 1000) : nullptr;
    if (!next)
        return {};
    const Pipe p = pipe(*next / 1000, slope, roughness_n);
    const std::string dn = "DN " + fixed(*next, 0);
    std::vector<Check> checks{
        {.criterion = "Q ≤ Qps, " + dn + " à pleine section (Q = " + fixed(flow, 3) + " m³/s, Qps = "
                      + fixed(p.full_flow, 3) + " m³/s)",
         .met = flow <= p.full_flow},
    };
    self_cleansing_checks(checks, p);
    const double design_velocity =
        p.full_velocity * part_full_velocity_ratio(filling_for_flow(flow / p.full_flow).value_or(1));
    // The faster of the two, named as what it is (as the remark names it).
    const bool at_design = design_velocity >= p.full_velocity;
    const double fastest = at_design ? design_velocity : p.full_velocity;
    checks.push_back({.criterion = "V ≤ " + written(kErosionVelocity) + " m/s "
                          + (at_design ? "au débit de projet" : "à pleine section") + ", contre l'abrasion (V = "
                          + velocity_text(fastest) + ")",
                      .met = shown(fastest, 2) <= kErosionVelocity});
    checks.push_back({.criterion = "DN ≥ " + fixed(kMinWastewaterDiameter * 1000, 0)
                          + " mm, collecteur d'eaux usées en séparatif (" + dn + ")",
                      .met = *next >= kMinWastewaterDiameter * 1000});
    checks.push_back({.criterion = "DN ≥ " + fixed(kMinStormwaterDiameter * 1000, 0)
                          + " mm, collecteur d'eaux pluviales ou unitaire (" + dn + ")",
                      .met = *next >= kMinStormwaterDiameter * 1000});
    return checks;
}

std::vector<Check> velocity_checks(double diameter_m, double slope, double roughness_n, double velocity)
{
    if (!std::isfinite(velocity) || !std::isfinite(diameter_m) || diameter_m <= 0 || velocity <= 0)
        return {};
    std::vector<Check> checks;
    self_cleansing_checks(checks, pipe(diameter_m, slope, roughness_n));
    // Part full, the velocity is up to 1.14 times the full section's.
    const double fastest = velocity * part_full_velocity_ratio(0.81);
    checks.push_back({.criterion = "V ≤ " + written(kErosionVelocity)
                          + " m/s jusqu'à h/D = 0.81, contre l'abrasion (V = " + velocity_text(fastest) + ")",
                      .met = shown(fastest, 2) <= kErosionVelocity});
    return checks;
}

std::vector<Check> head_loss_checks(double reynolds, double roughness_ratio, double velocity)
{
    if (!std::isfinite(reynolds) || reynolds <= 0)
        return {};
    // As the note writes it.
    const double re = shown_significant(reynolds, 6);
    std::vector<Check> checks{
        {.criterion = "5·10³ ≤ Re ≤ 10⁸, domaine de Swamee–Jain (Re = " + written(re) + ")",
         .met = re >= kSwameeJainMinReynolds && re <= kSwameeJainMaxReynolds},
    };
    if (std::isfinite(roughness_ratio))
        checks.push_back({.criterion = "10⁻⁶ ≤ ε/D ≤ 10⁻², domaine de Swamee–Jain (ε/D = "
                              + significant(roughness_ratio) + ")",
                          .met = roughness_ratio >= kSwameeJainMinRoughness
                              && roughness_ratio <= kSwameeJainMaxRoughness});
    if (std::isfinite(velocity)) {
        const double v = shown(std::abs(velocity), 2);
        checks.push_back({.criterion = fixed(kMainMinVelocity, 1) + " ≤ V ≤ " + fixed(kMainMaxVelocity, 1)
                              + " m/s, conduite de refoulement (V = " + velocity_text(velocity) + ")",
                          .met = v >= kMainMinVelocity && v <= kMainMaxVelocity});
    }
    return checks;
}

std::vector<Check> rainfall_checks(bool rational, double duration_min, double return_period)
{
    if (rational || !std::isfinite(duration_min))
        return {};
    std::vector<Check> checks{
        {.criterion = fixed(kMontanaMinDuration, 0) + " min ≤ t ≤ " + fixed(kMontanaMaxDuration / 60, 0)
                      + " h, plage d'ajustement d'une formule de Montana (t = " + written(duration_min) + " min)",
         .met = duration_min >= kMontanaMinDuration && duration_min <= kMontanaMaxDuration},
    };
    if (std::isfinite(return_period))
        checks.push_back({.criterion = "T ≤ " + written(kMaxReturnPeriod)
                              + " ans, dans les statistiques d'un poste (T = " + written(return_period) + " ans)",
                          .met = return_period > 0 && return_period <= kMaxReturnPeriod});
    return checks;
}

std::vector<Check> peak_flow_checks(double area_m2)
{
    if (!std::isfinite(area_m2))
        return {};
    return {{.criterion = "A ≤ " + fixed(kMaxUrbanCatchment / 1e4, 0)
                 + " ha, bassin versant de la méthode superficielle de l'IT 77 (A = " + written(area_m2 / 1e4)
                 + " ha)",
             .met = area_m2 <= kMaxUrbanCatchment}};
}

std::string negative_value_remark(const std::string& label, double value)
{
    return "« " + label + " » négatif (" + written(value) + ") : cette grandeur ne peut pas l'être ; saisie à vérifier";
}

} // namespace velmora::calc
