// The remarks an engineer would add under a result, finding by finding of a
// senior engineer's review: each one shown by an input past its threshold,
// in its exact words (lower-case first, no "Remarque :", which the page
// adds), and absent for a near input on the other side or where it does not
// apply. Then the part-full figures against an independent computation and a
// published table, and why a computation stops.
#include "calculations/network_calculations.h"
#include "calculations/network_pages.h"
#include "calculations/stormwater_pages.h"
#include "calculations/page_run.h"
#include "calculations/page_text.h"
#include "calculations/part_full.h"
#include "calculations/remarks.h"
#include "numbers/number_parse.h"
#include "test_main.h"

#include <QList>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

using namespace velmora::calc;
using namespace Qt::StringLiterals;

namespace {

using Remarks = std::vector<std::string>;

struct RemarkCase {
    const char* name;               // the finding, and what shows it
    std::function<Remarks()> shows;
    std::string remark;             // the remark it shows, whole
    std::function<Remarks()> near;  // an input that must not show it
    std::string near_key{};         // what the near input must not begin a remark with; empty: the remark
};

// The slope at which a 200 mm pipe of n = 0.012 runs full at `velocity`.
double slope_for(double velocity)
{
    const double radius = 0.2 / 4;
    return std::pow(velocity * 0.012 / std::pow(radius, 2.0 / 3.0), 2);
}

const std::string kPartFullDn300 =
    "section partiellement remplie (Manning à n constant), DN 300 : à pleine section Qps = 0.105 m³/s, "
    "Vps = 1.48 m/s ; au débit de projet, rempli à h/D = 0.78, V = 1.69 m/s ; à Qps/10, V = 0.95 m/s ; à "
    "Qps/100, V = 0.48 m/s";
const std::string kStormChecks200 =
    "autocurage en eaux pluviales ou unitaire, V ≥ 0.60 m/s à Qps/10 et ≥ 0.30 m/s à Qps/100 : 0.51 m/s et "
    "0.26 m/s, non vérifié (pratique d'après l'IT 77)";

const RemarkCase kCases[] = {
    // A1: the volumes of the first sizing, against practice.
    {.name = "A1 lagoons at 1000 EH: some 70 days, the volume and area they need",
     .shows = [] { return treatment_remarks("Lagoons", 1000, 60, 180, 60); },
     .remark = "lagunage naturel : environ 70 jours de séjour (guide CE 2001), 7 fois les 10 jours de la page, soit "
               "environ 12600 m³ ici, et 10 à 15 m² par EH, soit 10000 à 15000 m² : pas un dimensionnement",
     .near = [] { return treatment_remarks("Boues activées", 1000, 60, 150, 60); },
     .near_key = "lagunage naturel"},
    {.name = "A1 activated sludge at 10 000 EH: extended aeration's volume",
     .shows = [] { return treatment_remarks("Boues activées", 10000, 60, 1500, 600); },
     .remark = "0.5 m³ par kg de DBO₅ et par jour : une forte charge (2 kg/m³/j) ; en aération prolongée, vers 0.35 kg "
               "de DBO₅ par m³ et par jour, il faudrait environ 1714 m³ (5.7 fois plus) : pas un dimensionnement",
     .near = [] { return treatment_remarks("Filtres biologiques", 10000, 60, 1200, 600); },
     .near_key = "0.5 m³"},
    {.name = "A1 lagoons out of their domain",
     .shows = [] { return treatment_remarks("Lagoons", 2001, 60, 360.18, 120.06); },
     .remark = "lagunage naturel hors de son domaine usuel, de 300 à 2000 EH environ (fiche Lagunage 2014)",
     .near = [] { return treatment_remarks("Lagoons", 2000, 60, 360, 120); },
     .near_key = "lagunage naturel hors"},
    // A2: the least diameters by kind of network.
    {.name = "A2 DN 250 under the storm and combined minimum of 300 mm",
     .shows = [] { return diameter_remarks(0.2082, 0.02, 0.003, 0.013); },
     .remark = "DN 250 en dessous de 300 mm, diamètre minimal en unitaire (IT 77) et, en pratique courante, d'un "
               "collecteur d'eaux pluviales",
     .near = [] { return diameter_remarks(0.2948, 0.1, 0.01, 0.012); },
     .near_key = "DN 300 en dessous"},
    {.name = "A2 what the storm minimum retains",
     .shows = [] { return diameter_remarks(0.2082, 0.02, 0.003, 0.013); },
     .remark = "en eaux pluviales ou unitaire, retenir DN 300 : à pleine section Qps = 0.053 m³/s, Vps = 0.75 m/s ; au "
               "débit de projet, rempli à h/D = 0.43, V = 0.70 m/s ; à Qps/10, V = 0.48 m/s ; à Qps/100, V = 0.24 m/s",
     .near = [] { return diameter_remarks(0.30, 0.1, 0.01, 0.012); },
     .near_key = "en eaux pluviales ou unitaire, retenir"},
    // B1: the retained DN checked, part full.
    {.name = "B1 the retained DN, part full at the design flow and at low flows",
     .shows = [] { return diameter_remarks(0.2948, 0.1, 0.01, 0.012); },
     .remark = kPartFullDn300,
     .near = [] { return diameter_remarks(0.30006, 0.1, 0.01, 0.012); },
     .near_key = "section partiellement remplie (Manning à n constant), DN 300"},
    {.name = "B1 DN 150 under the wastewater minimum, and what it retains",
     .shows = [] { return diameter_remarks(0.140, 0.01, 0.01, 0.012); },
     .remark = "DN 150 en dessous de 200 mm, diamètre minimal d'un collecteur d'eaux usées en séparatif (IT 77, "
               "ASTEE 2017)",
     .near = [] { return diameter_remarks(0.2, 0.02, 0.01, 0.012); },
     .near_key = "DN 200 en dessous de 200 mm"},
    {.name = "B1 a DN fast only when full: its full-section velocity, named so",
     .shows = [] { return diameter_remarks(0.0547, 0.005, 0.2, 0.012); },
     .remark = "V = 4.18 m/s à pleine section, au-delà de 4 m/s environ : risque d'abrasion des canalisations et de "
               "dégradation des joints (pratique courante)",
     .near = [] { return diameter_remarks(0.0571, 0.005, 0.15, 0.012); },
     .near_key = "V = "},
    {.name = "B1 the DN's velocity past the erosion limit",
     .shows = [] { return diameter_remarks(0.28905, 0.3, 0.1, 0.012); },
     .remark = "V = 5.31 m/s au débit de projet, au-delà de 4 m/s environ : risque d'abrasion des canalisations et de "
               "dégradation des joints (pratique courante)",
     .near = [] { return diameter_remarks(0.2948, 0.1, 0.01, 0.012); },
     .near_key = "V ="},
    // B2: the series is the program's; DN 350 and 450 are in it.
    {.name = "B2 beyond the program's series",
     .shows = [] { return diameter_remarks(2.0001, 16.5, 0.01, 0.012); },
     .remark = "diamètre de 2000.1 mm, au-delà de la série DN/ID du programme (DN 2000 au plus ; les normes ne s'y "
               "arrêtent pas) : ouvrage hors série, cadre ou galerie",
     .near = [] { return diameter_remarks(2.0, 16.5, 0.01, 0.012); },
     .near_key = "diamètre de"},
    {.name = "B2 DN 350 in the series",
     .shows = [] { return diameter_remarks(0.34, 0.15, 0.01, 0.012); },
     .remark = "DN 350 retenu, diamètre intérieur suivant de la série DN/ID du programme (DN 150 à 2000, EN 476)",
     .near = [] { return diameter_remarks(0.351, 0.15, 0.01, 0.012); },
     .near_key = "DN 350 retenu"},
    {.name = "B2 DN 450 in the series",
     .shows = [] { return diameter_remarks(0.44, 0.3, 0.01, 0.012); },
     .remark = "DN 450 retenu, diamètre intérieur suivant de la série DN/ID du programme (DN 150 à 2000, EN 476)",
     .near = [] { return diameter_remarks(0.451, 0.3, 0.01, 0.012); },
     .near_key = "DN 450 retenu"},
    // B3/B14: each kind of network's own self-cleansing rule.
    {.name = "B3 storm and combined self-cleansing fails at 0.80 m/s full",
     .shows = [] { return velocity_remarks(0.2, 0.005, 0.012, 0.80); },
     .remark = kStormChecks200,
     .near = [] { return velocity_remarks(0.2, 0.01, 0.012, 1.13); },
     .near_key = "autocurage en eaux pluviales ou unitaire, V ≥ 0.60 m/s à Qps/10 et ≥ 0.30 m/s à Qps/100 : 0.72 m/s et "
                 "0.36 m/s, non vérifié"},
    {.name = "B3 wastewater self-cleansing at 0.80 m/s full",
     .shows = [] { return velocity_remarks(0.2, 0.005, 0.012, 0.80); },
     .remark = "autocurage en eaux usées (séparatif), Vps ≥ 0.70 m/s à pleine ou demi-section : 0.80 m/s, vérifié "
               "(pratique d'après l'IT 77)",
     .near = [] { return velocity_remarks(0.2, slope_for(0.69), 0.012, 0.69); },
     .near_key = "autocurage en eaux usées (séparatif), Vps ≥ 0.70 m/s à pleine ou demi-section : 0.69 m/s, vérifié"},
    // B4: a pressure main's usual velocities.
    {.name = "B4 7.96 m/s in a pressure main",
     .shows = [] { return head_loss_remarks(1.59e6, 7.5e-6, 0.011, 24.0, 7.96); },
     .remark = "V = 7.96 m/s : une conduite de refoulement se dimensionne vers 0.5 à 1.5 m/s (pratique courante) ; plus "
               "vite, les pertes et les coups de bélier croissent",
     .near = [] { return head_loss_remarks(3e5, 7.5e-6, 0.014, 1.0, 1.50); },
     .near_key = "V ="},
    {.name = "B4 a slow pressure main",
     .shows = [] { return head_loss_remarks(8e4, 7.5e-6, 0.019, 0.01, 0.49); },
     .remark = "V = 0.49 m/s : une conduite de refoulement se dimensionne vers 0.5 à 1.5 m/s (pratique courante) ; plus "
               "lentement, les dépôts menacent",
     .near = [] { return head_loss_remarks(8e4, 7.5e-6, 0.019, 0.01, 0.50); },
     .near_key = "V ="},
    // B5: the critical zone and Swamee–Jain's fitted range.
    {.name = "B5 critical zone up to 4000",
     .shows = [] { return head_loss_remarks(3999, 1e-4, 0.04, 1, 1); },
     .remark = "zone critique (2000 ≤ Re < 4000, Moody) : Re = 3999, ni laminaire ni pleinement turbulent, f y est "
               "incertain",
     .near = [] { return head_loss_remarks(4000, 1e-4, 0.04, 1, 1); },
     .near_key = "zone critique"},
    {.name = "B5 turbulent under the fitted range",
     .shows = [] { return head_loss_remarks(4999, 1e-4, 0.04, 1, 1); },
     .remark = "écoulement turbulent (Re = 4999), mais sous le domaine d'ajustement de Swamee–Jain (5·10³ ≤ Re ≤ 10⁸)",
     .near = [] { return head_loss_remarks(5000, 1e-4, 0.04, 1, 1); },
     .near_key = "écoulement turbulent"},
    {.name = "B5 laminar flow, with its 64/Re head loss",
     .shows = [] { return head_loss_remarks(1000, 1e-4, 0.064, 0.5, 1); },
     .remark = "écoulement laminaire (Re = 1000 < 2000), hors du domaine de Swamee–Jain : avec f = 64/Re "
               "(Hagen–Poiseuille), la perte de charge serait de 0.500 m",
     .near = [] { return head_loss_remarks(2000, 1e-4, 0.05, 0.5, 1); },
     .near_key = "écoulement laminaire"},
    {.name = "B5 relative roughness under Swamee–Jain's",
     .shows = [] { return head_loss_remarks(1e5, 9e-7, 0.018, 1, 1); },
     .remark = "ε/D = 9.00·10⁻⁷, hors du domaine de Swamee–Jain (10⁻⁶ ≤ ε/D ≤ 10⁻²)",
     .near = [] { return head_loss_remarks(1e5, 1e-6, 0.018, 1, 1); },
     .near_key = "ε/D"},
    {.name = "B5 Reynolds number beyond Swamee–Jain's",
     .shows = [] { return head_loss_remarks(1.01e8, 1e-4, 0.012, 1, 1); },
     .remark = "nombre de Reynolds au-delà de 10⁸, hors du domaine de Swamee–Jain (5·10³ ≤ Re ≤ 10⁸)",
     .near = [] { return head_loss_remarks(1e8, 1e-4, 0.012, 1, 1); }},
    // B6: Montana's fixed coefficients, always; durations and return periods.
    {.name = "B6 Montana's fixed coefficients within 6 min – 2 h",
     .shows = [] { return rainfall_remarks(false, 60, 100); },
     .remark = "coefficients fixes (a = 100·√T, b = 1/2), pas ceux d'un poste de Météo-France : une illustration, pas "
               "une pluie de projet",
     .near = [] { return rainfall_remarks(true, 60, 100); },
     .near_key = "coefficients fixes (a ="},
    {.name = "B6 a return period beyond a century",
     .shows = [] { return rainfall_remarks(false, 60, 1000); },
     .remark = "période de retour de 1000 ans, au-delà de 100 ans : hors des statistiques d'un poste",
     .near = [] { return rainfall_remarks(false, 60, 100); },
     .near_key = "période de retour"},
    {.name = "B6 a return period of nought",
     .shows = [] { return rainfall_remarks(false, 60, 0); },
     .remark = "période de retour nulle : une période de retour se compte en années, au moins une",
     .near = [] { return rainfall_remarks(false, 60, 1); },
     .near_key = "période de retour"},
    {.name = "B6 Montana under 6 min",
     .shows = [] { return rainfall_remarks(false, 5.9, 10); },
     .remark = "durée inférieure à 6 min, hors de la plage d'ajustement d'une formule de Montana (Wikhydro) : "
               "l'intensité y croît sans limite quand la durée tend vers zéro",
     .near = [] { return rainfall_remarks(false, 6, 10); },
     .near_key = "durée"},
    {.name = "B6 Montana beyond 2 h",
     .shows = [] { return rainfall_remarks(false, 120.1, 10); },
     .remark = "durée au-delà de 2 h, hors de la plage d'ajustement courte d'une formule de Montana (6 min à 2 h, "
               "Wikhydro) : il faut des coefficients ajustés sur des durées plus longues",
     .near = [] { return rainfall_remarks(false, 120, 10); },
     .near_key = "durée"},
    {.name = "B6 the rational method's fixed coefficients",
     .shows = [] { return rainfall_remarks(true, 60, 10); },
     .remark = "coefficients fixes de la formule de type Talbot, les mêmes pour toute période de retour : une "
               "illustration, pas une pluie de projet ; prendre les coefficients de Montana du poste de Météo-France le "
               "plus proche",
     .near = [] { return rainfall_remarks(false, 60, 10); },
     .near_key = "coefficients fixes de la formule"},
    {.name = "B6 the IDF curves are illustrative",
     .shows = [] { return idf_remarks(); },
     .remark = "deux courbes fixes et illustratives, d'aucun poste de Météo-France : pas des données de projet",
     .near = [] { return Remarks{}; }},
    // B7: the 200 ha limit where it applies.
    {.name = "B7 200 ha on the peak flow",
     .shows = [] { return peak_flow_remarks(0.6, 2.0001e6); },
     .remark = "bassin versant de plus de 200 ha : au-delà de la méthode superficielle de Caquot de l'IT 77 pour les "
               "débits pluviaux urbains, et des petits bassins de la méthode rationnelle ; le découper en sous-bassins "
               "homogènes",
     .near = [] { return peak_flow_remarks(0.6, 2e6); },
     .near_key = "bassin versant"},
    {.name = "B7 no 200 ha on the runoff volume",
     .shows = [] { return peak_flow_remarks(0.6, 3e6); },
     .remark = "bassin versant de plus de 200 ha : au-delà de la méthode superficielle de Caquot de l'IT 77 pour les "
               "débits pluviaux urbains, et des petits bassins de la méthode rationnelle ; le découper en sous-bassins "
               "homogènes",
     .near = [] { return retention_remarks(0.6); },
     .near_key = "bassin versant"},
    // B8: the rules the pages keep, said on the page.
    {.name = "B8 the runoff volume has no outflow",
     .shows = [] { return retention_remarks(0.8); },
     .remark = "volume ruisselé entier, sans débit de fuite ni rendement : le volume utile d'un bassin qui se vide "
               "pendant la pluie se calcule par la méthode des pluies ou des volumes (IT 77, ASTEE 2017)",
     .near = [] { return peak_flow_remarks(0.8, 1e4); },
     .near_key = "volume ruisselé"},
    {.name = "B8 the impervious area and C",
     .shows = [] { return peak_flow_remarks(0.6, 5000); },
     .remark = "A est la surface du bassin versant et C son coefficient de ruissellement : si A est la seule surface "
               "imperméable, comme le dit le libellé, prendre C ≈ 0.9 à 1 (avec C = 0.6, le débit serait de 40 % trop "
               "faible)",
     .near = [] { return retention_remarks(0.6); },
     .near_key = "A est"},
    {.name = "B8 the rural lump-sum rule",
     .shows = [] { return reservoir_remarks(1.5); },
     .remark = "règle forfaitaire d'une distribution rurale, un jour de pointe entier ; en distribution urbaine, 50 % du "
               "jour de pointe au moins (25 % pour une grande ville), ou d'après les courbes d'adduction et de "
               "distribution (pratique courante)",
     .near = [] { return power_remarks(0.75); },
     .near_key = "règle"},
    {.name = "B13 the fire reserve under the DECI",
     .shows = [] { return reservoir_remarks(1.5); },
     .remark = "réserve incendie : le besoin se fixe selon le risque, d'après le règlement départemental de défense "
               "extérieure contre l'incendie (DECI) ; l'ancien forfait de 120 m³ (60 m³/h pendant 2 h) ne vaut plus de "
               "lui-même",
     .near = [] { return power_remarks(0.75); },
     .near_key = "réserve"},
    {.name = "B8 the pump curve is no manufacturer's",
     .shows = [] { return pump_remarks(); },
     .remark = "courbe H-Q générique, d'aucun constructeur : la « recommandation » reprend le type choisi, sans "
               "rendement ni puissance ; choisir la pompe sur les courbes d'un constructeur",
     .near = [] { return power_remarks(0.75); },
     .near_key = "courbe"},
    // B9: the slips of typing.
    {.name = "B9 Strickler's K typed for n",
     .shows = [] { return diameter_remarks(8.1192, 0.1, 0.01, 83); },
     .remark = "n = 83, au-delà de 0.05 : coefficient de Strickler K saisi ? n = 1/K (K = 83 donne n = 0.012)",
     .near = [] { return diameter_remarks(0.5, 0.1, 0.01, 0.05); },
     .near_key = "n ="},
    {.name = "B9 a slope typed in %",
     .shows = [] { return velocity_remarks(0.2, 1, 0.012, 11.3); },
     .remark = "pente de 1 m/m, au-delà de 0.2 m/m : saisie en % ? 1 % s'écrit 0.01 m/m",
     .near = [] { return velocity_remarks(0.2, 0.2, 0.012, 5.06); },
     .near_key = "pente"},
    {.name = "B9 a peak factor typed in %",
     .shows = [] { return reservoir_remarks(150); },
     .remark = "facteur de pointe de 150, au-delà de 5 : saisi en % ? 150 % s'écrit 1.5",
     .near = [] { return reservoir_remarks(5); },
     .near_key = "facteur de pointe"},
    {.name = "B9 a BOD load ten times the EH's",
     .shows = [] { return treatment_remarks("Boues activées", 100, 600, 15, 60); },
     .remark = "charge de DBO de 600 g/EH/jour, loin des 60 g de l'équivalent-habitant (directive 91/271/CEE) : saisie "
               "à vérifier",
     .near = [] { return treatment_remarks("Boues activées", 100, 90, 15, 9); },
     .near_key = "charge de DBO"},
    {.name = "B9 a BOD load under 30 g",
     .shows = [] { return treatment_remarks("Lagoons", 500, 29, 90, 14.5); },
     .remark = "charge de DBO de 29 g/EH/jour, loin des 60 g de l'équivalent-habitant (directive 91/271/CEE) : saisie à "
               "vérifier",
     .near = [] { return treatment_remarks("Lagoons", 500, 30, 90, 15); },
     .near_key = "charge de DBO"},
    // C1: one comparison policy.
    {.name = "C1 Re shown 2000 is no laminar flow",
     .shows = [] { return head_loss_remarks(1999.9999999999998, 1e-4, 0.05, 0.01, 1); },
     .remark = "zone critique (2000 ≤ Re < 4000, Moody) : Re = 2000, ni laminaire ni pleinement turbulent, f y est "
               "incertain",
     .near = [] { return head_loss_remarks(1999.9999999999998, 1e-4, 0.05, 0.01, 1); },
     .near_key = "écoulement laminaire"},
    {.name = "C1 0.695 m/s shows 0.70 and passes 0.70",
     .shows = [] { return velocity_remarks(0.2, slope_for(0.6951), 0.012, 0.6951); },
     .remark = "autocurage en eaux usées (séparatif), Vps ≥ 0.70 m/s à pleine ou demi-section : 0.70 m/s, vérifié "
               "(pratique d'après l'IT 77)",
     .near = [] { return velocity_remarks(0.2, slope_for(0.6949), 0.012, 0.6949); },
     .near_key = "autocurage en eaux usées (séparatif), Vps ≥ 0.70 m/s à pleine ou demi-section : 0.69 m/s, vérifié"},
    {.name = "C1 a diameter shown 300.0 but above DN 300",
     .shows = [] { return diameter_remarks(0.30004, 0.1048, 0.01, 0.012); },
     .remark = "DN 350 retenu, diamètre intérieur suivant de la série DN/ID du programme (DN 150 à 2000, EN 476) : D = "
               "300.04 mm avant l'arrondi, au-dessus de DN 300",
     .near = [] { return diameter_remarks(0.29996, 0.1047, 0.01, 0.012); },
     .near_key = "DN 350"},
    {.name = "C1 a diameter shown 2000.0 but above DN 2000",
     .shows = [] { return diameter_remarks(2.00004, 16.5, 0.01, 0.012); },
     .remark = "diamètre de 2000.0 mm (2000.04 mm avant l'arrondi), au-delà de la série DN/ID du programme (DN 2000 au "
               "plus ; les normes ne s'y arrêtent pas) : ouvrage hors série, cadre ou galerie",
     .near = [] { return diameter_remarks(1.99996, 16.5, 0.01, 0.012); },
     .near_key = "diamètre de"},
    {.name = "C1 a balance shown -0.0 is no deficit",
     .shows = [] { return balance_remarks(0.3, 0.30000000000000004, -5.551115123125783e-17); },
     .remark = "les sorties dépassent les apports de 5.55·10⁻¹⁷ m³/jour seulement, ce que l'arrondi affiche -0.0",
     .near = [] { return balance_remarks(0.3, 0.30000000000000004, -5.551115123125783e-17); },
     .near_key = "les sorties dépassent les apports : le bilan est un déficit"},
    {.name = "C1 a deficit shown",
     .shows = [] { return balance_remarks(100, 100.1, -0.1); },
     .remark = "les sorties dépassent les apports : le bilan est un déficit",
     .near = [] { return balance_remarks(100, 100, 0); }},
    // C4: absurd inputs.
    {.name = "C4 a BOD above the COD",
     .shows = [] { return pollutant_remarks(500, 400); },
     .remark = "DBO (500 mg/L) supérieure à la DCO (400 mg/L) : la DCO d'une eau est toujours au moins sa DBO₅ ; saisies "
               "à vérifier",
     .near = [] { return pollutant_remarks(400, 400); }},
    {.name = "C4 an efficiency of 0.05",
     .shows = [] { return power_remarks(0.05); },
     .remark = "rendement de 0.05, bien en dessous de celui d'une pompe (0.5 à 0.85 environ) : saisie à vérifier",
     .near = [] { return power_remarks(0.3); },
     .near_key = "rendement"},
    {.name = "C4 an efficiency typed as a percentage",
     .shows = [] { return power_remarks(75); },
     .remark = "rendement supérieur à 1 ; saisir une fraction : 0.75 pour 75 %",
     .near = [] { return power_remarks(1); }},
    {.name = "C4 an efficiency not positive",
     .shows = [] { return power_remarks(-0.75); },
     .remark = "rendement nul ou négatif ; un rendement est une fraction entre 0 et 1 : 0.75 pour 75 %",
     .near = [] { return power_remarks(0.5); }},
    {.name = "C4 a peak factor below 1",
     .shows = [] { return reservoir_remarks(0.99); },
     .remark = "facteur de pointe inférieur à 1 : le jour de pointe consommerait moins que le jour moyen",
     .near = [] { return reservoir_remarks(1); }},
    {.name = "C4 a runoff coefficient above 1",
     .shows = [] { return retention_remarks(1.01); },
     .remark = "coefficient de ruissellement hors de 0 à 1 : c'est la part de la pluie qui ruisselle, une fraction (0.9 "
               "pour 90 %)",
     .near = [] { return retention_remarks(1); }},
    {.name = "C4 a runoff coefficient below 0",
     .shows = [] { return peak_flow_remarks(-0.01, 1e4); },
     .remark = "coefficient de ruissellement hors de 0 à 1 : c'est la part de la pluie qui ruisselle, une fraction (0.9 "
               "pour 90 %)",
     .near = [] { return peak_flow_remarks(0, 1e4); }},
};

QString joined(const Remarks& remarks)
{
    QStringList texts;
    std::ranges::transform(remarks, std::back_inserter(texts),
                           [](const std::string& r) { return QString::fromStdString(r); });
    return texts.join(u" | ");
}

// Q/Qps and V/Vps written here from the circular segment, apart from the
// program's.
std::pair<double, double> segment_ratios(double filling)
{
    const double theta = 2 * std::acos(1 - 2 * filling);
    const double area = (theta - std::sin(theta)) / (2 * std::numbers::pi);
    const double velocity = std::pow((theta - std::sin(theta)) / theta, 2.0 / 3.0);
    return {area * velocity, velocity};
}

// The inputs of `page` with these typed values, in form order (lists at
// their first item).
Inputs typed(const PageDefinition& page, Worksheet& sheet, const std::vector<double>& values)
{
    Inputs inputs;
    std::size_t next = 0;
    for (const Row& row : page.rows) {
        if (row.items.empty())
            enter_field(inputs, sheet, row, values.at(next++));
        else
            inputs.choices.emplace_back(row.items.front());
    }
    return inputs;
}

using Checks = std::vector<Check>;

// A criterion a note's verification line states: the computation that
// checks it, the words it begins with, and whether it holds there.
struct CheckCase {
    const char* name;
    std::function<Checks()> checks;
    std::string criterion; // how its words begin
    bool met;
};

// The full-section velocity of a 200 mm pipe of n = 0.012 on slope_for(v)
// is v; the criteria compare it as shown, to two decimals.
const CheckCase kCheckCases[] = {
    {.name = "wastewater self-cleansing, 0.6951 m/s shown 0.70",
     .checks = [] { return velocity_checks(0.2, slope_for(0.6951), 0.012, 0.6951); },
     .criterion = "Vps ≥ 0.70 m/s",
     .met = true},
    {.name = "wastewater self-cleansing, 0.6949 m/s shown 0.69",
     .checks = [] { return velocity_checks(0.2, slope_for(0.6949), 0.012, 0.6949); },
     .criterion = "Vps ≥ 0.70 m/s",
     .met = false},
    {.name = "storm self-cleansing, 200 mm at S = 0.005 (0.51 and 0.26 m/s)",
     .checks = [] { return velocity_checks(0.2, 0.005, 0.012, 0.80); },
     .criterion = "V ≥ 0.60 m/s à Qps/10",
     .met = false},
    {.name = "storm self-cleansing, 200 mm at 1.5 m/s full",
     .checks = [] { return velocity_checks(0.2, slope_for(1.5), 0.012, 1.5); },
     .criterion = "V ≥ 0.60 m/s à Qps/10",
     .met = true},
    // Part full, up to 1.14 times the full velocity: 3.5 m/s full is 3.99, 3.52 is 4.01.
    {.name = "abrasion up to h/D = 0.81, 3.5 m/s full",
     .checks = [] { return velocity_checks(0.2, slope_for(3.5), 0.012, 3.5); },
     .criterion = "V ≤ 4 m/s jusqu'à h/D = 0.81",
     .met = true},
    {.name = "abrasion up to h/D = 0.81, 3.52 m/s full",
     .checks = [] { return velocity_checks(0.2, slope_for(3.52), 0.012, 3.52); },
     .criterion = "V ≤ 4 m/s jusqu'à h/D = 0.81",
     .met = false},
    {.name = "the retained DN carries the design flow",
     .checks = [] { return diameter_checks(0.2948, 0.1, 0.01, 0.012); },
     .criterion = "Q ≤ Qps, DN 300 à pleine section",
     .met = true},
    {.name = "DN 250 under a storm sewer's least diameter",
     .checks = [] { return diameter_checks(0.24, 0.02, 0.003, 0.013); },
     .criterion = "DN ≥ 300 mm",
     .met = false},
    {.name = "DN 250 at a wastewater sewer's least diameter",
     .checks = [] { return diameter_checks(0.24, 0.02, 0.003, 0.013); },
     .criterion = "DN ≥ 200 mm",
     .met = true},
    {.name = "Swamee–Jain from Re = 5000",
     .checks = [] { return head_loss_checks(5000, 1e-4, 1); },
     .criterion = "5·10³ ≤ Re ≤ 10⁸",
     .met = true},
    {.name = "Swamee–Jain, Re = 4999",
     .checks = [] { return head_loss_checks(4999, 1e-4, 1); },
     .criterion = "5·10³ ≤ Re ≤ 10⁸",
     .met = false},
    {.name = "Swamee–Jain, ε/D = 0.01",
     .checks = [] { return head_loss_checks(1e5, 1e-2, 1); },
     .criterion = "10⁻⁶ ≤ ε/D ≤ 10⁻²",
     .met = true},
    {.name = "Swamee–Jain, ε/D = 0.0101",
     .checks = [] { return head_loss_checks(1e5, 1.01e-2, 1); },
     .criterion = "10⁻⁶ ≤ ε/D ≤ 10⁻²",
     .met = false},
    {.name = "pressure main at 1.504 m/s, shown 1.50",
     .checks = [] { return head_loss_checks(1e5, 1e-4, 1.504); },
     .criterion = "0.5 ≤ V ≤ 1.5 m/s",
     .met = true},
    {.name = "pressure main at 1.51 m/s",
     .checks = [] { return head_loss_checks(1e5, 1e-4, 1.51); },
     .criterion = "0.5 ≤ V ≤ 1.5 m/s",
     .met = false},
    {.name = "pressure main at 0.49 m/s",
     .checks = [] { return head_loss_checks(1e5, 1e-4, 0.49); },
     .criterion = "0.5 ≤ V ≤ 1.5 m/s",
     .met = false},
    {.name = "Montana from 6 min",
     .checks = [] { return rainfall_checks(false, 6, 10); },
     .criterion = "6 min ≤ t ≤ 2 h",
     .met = true},
    {.name = "Montana at 5.9 min",
     .checks = [] { return rainfall_checks(false, 5.9, 10); },
     .criterion = "6 min ≤ t ≤ 2 h",
     .met = false},
    {.name = "Montana at 121 min",
     .checks = [] { return rainfall_checks(false, 121, 10); },
     .criterion = "6 min ≤ t ≤ 2 h",
     .met = false},
    {.name = "a century of statistics",
     .checks = [] { return rainfall_checks(false, 30, 100); },
     .criterion = "T ≤ 100 ans",
     .met = true},
    {.name = "beyond a century",
     .checks = [] { return rainfall_checks(false, 30, 101); },
     .criterion = "T ≤ 100 ans",
     .met = false},
    {.name = "a catchment of 200 ha",
     .checks = [] { return peak_flow_checks(200e4); },
     .criterion = "A ≤ 200 ha",
     .met = true},
    {.name = "a catchment of 200.1 ha",
     .checks = [] { return peak_flow_checks(200.1e4); },
     .criterion = "A ≤ 200 ha",
     .met = false},
};

} // namespace

