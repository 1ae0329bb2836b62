/*
 * Builds the French help of three pipe calculation pages as data: tooltip, method, context,
 * formula, symbols, constants, limits and error cases. The functions do no page calculation and
 * share no state, so they can be called in any order and return a fresh value per call.
 * Coefficients are read from the calc constants, turned into text by help_number, fixed or
 * format_fixed, and put in place of the %1, %2 markers. The prose, the quoted field labels and the
 * unit factors are literal text, to be edited by hand together with the pages they describe.
 */
#include "gui/help/network_sizing_help.h"

#include "calculations/network_calculations.h"
#include "calculations/remarks.h"
#include "numbers/number_format.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The constants the help states, written from the code's own values so that
// a changed constant changes its help (and the pinned help texts show it).
QString page_pi()
{
    // π is printed from the constant and described as "taken equal to", because the help states
    // the value used and not the mathematical number.
    return help_number(calc::kPagePi);
}

// Gives a constant in the spelling stored beside its value, for exponents that should read as they
// are written. Where a number has to be computed with or formatted, the code below uses the value
// member instead.
QString fixed(const calc::Fixed& number)
{
    // The text is decoded as UTF-8 and goes through no number formatting, so a change to the value
    // alone would not show here: text and value have to be changed together.
    return QString::fromUtf8(number.text);
}

} // namespace

// Explains the full-pipe diameter, found by solving Manning's formula for D. With R = D/4, the
// section gives one factor 4 and the radius 4^(2/3), hence K = 4^(5/3); D then appears to the
// power 8/3, hence the exponent 3/8 on the other side.
Explanation diameter_help()
{
    // Check of the listed formula with 10 L/s, S = 0.01 and n = 0.012: K·Q·n ≈ 10.0794 × 0.01 ×
    // 0.012 ≈ 0.0012095, divided by π × 0.1 gives about 0.00385, and the power 3/8 gives 0.1243 m,
    // shown as 124.3 mm. The designated initialisers must keep the order in which Explanation
    // declares its fields, or the code does not compile. The minimum sewer diameters are
    // multiplied by 1000 because the text states them in mm.
    return {
        .tooltip = u"Diamètre intérieur théorique de la conduite circulaire qui, à pleine section, écoule le débit de projet (Manning), en mm"_s,
        .method = u"Diamètre d'une conduite circulaire à pleine section : formule de Manning"_s,
        .context = u"Le diamètre intérieur D, théorique, pour lequel une conduite circulaire à pleine section, à la pente S et de coefficient de Manning n, écoule exactement le débit Q : Q = (1/n)·(π·D²/4)·(D/4)^(2/3)·S^(1/2), résolu en D."_s,
        .formula = {
            u"Q = Débit / 1000 (L/s → m³/s)"_s,
            u"D = (K·Q·n / (π·S^(1/2)))^(%1), avec K = 4^(5/3)"_s.arg(fixed(calc::kThreeEighths)),
            u"résultat : D·1000, en mm, à une décimale"_s,
            u"« Colebrook » est proposé mais pas encore disponible : la page affiche alors « Méthode Colebrook à implémenter » et ne calcule rien"_s,
        },
        .symbols = {
            u"Q : « Débit (L/s): », débit de projet en L/s, divisé par 1000 (m³/s)"_s,
            u"S : « Pente (m/m): », pente de la conduite en m/m"_s,
            u"n : « Rugosité (n): », coefficient de Manning en s/m^(1/3), inverse du coefficient K de Strickler (n = 0.012 ↔ K ≈ 83)"_s,
            u"« Méthode: » : Manning ; Colebrook n'est pas encore disponible"_s,
        },
        .constants = {
            u"K = 4^(5/3) = 4 × 4^(2/3) ≈ %1 : le 4 de la section π·D²/4 et le 4^(2/3) du rayon hydraulique R = D/4"_s
                .arg(help_number(calc::kFullPipeDiameterFactor.value, 6)),
            u"π pris égal à %1"_s.arg(page_pi()),
            u"exposant : %1"_s.arg(fixed(calc::kThreeEighths)),
            u"1000 : L/s → m³/s, puis m → mm"_s,
        },
        .limits = u"régime uniforme, conduite circulaire à pleine section, sans mise en charge. Le diamètre est intérieur et théorique : il n'est pas arrondi à un diamètre du commerce ; on retient le diamètre nominal immédiatement supérieur d'une série désignée par le diamètre intérieur (DN/ID, tuyaux en béton ou en fonte par exemple), et un tuyau désigné par son diamètre extérieur (DN/OD : PVC, PE) se choisit sur son diamètre intérieur. L'IT 77 fixe des diamètres minimaux : %1 mm en réseau séparatif, %2 mm en réseau unitaire."_s
                      .arg(help_number(calc::kMinSeparateSewerDiameter * 1000),
                           help_number(calc::kMinCombinedSewerDiameter * 1000)),
        .errors = {
            u"quand un champ n'est pas un nombre, même avec « Colebrook » (les trois champs sont toujours lus)"_s,
            u"quand la pente est nulle (division par zéro)"_s,
            u"quand la pente est négative (racine carrée d'un nombre négatif)"_s,
            u"quand le produit Q·n est négatif (puissance 3/8 d'un nombre négatif)"_s,
        },
    };
}

