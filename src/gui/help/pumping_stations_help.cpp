/*
 * Builds the French help of four pumping pages as data: total head, pump choice, reservoir volume
 * and pump power. Water density, gravity and the generic pump curve are read from the calc
 * constants on each call, while the remaining figures and field labels are literal text. The head
 * and power explanations share the same density and gravity, and the pump page derives both its
 * curve points and its factor lists from one table. The functions keep no state between calls.
 */
#include "gui/help/pumping_stations_help.h"

#include "calculations/pumping_calculations.h"
#include "numbers/number_format.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The generic curve's factors as the help lists them: "0.5, 0.75, 1, 1.25 et 1.5".
template <typename Factor>
QString listed(Factor factor)
{
    // The factor is a callable that picks one member of a curve point, so one loop serves both
    // flow and head.
    QStringList numbers;
    // The table's order is kept, so position n in the flow list and position n in the head list
    // belong to the same point.
    for (const calc::CurveFactors& point : calc::kPumpCurve)
        numbers << help_number(factor(point));
    // The last number is removed from the list so that the join below puts commas between the
    // others alone. takeLast needs a non-empty list, so the curve table must hold at least one
    // point, and two for the "et" to read properly.
    const QString last = numbers.takeLast();
    return numbers.join(u", "_s) + u" et "_s + last;
}

} // namespace

// Explains a plain sum of three heads the user types in. For instance 12 + 3.5 + 0.2 is shown as
// 15.70 m. No constants are given, so that field keeps its default.
Explanation hmt_help()
{
    // 10 m of water column in bar, from the density and gravity of the power page.
    const QString ten_metres = format_fixed(calc::kWaterDensity * calc::kGravity * 10 / 1e5, 3);
    // Density and gravity are printed next to the pressure computed from them, so the reader can
    // redo it: with 1000 kg/m³ and 9.81 m/s², 10 m make 98 100 Pa, or 0.981 bar after the division
    // by 1e5. That is the figure behind the rounded "10 m ≈ 1 bar" of the symbols.
    return {
        .tooltip = u"Hauteur manométrique totale que la pompe doit fournir, en m"_s,
        .method = u"Hauteur manométrique totale (HMT)"_s,
        .context = u"La hauteur que la pompe doit fournir : la hauteur géométrique (charge statique), plus les pertes de charge, plus la charge de vitesse. Une pression à garantir à la sortie s'ajoute à la hauteur géométrique, à raison de 10 m pour 1 bar environ."_s,
        .formula = {
            u"HMT = Hs + Hf + Hv, en m, à deux décimales"_s,
        },
        .symbols = {
            u"Hs : « Charge statique (m): », hauteur géométrique (souvent notée Hg) entre les niveaux d'aspiration et de refoulement, plus la pression à garantir à la sortie (10 m ≈ 1 bar), en m"_s,
            u"Hf : « Pertes de charge (m): », pertes de charge linéaires et singulières de l'aspiration et du refoulement, en m"_s,
            u"Hv : « Charge de vitesse (m): », V²/2g, en m"_s,
        },
        .limits = u"les trois termes sont saisis ; la page ne calcule ni les pertes de charge ni la charge de vitesse. 10 m d'eau valent %1 bar (ρ·g·10 m, ρ = %2 kg/m³, g = %3 m/s²)."_s
                      .arg(ten_metres, help_number(calc::kWaterDensity), help_number(calc::kGravity)),
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
        },
    };
}