class TestRemarks : public QObject {
    Q_OBJECT
private slots:
    void each_remark_and_its_near_input_data();
    void each_remark_and_its_near_input();
    void nothing_to_remark_on_unreadable_values();
    void each_nominal_diameter_data();
    void each_nominal_diameter();
    void each_check_and_its_verdict_data();
    void each_check_and_its_verdict();
    void nothing_to_check_without_figures();
    void part_full_table_data();
    void part_full_table();
    void part_full_maxima();
    void part_full_worked_example();
    void negative_inputs_are_remarked_data();
    void negative_inputs_are_remarked();
    void why_a_computation_stopped_data();
    void why_a_computation_stopped();
    void why_a_field_is_unreadable_data();
    void why_a_field_is_unreadable();
};

void TestRemarks::each_remark_and_its_near_input_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kCases)); ++i)
        QTest::newRow(kCases[i].name) << i;
}

void TestRemarks::each_remark_and_its_near_input()
{
    QFETCH(int, index);
    const RemarkCase& c = kCases[index];
    const Remarks shown = c.shows();
    QVERIFY2(std::ranges::find(shown, c.remark) != shown.end(), qPrintable(joined(shown)));
    const QString text = QString::fromStdString(c.remark);
    // A remark follows « Remarque : », so it begins in lower case unless it
    // begins with a symbol or an acronym (V, DN, DBO).
    const QString first_word = text.section(u' ', 0, 0);
    QVERIFY2(!text.at(0).isUpper() || first_word.toUpper() == first_word, qPrintable(text));
    QVERIFY(!text.startsWith(u"Remarque"));

    const std::string key = c.near_key.empty() ? c.remark : c.near_key;
    const Remarks near = c.near();
    const bool shows_it = std::ranges::any_of(near, [&](const std::string& r) { return r.starts_with(key); });
    QVERIFY2(!shows_it, qPrintable(joined(near)));
}