// Explains the friction loss in three linked steps: the speed gives Re, Re and the relative
// roughness give f, and f gives h. The error cases follow the same chain, each naming the step
// that has no result. Zero flow is described apart because Re would be 0 and its power would stand
// in a denominator.
Explanation head_loss_help()
{
    // The same four coefficients fill both the formula lines and the constants list, so the two
    // cannot show different numbers.
    const calc::SwameeJain& sj = calc::kSwameeJain;
    // g is printed as half of this value rather than from a constant of its own, so the 2g and g
    // of the help agree.
    const double two_g = calc::kTwoG.value;
    // For ordinary pipes x lies between 0 and 1, so its logarithm is negative and the square
    // removes the sign; x = 1 is the one positive value that leaves a zero divisor. As a check of
    // the last line, f = 0.02, L = 100 m, D = 0.2 m, V = 1 m/s and 2g = 19.62 give 0.02 × 500 /
    // 19.62 ≈ 0.51 m. In the limits %1 stands twice and one argument fills both places; the "3 %"
    // is no marker, since no digit follows its sign.
    return {
        .tooltip = u"Pertes de charge linéaires, par frottement, d'une conduite en charge (Darcy–Weisbach, coefficient de Swamee–Jain), en m"_s,
        .method = u"Pertes de charge linéaires : Darcy–Weisbach, coefficient de frottement de Swamee–Jain"_s,
        .context = u"La perte de charge par frottement J = λ·(L/D)·V²/2g d'une conduite circulaire pleine, notée h ci-dessous ; le coefficient de perte de charge λ, noté f dans les textes anglais et dans le calcul ci-dessous, vient de la formule explicite de Swamee–Jain, approximation de l'équation de Colebrook–White. Sans débit, pas de perte : un débit nul donne « Pertes de charge: 0.00 m »."_s,
        .formula = {
            u"D = Diamètre / 1000, Q = Débit / 1000, ε = Rugosité / 1000 (mm → m, L/s → m³/s)"_s,
            u"A = π·(D/2)²"_s,
            u"V = Q / A ; pour Q = 0, h = 0 sans autre calcul"_s,
            u"Re = V·D / ν"_s,
            u"x = (ε/D) / %1 + %2 / Re^%3"_s.arg(help_number(sj.roughness_divisor),
                                                 help_number(sj.reynolds_factor),
                                                 help_number(sj.reynolds_exponent)),
            u"f = %1 / (log₁₀ x)²"_s.arg(help_number(sj.numerator)),
            u"h = f·(L/D)·V² / 2g, en m, à deux décimales"_s,
        },
        .symbols = {
            u"D : « Diamètre (mm): », diamètre intérieur en mm, divisé par 1000 (m)"_s,
            u"L : « Longueur (m): », longueur de la conduite en m"_s,
            u"Q : « Débit (L/s): », en L/s, divisé par 1000 (m³/s)"_s,
            u"ε : « Rugosité (mm): », rugosité absolue en mm, divisée par 1000 (m)"_s,
        },
        .constants = {
            u"π pris égal à %1"_s.arg(page_pi()),
            u"ν = %1 m²/s, viscosité cinématique de l'eau vers 20 °C"_s
                .arg(help_number(calc::kKinematicViscosity.value)),
            u"2g = %1 m/s² (g = %2 m/s²)"_s.arg(help_number(two_g), help_number(two_g / 2)),
            u"Swamee–Jain : %1, %2, exposant %3 et %4"_s.arg(help_number(sj.roughness_divisor),
                                                              help_number(sj.reynolds_factor),
                                                              help_number(sj.reynolds_exponent),
                                                              help_number(sj.numerator)),
            u"1000 : mm → m et L/s → m³/s"_s,
        },
        .limits = u"Swamee–Jain vaut en écoulement turbulent, pour 5·10³ ≤ Re ≤ 10⁸ et 10⁻⁶ ≤ ε/D ≤ 10⁻², à moins de 3 % de Colebrook–White (Swamee et Jain, 1976). En écoulement laminaire (Re < %1) f = 64/Re, que cette page n'applique pas ; dans la zone critique, %1 < Re < %2, l'écoulement n'est ni laminaire ni pleinement turbulent et f y est incertain. Pertes linéaires seulement : les pertes de charge singulières (coudes, vannes, entrées, sorties) ne sont pas comptées."_s
                      .arg(help_number(calc::kLaminarReynolds), help_number(calc::kSwameeJainMinReynolds)),
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
            u"quand la section A est nulle, pour un diamètre nul (division par zéro)"_s,
            u"quand Re est négatif, pour un débit et un diamètre de signes contraires (puissance 0.9 d'un nombre négatif)"_s,
            u"quand x est négatif ou nul, par exemple pour une rugosité très négative (logarithme d'un nombre non positif)"_s,
            u"quand x vaut exactement 1 (log₁₀ x nul : division par zéro)"_s,
            u"pour des valeurs hors de toute échelle physique (un diamètre ou un débit démesuré)"_s,
        },
    };
}