// Explains a page that echoes the chosen type and draws a generic curve through the entered point.
// The curve is described by multiples of Q and H, since the help does not know the numbers typed
// in.
Explanation pump_selection_help()
{
    QStringList points;
    // Writes the points out from the calculation's table, so a point added there appears in the
    // help without an edit here.
    for (const calc::CurveFactors& point : calc::kPumpCurve) {
        // A factor of exactly 1 is left out: 1 gives "Q", 0.5 gives "Q·0.5". The comparison is
        // exact, so a factor merely close to 1 keeps its number.
        const QString flow = point.flow == 1.0 ? u"Q"_s : u"Q·"_s + help_number(point.flow);
        const QString head = point.head == 1.0 ? u"H"_s : u"H·"_s + help_number(point.head);
        // A point whose two factors are 1 reads "(Q, H)", the operating point itself.
        points << u"("_s + flow + u", "_s + head + u")"_s;
    }
    return {
        .tooltip = u"Reprend le type de pompe choisi avec le débit et la hauteur saisis, et trace une courbe H-Q générique (m³/h, m) ; rien d'autre n'est recommandé"_s,
        .method = u"Sélection de pompe et courbe caractéristique"_s,
        .context = u"Une courbe H-Q générique passant par le point de fonctionnement saisi : la hauteur baisse quand le débit augmente. Ce n'est la courbe d'aucun constructeur. Les trois types sont trois désignations de pompes centrifuges, non trois familles : une pompe à volute est une pompe centrifuge dont la roue débite dans une volute, une pompe multicellulaire (« Multistage ») en empile plusieurs roues pour monter plus haut."_s,
        .formula = {
            u"recommandation : « Pompe centrifuge », « Pompe volute » ou « Pompe multistage » selon le type choisi, puis Q et H sans décimale"_s,
            u"courbe H-Q : "_s + points.join(u", "_s),
            u"point de fonctionnement : (Q, H), le point saisi"_s,
        },
        .symbols = {
            u"Q : « Débit requis (m³/h): », en m³/h"_s,
            u"H : « Hauteur requise (m): », en m"_s,
            u"« Type de pompe: » : Centrifuge, Volute ou Multistage (multicellulaire), trois désignations de pompes centrifuges"_s,
        },
        .constants = {
            u"facteurs de débit : "_s + listed([](const calc::CurveFactors& p) { return p.flow; }),
            u"facteurs de hauteur : "_s + listed([](const calc::CurveFactors& p) { return p.head; }),
        },
        .limits = u"le type de pompe ne change que le texte ; la courbe et le point sont les mêmes pour les trois types, et aucun rendement ni aucune puissance n'est calculé. Un point hors de toute échelle physique n'est pas tracé."_s,
        .errors = {
            u"quand un champ n'est pas un nombre ; le graphique garde alors son tracé précédent"_s,
        },
    };
}

// Explains one peak day of storage plus the fire reserve. For instance 200 m³ × 1.5 + 120 m³ gives
// 420.0 m³. The figures here are literal text, with no calc constant behind them.
Explanation reservoir_help()
{
    return {
        .tooltip = u"Volume de stockage : un jour de consommation de pointe plus la réserve incendie, en m³"_s,
        .method = u"Volume de réservoir"_s,
        .context = u"Le réservoir contient la consommation d'un jour de pointe (la consommation journalière multipliée par le facteur de pointe) plus la réserve gardée pour la lutte contre l'incendie : la règle forfaitaire d'une distribution rurale, qui stocke tout le jour de pointe."_s,
        .formula = {
            u"V = C·Fp + Ri, en m³, à une décimale"_s,
        },
        .symbols = {
            u"C : « Consommation journalière (m³): », consommation moyenne d'un jour, en m³"_s,
            u"Fp : « Facteur de pointe: », rapport du jour de pointe au jour moyen, sans unité, au moins 1"_s,
            u"Ri : « Réserve incendie (m³): », en m³ ; usuellement 120 m³, soit 60 m³/h pendant 2 h"_s,
        },
        .limits = u"en distribution urbaine, la capacité utile retenue est d'au moins 50 % de la consommation du jour de pointe, et de 25 % pour une grande ville, ou se calcule d'après les courbes d'adduction et de distribution ; ce volume s'ajoute à la réserve incendie, usuellement 120 m³. Aucune autre réserve (sécurité, régulation horaire) n'est ajoutée."_s,
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
        },
    };
}

// Explains the shaft power, with the flow brought to m³/s before the product and the watts to kW
// after it.
Explanation power_help()
{
    // Check with 36 m³/h, 20 m, η = 0.75, ρ = 1000 and g = 9.81: Q = 0.01 m³/s, 9810 × 0.01 × 20 /
    // 0.75 = 2616 W, shown as 2.6 kW. The symbols insist on a fraction because 75 in place of 0.75
    // would divide the result by a further 100.
    return {
        .tooltip = u"Puissance absorbée par la pompe : puissance hydraulique divisée par le rendement, en kW"_s,
        .method = u"Puissance de pompe"_s,
        .context = u"La puissance hydraulique ρ·g·Q·H divisée par le rendement η de la pompe : la puissance absorbée par la pompe."_s,
        .formula = {
            u"Q = Débit / 3600 (m³/h → m³/s)"_s,
            u"P = ρ·g·Q·H / η, en W"_s,
            u"résultat : P / 1000, en kW, à une décimale"_s,
        },
        .symbols = {
            u"Q : « Débit (m³/h): », en m³/h, divisé par 3600 (m³/s)"_s,
            u"H : « Hauteur (m): », hauteur manométrique en m"_s,
            u"η : « Rendement: », une fraction (0.75, pas 75)"_s,
        },
        .constants = {
            u"ρ = %1 kg/m³, masse volumique de l'eau"_s.arg(help_number(calc::kWaterDensity)),
            u"g = %1 m/s²"_s.arg(help_number(calc::kGravity)),
            u"3600 : h → s"_s,
            u"1000 : W → kW"_s,
        },
        .limits = u"le rendement du moteur n'est pas compté ; la puissance électrique appelée est plus grande."_s,
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
            u"quand le rendement est nul (division par zéro)"_s,
        },
    };
}

} // namespace velmora::gui