namespace {

// The program's DN/ID series as a catalogue lists it, written here apart
// from the code's own: each entry with the one before it (none before the
// first).
const QList<std::pair<int, int>> kSeries = {
    {0, 150},     {150, 200},   {200, 250},   {250, 300},   {300, 350},   {350, 400},   {400, 450},
    {450, 500},   {500, 600},   {600, 700},   {700, 800},   {800, 900},   {900, 1000},  {1000, 1100},
    {1100, 1200}, {1200, 1400}, {1400, 1500}, {1500, 1600}, {1600, 1800}, {1800, 2000},
};

} // namespace

void TestRemarks::each_nominal_diameter_data()
{
    QTest::addColumn<double>("diameter_mm");
    QTest::addColumn<int>("dn");
    for (const auto& [before, dn] : kSeries) {
        // Just above the one before, just below, and on the DN itself: each
        // retains that DN, whatever the entry next to it.
        const double low = before == 0 ? 100.0 : before + 0.1;
        QTest::addRow("DN %d from %.1f mm", dn, low) << low << dn;
        QTest::addRow("DN %d from %.1f mm", dn, dn - 0.1) << dn - 0.1 << dn;
        QTest::addRow("DN %d from %d mm", dn, dn) << double(dn) << dn;
    }
}

// Every entry of the series is retained for the diameters it covers: an
// entry misprinted (DN 201, DN 1501) moves the diameters around it.
void TestRemarks::each_nominal_diameter()
{
    QFETCH(double, diameter_mm);
    QFETCH(int, dn);
    const Remarks remarks = diameter_remarks(diameter_mm / 1000, 0.1, 0.01, 0.012);
    const std::string retained = "DN " + std::to_string(dn) + " retenu, diamètre intérieur suivant de la série "
                                                             "DN/ID du programme (DN 150 à 2000, EN 476)";
    QVERIFY2(std::ranges::find(remarks, retained) != remarks.end(), qPrintable(joined(remarks)));
    const auto retains = [](const std::string& r) { return r.find(" retenu, ") != std::string::npos; };
    QCOMPARE(std::ranges::count_if(remarks, retains), 1);
}