// Explains the mean speed from a known diameter, with the same Manning relation that the diameter
// page solves the other way. Multiplying this speed by the section π·D²/4 gives back the flow,
// which is why the limits mention it.
Explanation velocity_help()
{
    // Check with D = 200 mm, S = 0.01 and n = 0.012: R = 0.05 m, R^(2/3) ≈ 0.1357, and 0.1357 ×
    // 0.1 / 0.012 ≈ 1.13 m/s. Both exponents appear under formula and under constants from the
    // same two calc values. The self-cleansing speed is asked for with 2 decimals, like the result
    // the reader compares it with.
    return {
        .tooltip = u"Vitesse moyenne de l'écoulement à pleine section d'une conduite circulaire (Manning), en m/s"_s,
        .method = u"Vitesse d'écoulement à pleine section : formule de Manning"_s,
        .context = u"La vitesse moyenne de l'écoulement en régime uniforme dans une conduite circulaire à pleine section, dont le rayon hydraulique vaut D/4 : la vitesse à pleine section à laquelle se rapportent les conditions d'autocurage."_s,
        .formula = {
            u"D = Diamètre / 1000 (mm → m)"_s,
            u"R = D / 4"_s,
            u"V = (1/n)·R^(%1)·S^(%2), en m/s, à deux décimales"_s.arg(fixed(calc::kTwoThirds),
                                                                     fixed(calc::kOneHalf)),
        },
        .symbols = {
            u"D : « Diamètre (mm): », diamètre intérieur en mm, divisé par 1000 (m)"_s,
            u"S : « Pente (m/m): », pente de la conduite en m/m"_s,
            u"n : « Rugosité (n): », coefficient de Manning en s/m^(1/3), inverse du coefficient K de Strickler (n = 0.012 ↔ K ≈ 83)"_s,
        },
        .constants = {
            u"exposants : %1 pour R, %2 pour S"_s.arg(fixed(calc::kTwoThirds), fixed(calc::kOneHalf)),
            u"4 : le rayon hydraulique de la section pleine est D/4"_s,
            u"1000 : mm → m"_s,
        },
        .limits = u"régime uniforme turbulent, conduite à pleine section ; le débit écoulé est V·π·D²/4. En réseau séparatif d'eaux usées, l'IT 77 demande pour l'autocurage au moins %1 m/s à pleine section ; au-delà de %2 m/s environ, l'abrasion des canalisations et la dégradation des joints sont à craindre."_s
                      .arg(format_fixed(calc::kSelfCleansingVelocity, 2), help_number(calc::kErosionVelocity)),
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
            u"quand n est nul (division par zéro)"_s,
            u"quand le diamètre ou la pente est négatif (puissance fractionnaire d'un nombre négatif)"_s,
        },
    };
}

} // namespace velmora::gui