// A value that is no number (the page shows its error instead) or a result
// of nothing (no diameter, no flow) calls for no remark.
void TestRemarks::nothing_to_remark_on_unreadable_values()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QVERIFY(diameter_remarks(nan, 0.1, 0.01, 0.012).empty());
    QVERIFY(diameter_remarks(inf, 0.1, 0.01, 0.012).empty());
    QVERIFY(diameter_remarks(0, 0.1, 0.01, 0.012).empty());
    QVERIFY(velocity_remarks(0.2, 0.005, 0.012, nan).empty());
    QVERIFY(head_loss_remarks(nan, 1e-4, 0.02, 1, 1).empty());
    QVERIFY(head_loss_remarks(0, 1e-4, nan, 0, 0).empty());
    QVERIFY(rainfall_remarks(false, nan, 10).empty());
    QVERIFY(power_remarks(nan).empty());
    QVERIFY(treatment_remarks("Lagoons", nan, 60, nan, nan).empty());
    QVERIFY(balance_remarks(nan, 1, nan).empty());
}

void TestRemarks::each_check_and_its_verdict_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kCheckCases)); ++i)
        QTest::newRow(kCheckCases[i].name) << i;
}

// Each verification line once, with its verdict on the values as shown.
void TestRemarks::each_check_and_its_verdict()
{
    QFETCH(int, index);
    const CheckCase& c = kCheckCases[index];
    const Checks checks = c.checks();
    std::string all;
    for (const Check& check : checks)
        all += check.criterion + (check.met ? " : vérifié\n" : " : non vérifié\n");
    const auto found = std::ranges::count_if(checks, [&](const Check& k) { return k.criterion.starts_with(c.criterion); });
    QVERIFY2(found == 1, all.c_str());
    const auto check = std::ranges::find_if(checks, [&](const Check& k) { return k.criterion.starts_with(c.criterion); });
    QVERIFY2(check->met == c.met, all.c_str());
}

// No figures, no verification line; « Méthode Rationnelle » has no band of
// durations to check.
void TestRemarks::nothing_to_check_without_figures()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(diameter_checks(nan, 0.1, 0.01, 0.012).empty());
    QVERIFY(diameter_checks(0.29, 0.1, 0, 0.012).empty());
    QVERIFY(diameter_checks(2.5, 0.1, 0.01, 0.012).empty()); // beyond the series
    QVERIFY(velocity_checks(0.2, 0.005, 0.012, nan).empty());
    QVERIFY(head_loss_checks(0, 1e-4, 1).empty());
    QVERIFY(rainfall_checks(true, 30, 10).empty());
    QVERIFY(peak_flow_checks(nan).empty());
}

void TestRemarks::part_full_table_data()
{
    QTest::addColumn<double>("filling");
    QTest::addColumn<double>("flow_ratio");     // published to 3 or 4 digits
    QTest::addColumn<double>("velocity_ratio");
    QTest::addColumn<double>("tolerance");
    // Half full: exactly the full section's flow halved and its velocity.
    QTest::newRow("h/D = 0.5") << 0.5 << 0.5 << 1.0 << 1e-12;
    QTest::newRow("h/D = 0.2") << 0.2 << 0.0876 << 0.615 << 5e-4;
    QTest::newRow("h/D = 0.8") << 0.8 << 0.977 << 1.140 << 5e-4;
    QTest::newRow("h/D = 0.938") << 0.938 << 1.076 << 1.104 << 5e-4;
}

// Against a published part-full table, and against the segment computed here.
void TestRemarks::part_full_table()
{
    QFETCH(double, filling);
    QFETCH(double, flow_ratio);
    QFETCH(double, velocity_ratio);
    QFETCH(double, tolerance);
    QVERIFY2(std::abs(part_full_flow_ratio(filling) - flow_ratio) <= tolerance,
             qPrintable(QString::number(part_full_flow_ratio(filling), 'g', 17)));
    QVERIFY2(std::abs(part_full_velocity_ratio(filling) - velocity_ratio) <= tolerance,
             qPrintable(QString::number(part_full_velocity_ratio(filling), 'g', 17)));
    const auto [q, v] = segment_ratios(filling);
    QVERIFY(std::abs(part_full_flow_ratio(filling) - q) <= 1e-14);
    QVERIFY(std::abs(part_full_velocity_ratio(filling) - v) <= 1e-14);
    // And back: the filling of that flow on the usual branch.
    const auto back = filling_for_flow(part_full_flow_ratio(filling));
    QVERIFY(back);
    QVERIFY2(std::abs(back.value_or(-1) - filling) <= 1e-9, qPrintable(QString::number(back.value_or(-1), 'g', 17)));
}

// The flow is largest near h/D = 0.938, 1.076 times the full section's; no
// filling carries more, and none carries a negative flow.
void TestRemarks::part_full_maxima()
{
    QVERIFY(std::abs(max_flow_filling() - 0.9382) <= 1e-4);
    QVERIFY(std::abs(max_flow_ratio() - 1.0757) <= 1e-4);
    for (double y = 0.005; y < 1; y += 0.005)
        QVERIFY2(part_full_flow_ratio(y) <= max_flow_ratio() + 1e-15, qPrintable(QString::number(y)));
    QVERIFY(!filling_for_flow(1.08));
    QVERIFY(!filling_for_flow(-0.1));
    QVERIFY(!filling_for_flow(std::numeric_limits<double>::quiet_NaN()));
    QCOMPARE(filling_for_flow(0).value_or(-1), 0.0);
}

// DN 300 at S = 0.01, n = 0.012, carrying 0.100 m³/s: the worked example,
// recomputed by hand from Manning and the segment.
void TestRemarks::part_full_worked_example()
{
    const double full_velocity = 1 / 0.012 * std::pow(0.3 / 4, 2.0 / 3.0) * std::sqrt(0.01);
    const double full_flow = full_velocity * 3.14159 * 0.09 / 4;
    QVERIFY(std::abs(full_velocity - 1.482) < 5e-4);
    QVERIFY(std::abs(full_flow - 0.10476) < 5e-6);
    const auto filling = filling_for_flow(0.100 / full_flow);
    QVERIFY(filling);
    QVERIFY(std::abs(filling.value_or(-1) - 0.782) < 5e-4);
    QVERIFY(std::abs(full_velocity * part_full_velocity_ratio(filling.value_or(-1)) - 1.69) < 5e-3);
    QVERIFY(std::abs(full_velocity * part_full_velocity_ratio(filling_for_flow(0.1).value_or(-1)) - 0.95) < 5e-3);
    QVERIFY(std::abs(full_velocity * part_full_velocity_ratio(filling_for_flow(0.01).value_or(-1)) - 0.48) < 5e-3);
}

void TestRemarks::negative_inputs_are_remarked_data()
{
    QTest::addColumn<bool>("peak_flow"); // « Débits de Pointe », else « Pertes de Charge »
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<QString>("remark"); // empty: none
    QTest::newRow("a negative length") << false << std::vector<double>{200, -100, 50, 0.0015}
                                       << u"« Longueur (m): » négatif (-100) : cette grandeur ne peut pas l'être ; "
                                          "saisie à vérifier"_s;
    // In the label's unit, as typed: -100 mm/h, not the m/s the formula is given.
    QTest::newRow("a negative intensity, converted")
        << true << std::vector<double>{50000, 0.6, -100}
        << u"« Intensité de pluie (mm/h): » négatif (-100) : cette grandeur ne peut pas l'être ; saisie à vérifier"_s;
    QTest::newRow("an infinite intensity")
        << true << std::vector<double>{50000, 0.6, std::numeric_limits<double>::infinity()}
        << u"« Intensité de pluie (mm/h): » infini (inf) : aucune grandeur ne l'est ; saisie à vérifier"_s;
    QTest::newRow("every value positive") << false << std::vector<double>{200, 100, 50, 0.0015} << QString();
}

// C4: a value typed negative (or not finite) where its quantity cannot be, on every page.
void TestRemarks::negative_inputs_are_remarked()
{
    QFETCH(bool, peak_flow);
    QFETCH(std::vector<double>, values);
    QFETCH(QString, remark);
    const PageDefinition& page = peak_flow ? peak_flow_page() : head_loss_page();
    Worksheet sheet;
    const Outcome outcome = evaluate(page, sheet, typed(page, sheet, values));
    const bool found = std::ranges::any_of(outcome.remarks, [](const std::string& r) {
        return r.find("négatif") != std::string::npos || r.find("infini") != std::string::npos;
    });
    QCOMPARE(found, !remark.isEmpty());
    if (!remark.isEmpty())
        QVERIFY2(std::ranges::find(outcome.remarks, remark.toStdString()) != outcome.remarks.end(),
                 qPrintable(joined(outcome.remarks)));
}

void TestRemarks::why_a_computation_stopped_data()
{
    QTest::addColumn<bool>("head_loss"); // the head loss page, else the diameter's
    QTest::addColumn<std::vector<double>>("values"); // flow (L/s), slope, n; or D (mm), L, Q (L/s), ε
    QTest::addColumn<QString>("reason");
    QTest::newRow("a slope of nought")
        << false << std::vector<double>{100, 0, 0.012}
        << u"division par zéro à l'étape D = (K·Q·n / (π·S^(1/2)))^(3/8) : pente nulle"_s;
    QTest::newRow("a negative slope")
        << false << std::vector<double>{100, -0.01, 0.012}
        << u"puissance fractionnaire d'un nombre négatif à l'étape D = (K·Q·n / (π·S^(1/2)))^(3/8) : pente négative"_s;
    QTest::newRow("a negative flow")
        << false << std::vector<double>{-100, 0.01, 0.012}
        << u"puissance fractionnaire d'un nombre négatif à l'étape D = (K·Q·n / (π·S^(1/2)))^(3/8) : débit négatif"_s;
    // V² past the largest double: no input to blame, the step says where.
    QTest::newRow("an overflowing square")
        << true << std::vector<double>{200, 100, 1e300, 0.0015}
        << u"résultat trop grand pour être représenté à l'étape h = f·(L/D)·V² / 2g"_s;
}

// C5: the step that met a fault, and the input that made it.
void TestRemarks::why_a_computation_stopped()
{
    QFETCH(bool, head_loss);
    QFETCH(std::vector<double>, values);
    QFETCH(QString, reason);
    const PageDefinition& page = head_loss ? head_loss_page() : diameter_page();
    Worksheet sheet;
    const Inputs inputs = typed(page, sheet, values);
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, evaluate(page, sheet, inputs));
    QCOMPARE(QString::fromStdString(failure_reason(page, sheet)), reason);
}

void TestRemarks::why_a_field_is_unreadable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a decimal comma") << u"12,5"_s << u"le séparateur décimal est le point"_s;
    QTest::newRow("a space between groups") << u"1 000"_s << u"pas d'espace entre les chiffres"_s;
    QTest::newRow("a no-break space between groups") << u"1\u00A0000"_s << u"pas d'espace entre les chiffres"_s;
    QTest::newRow("a unit after the number") << u"12.5 m"_s << u"le nombre seul, sans son unité"_s;
    QTest::newRow("nothing") << u"  "_s << u"champ vide"_s;
    QTest::newRow("a word") << u"cent"_s << QString();
    QTest::newRow("a comma, not between digits") << u"12,"_s << QString();
}

// C5: why a text is no number, where a French user's habit explains it.
void TestRemarks::why_a_field_is_unreadable()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QVERIFY(!velmora::gui::parse_number(text));
    QCOMPARE(velmora::gui::unreadable_reason(text), reason);
}

VELMORA_TEST_MAIN(TestRemarks)
#include "tst_remarks.moc"
