/*
 * Builds the three network pages: pipe diameter, head loss and full-section velocity. Each formula
 * function receives its fields already converted to SI units by the rows, calls the matching
 * function of network_calculations.h on those terms, and returns values in the units of the page's
 * results, with remarks and checks. The formulas unpack fields by position, so the order of the
 * rows on a page and the order of the names in its formula have to change together. Rows used by
 * more than one page are kept as nameless templates and copied with a name for each page.
 */
#include "network_pages.h"

#include "network_calculations.h"
#include "remarks.h"
#include "written_numbers.h"

namespace velmora::calc {

namespace {

// The constants the prose states, written from the code's own values.
std::string page_pi()
{
    // Written from kPagePi, the value the formulas pass for π, so the text states the 3.14159
    // actually used and not the closer value that the plain-number functions take by default.
    return written(kPagePi);
}

// Shared by the diameter and velocity pages. The name is left empty because each page has to give
// the row its own through named().
const Row kManningRoughness{
    .name = {},
    .quantity_text = "Rugosité",
    .symbol = "n",
    .quantity = Quantity::ManningN,
    .unit = kManningUnit,
    .label_mark = "n",
    .initial = "0.012",
    .phrase = "coefficient de Manning",
    .note = "inverse du coefficient K de Strickler (n = 0.012 ↔ K ≈ 83)",
    .feminine = true,
};

// Takes the row by value, so the name goes on a copy and the shared template stays nameless for
// the next page.
Row named(Row row, std::string_view name)
{
    row.name = name;
    return row;
}

// Diameter for a design flow. From the initial values, 100 L/s is 0.1 m³/s, and with S = 0.01 and
// n = 0.012 the diameter comes to about 0.2948 m, shown as 294.8 mm.
Outcome diameter_formula(Worksheet& w, const Inputs& in)
{
    // All three fields are read whatever the method.
    const auto [Q, S, n] = in.terms<3>();
    // This outcome holds a message and no values, remarks or checks. The comparison is with the
    // exact text of the combo item, so the item and this literal have to be changed together.
    if (in.choices.at(0) != "Manning")
        return {.message = "Méthode Colebrook à implémenter"};
    // π is entered as a constant of the sheet with the page's value, so it is recorded along with
    // the formula it serves.
    const Term D = manning_pipe_diameter(Q, S, n, w.constant({.symbol = "π", .value = kPagePi}));
    // The formula works in metres while the result is declared in millimetres, hence the factor
    // 1000. D itself stays in metres for the calls below.
    const Term in_mm = w.convert(D, D * 1000.0, "mm");
    // The remarks, the checks and the nominal diameter all start from the unrounded D in metres,
    // and not from the figure in millimetres that the page shows to one decimal. The nominal
    // diameter goes into stated, apart from the values, to match the page's own stated entry.
    return {.values = {in_mm.value()},
            .remarks = diameter_remarks(D.value(), Q.value(), S.value(), n.value()),
            .checks = diameter_checks(D.value(), Q.value(), S.value(), n.value()),
            .stated = {retained_nominal_diameter(D.value())}};
}

// Minimum diameters are constants in metres, so the text multiplies them by 1000 to state
// millimetres. The exponent is wrapped in std::string because a literal cannot be joined to it
// with + directly. The listed errors follow from the formula: the slope is under a square root in
// the divisor, and Q·n is under the power 3/8. A change to the formula calls for a new look at
// that list.
Prose diameter_prose()
{
    return {
        .method = "Diamètre d'une conduite circulaire à pleine section : formule de Manning",
        .context = "Le diamètre intérieur D, théorique, pour lequel une conduite circulaire à pleine section, à la "
                   "pente S et de coefficient de Manning n, écoule exactement le débit Q : Q = "
                   "(1/n)·(π·D²/4)·(D/4)^(2/3)·S^(1/2), résolu en D.",
        .hypotheses = {
            "régime uniforme, conduite circulaire à pleine section, sans mise en charge",
            "nature du réseau à préciser (eaux usées en séparatif, eaux pluviales ou unitaire) : la page ne la "
                "connaît pas et vérifie la conduite contre les critères de chacune",
            "coefficient de Manning n à justifier : matériau et état de la conduite, source de la valeur retenue "
                "(n = 1/K, K de Strickler)",
        },
        .constants = {
            "K = 4^(5/3) = 4 × 4^(2/3) ≈ " + written(kFullPipeDiameterFactor.value, 6)
                + " : le 4 de la section π·D²/4 et le 4^(2/3) du rayon hydraulique R = D/4",
            "π pris égal à " + page_pi(),
            "exposant : " + std::string(kThreeEighths.text),
            "1000 : L/s → m³/s, puis m → mm",
        },
        .limits = "régime uniforme, conduite circulaire à pleine section, sans mise en charge. Le diamètre est "
                  "intérieur et théorique : il n'est pas arrondi à un diamètre du commerce ; on retient le "
                  "diamètre nominal immédiatement supérieur d'une série désignée par le diamètre intérieur "
                  "(DN/ID, tuyaux en béton ou en fonte par exemple), et un tuyau désigné par son diamètre "
                  "extérieur (DN/OD : PVC, PE) se choisit sur son diamètre intérieur. Diamètres minimaux : "
                  + written(kMinWastewaterDiameter * 1000) + " mm pour un collecteur d'eaux usées en séparatif (IT 77, "
                  "ASTEE 2017), " + written(kMinStormwaterDiameter * 1000) + " mm en unitaire (IT 77) et, en pratique "
                  "courante, pour un collecteur d'eaux pluviales. Le DN retenu est vérifié en section partiellement "
                  "remplie (Manning à n constant) : son remplissage et sa vitesse au débit de projet, ses vitesses à "
                  "Qps/10 et Qps/100, contre les critères d'autocurage de chaque nature de réseau, que la page ne "
                  "connaît pas. La série DN/ID, de DN 150 à 2000, est celle du programme.",
        .errors = {
            "quand un champ n'est pas un nombre, même avec « Colebrook » (les trois champs sont toujours lus)",
            "quand la pente est nulle (division par zéro)",
            "quand la pente est négative (racine carrée d'un nombre négatif)",
            "quand le produit Q·n est négatif (puissance 3/8 d'un nombre négatif)",
        },
        .references = {kIt77, kAstee2017, kEn752, kEn476, kFascicule70},
    };
}

// Head loss of a pipe under pressure. The initial values, D = 0.2 m, L = 100 m, Q = 0.05 m³/s and
// ε = 0.0000015 m, give V ≈ 1.59 m/s, Re ≈ 318000, f ≈ 0.0143 and a loss of about 0.92 m.
Outcome head_loss_formula(Worksheet& w, const Inputs& in)
{
    // Diameter, length, flow, roughness: the order of the page's rows and also of the parameters
    // below. All four are plain terms, so a swap would compile and give a wrong loss.
    const auto [D, L, Q, eps] = in.terms<4>();
    const FrictionLoss loss =
        darcy_weisbach_head_loss(D, L, Q, eps, w.constant({.symbol = "π", .value = kPagePi}));
    // The loss is set before the regime is looked at, so a zero flow still returns its value of 0
    // m, with remarks and checks left empty.
    Outcome outcome{.values = {loss.head_loss.value()}};
    // The flow's regime as the formula found it; no flow, no regime.
    if (loss.reynolds && loss.roughness_ratio && loss.friction_factor) {
        // The three optionals are set together or not at all by the calculation; testing each of
        // them is what makes the dereferences here and below valid.
        outcome.remarks = head_loss_remarks(loss.reynolds->value(), loss.roughness_ratio->value(),
                                            loss.friction_factor->value(), loss.head_loss.value(),
                                            loss.velocity.value());
        outcome.checks =
            head_loss_checks(loss.reynolds->value(), loss.roughness_ratio->value(), loss.velocity.value());
    }
    return outcome;
}

// The coefficients, the viscosity and 2g are quoted from the constants the formula uses, and g is
// given as half of 19.62, that is 9.81. The validity range "5·10³ ≤ Re" is typed by hand, while
// the same paragraph later writes kSwameeJainMinReynolds, so a change to that constant has to
// reach both places. The errors are listed in the order of the steps: the area, then Re, then x
// and its logarithm.
Prose head_loss_prose()
{
    const SwameeJain& sj = kSwameeJain;
    return {
        .method = "Pertes de charge linéaires : Darcy–Weisbach, coefficient de frottement de Swamee–Jain",
        .context = "La perte de charge par frottement J = λ·(L/D)·V²/2g d'une conduite circulaire pleine, notée h "
                   "ci-dessous ; le coefficient de perte de charge λ, noté f dans les textes anglais et dans le "
                   "calcul ci-dessous, vient de la formule explicite de Swamee–Jain, approximation de l'équation "
                   "de Colebrook–White. Sans débit, pas de perte : un débit nul donne « Pertes de charge: 0.00 m » "
                   "sans autre calcul.",
        .hypotheses = {
            "conduite circulaire pleine, en charge, en écoulement permanent",
            "eau vers 20 °C : ν = " + written(kKinematicViscosity.value) + " m²/s",
            "rugosité absolue ε à justifier : matériau et état de la conduite (neuve, en service), source de la "
                "valeur retenue",
            "pertes de charge linéaires seules : les pertes singulières sont à ajouter",
        },
        .constants = {
            "π pris égal à " + page_pi(),
            "ν = " + written(kKinematicViscosity.value) + " m²/s, viscosité cinématique de l'eau vers 20 °C",
            "2g = " + written(kTwoG.value) + " m/s² (g = " + written(kTwoG.value / 2) + " m/s²)",
            "Swamee–Jain : " + written(sj.roughness_divisor) + ", " + written(sj.reynolds_factor) + ", exposant "
                + written(sj.reynolds_exponent) + " et " + written(sj.numerator),
            "1000 : mm → m et L/s → m³/s",
        },
        .limits = "Swamee–Jain vaut en écoulement turbulent, pour 5·10³ ≤ Re ≤ 10⁸ et 10⁻⁶ ≤ ε/D ≤ 10⁻², à moins de "
                  "3 % de Colebrook–White (Swamee et Jain, 1976). En écoulement laminaire (Re < "
                  + written(kLaminarReynolds) + ") f = 64/Re (Hagen–Poiseuille), que cette page n'applique pas ; dans "
                  "la zone critique de Moody, " + written(kLaminarReynolds) + " ≤ Re < " + written(kTurbulentReynolds)
                  + ", l'écoulement n'est ni laminaire ni pleinement turbulent et f y est incertain ; de "
                  + written(kTurbulentReynolds) + " à " + written(kSwameeJainMinReynolds)
                  + ", il est turbulent mais sous le domaine d'ajustement de Swamee–Jain. Pertes linéaires "
                    "seulement : les pertes de charge singulières (coudes, vannes, entrées, sorties) ne sont pas "
                    "comptées. Une conduite de refoulement se dimensionne vers " + fixed(kMainMinVelocity, 1) + " à "
                  + fixed(kMainMaxVelocity, 1) + " m/s (pratique courante).",
        .errors = {
            "quand un champ n'est pas un nombre",
            "quand la section A est nulle, pour un diamètre nul (division par zéro)",
            std::string("quand Re est négatif, pour un débit et un diamètre de signes contraires (puissance 0.9 ")
                + "d'un nombre négatif)",
            std::string("quand x est négatif ou nul, par exemple pour une rugosité très négative (logarithme ")
                + "d'un nombre non positif)",
            "quand x vaut exactement 1 (log₁₀ x nul : division par zéro)",
            "pour des valeurs hors de toute échelle physique (un diamètre ou un débit démesuré)",
        },
        .references = {kSwameeJain1976, kMoody1944},
    };
}

Outcome velocity_formula(Worksheet& /*w*/, const Inputs& in)
{
    const auto [D, S, n] = in.terms<3>();
    // V comes out in m/s, the unit of the result, so unlike the diameter page no conversion step
    // is needed and the worksheet parameter goes unnamed.
    const Term V = manning_velocity(D, S, n);
    return {.values = {V.value()},
            .remarks = velocity_remarks(D.value(), S.value(), n.value(), V.value()),
            .checks = velocity_checks(D.value(), S.value(), n.value(), V.value())};
}

// The velocity thresholds are written from constants, so the text follows their values. They are
// stated for wastewater and for storm or combined sewers side by side, because no row of the page
// asks for the kind of network. The listed errors match the formula: n is a divisor, and the
// diameter and the slope are under fractional powers.
Prose velocity_prose()
{
    return {
        .method = "Vitesse d'écoulement à pleine section : formule de Manning",
        .context = "La vitesse moyenne de l'écoulement en régime uniforme dans une conduite circulaire à pleine "
                   "section, dont le rayon hydraulique vaut D/4 : la vitesse à pleine section à laquelle se "
                   "rapportent les conditions d'autocurage.",
        .hypotheses = {
            "régime uniforme, conduite circulaire à pleine section (rayon hydraulique D/4)",
            "nature du réseau à préciser (eaux usées en séparatif, eaux pluviales ou unitaire) : la page ne la "
                "connaît pas et vérifie la conduite contre les critères de chacune",
            "coefficient de Manning n à justifier : matériau et état de la conduite, source de la valeur retenue "
                "(n = 1/K, K de Strickler)",
        },
        .constants = {
            "exposants : " + std::string(kTwoThirds.text) + " pour R, " + std::string(kOneHalf.text) + " pour S",
            "4 : le rayon hydraulique de la section pleine est D/4",
            "1000 : mm → m",
        },
        .limits = "régime uniforme turbulent, conduite à pleine section ; le débit écoulé est V·π·D²/4. "
                  "Autocurage, en pratique d'après l'IT 77 : en eaux usées, au moins " + fixed(kSelfCleansingVelocity, 2)
                  + " m/s à pleine ou demi-section ; en eaux pluviales ou unitaire, au moins "
                  + fixed(kStormTenthVelocity, 2) + " m/s au dixième du débit à pleine section et "
                  + fixed(kStormHundredthVelocity, 2) + " m/s au centième, que la remarque calcule en section "
                  "partiellement remplie (Manning à n constant) ; au-delà de " + written(kErosionVelocity)
                  + " m/s environ, l'abrasion des canalisations et la dégradation des joints sont à craindre.",
        .errors = {
            "quand un champ n'est pas un nombre",
            "quand n est nul (division par zéro)",
            "quand le diamètre ou la pente est négatif (puissance fractionnaire d'un nombre négatif)",
        },
        .references = {kIt77, kAstee2017, kEn752},
    };
}

// Shared by the head loss and velocity pages. It is typed in millimetres and divided by 1000, so
// the formulas receive metres: 200 becomes 0.2.
const Row kDiameterMm{
    .name = {},
    .quantity_text = "Diamètre",
    .symbol = "D",
    .quantity = Quantity::Diameter,
    .unit = kMillimetre,
    .initial = "200",
    .conversion = {.divisors = {1000}, .unit = kMetre},
    .phrase = "diamètre intérieur",
};

// Shared by the diameter and velocity pages. It has no conversion, since a slope in m/m is already
// the ratio the formula takes: 0.01 is a fall of 1 m over 100 m.
const Row kSlope{
    .name = {},
    .quantity_text = "Pente",
    .symbol = "S",
    .quantity = Quantity::Slope,
    .unit = kMetrePerMetre,
    .initial = "0.01",
    .phrase = "pente de la conduite",
    .feminine = true,
};

} // namespace

// The three numeric rows have to stay in the order Q, S, n that diameter_formula unpacks; the
// method is read as a choice. The results entry describes the theoretical diameter and the stated
// entry the nominal one, each filled from the member of the same purpose in the Outcome.
const PageDefinition& diameter_page()
{
    // Built on the first call, when the shared rows are copied into it, and kept until the program
    // ends, so callers can hold on to the reference.
    static const PageDefinition page{
        .title = "Calcul de Diamètres",
        .group = "Paramètres",
        .button = "Calculer Diamètre",
        .tooltip = "Diamètre intérieur théorique de la conduite circulaire qui, à pleine section, écoule le débit "
                   "de projet (Manning), en mm",
        .result_name = "diameter_result",
        .rows = {
            {.name = "flow_rate_input",
             .quantity_text = "Débit",
             .symbol = "Q",
             .quantity = Quantity::Flow,
             .unit = kLitresPerSecond,
             .initial = "100",
             .conversion = {.divisors = {1000}, .unit = kCubicMetresPerSecond},
             .phrase = "débit de projet"},
            named(kSlope, "slope_input"),
            named(kManningRoughness, "roughness_input"),
            {.name = "method_combo",
             .quantity_text = "Méthode",
             .note = "Manning ; Colebrook n'est pas encore disponible",
             .items = {"Manning", "Colebrook"}},
        },
        .results = {{.name = "Diamètre recommandé",
                     .symbol = "D",
                     .quantity = Quantity::Diameter,
                     .unit = kMillimetre,
                     .decimals = 1}},
        .stated = {{.name = "DN retenu",
                    .symbol = "DN",
                    .quantity = Quantity::Diameter,
                    .unit = kMillimetre,
                    .decimals = 0}},
        .formula = diameter_formula,
        .prose = diameter_prose,
    };
    return page;
}

// Diameter and roughness are typed in millimetres and the flow in litres per second, each divided
// by 1000, while the length is already in metres. The formula relies on these conversions, since
// it computes in SI units and applies no factor of its own.
const PageDefinition& head_loss_page()
{
    static const PageDefinition page{
        .title = "Pertes de Charge",
        .group = "Paramètres de Pertes de Charge",
        .button = "Calculer Pertes de Charge",
        .tooltip = "Pertes de charge linéaires, par frottement, d'une conduite en charge (Darcy–Weisbach, "
                   "coefficient de Swamee–Jain), en m",
        .result_name = "hl_result",
        .rows = {
            named(kDiameterMm, "hl_diameter_input"),
            {.name = "hl_length_input",
             .quantity_text = "Longueur",
             .symbol = "L",
             .quantity = Quantity::PipeLength,
             .unit = kMetre,
             .initial = "100",
             .phrase = "longueur de la conduite",
             .feminine = true},
            {.name = "hl_flow_input",
             .quantity_text = "Débit",
             .symbol = "Q",
             .quantity = Quantity::Flow,
             .unit = kLitresPerSecond,
             .initial = "50",
             .conversion = {.divisors = {1000}, .unit = kCubicMetresPerSecond}},
            {.name = "hl_roughness_input",
             .quantity_text = "Rugosité",
             .symbol = "ε",
             .quantity = Quantity::Roughness,
             .unit = kMillimetre,
             .initial = "0.0015",
             .conversion = {.divisors = {1000}, .unit = kMetre},
             .phrase = "rugosité absolue",
             .feminine = true},
        },
        .results = {{.name = "Pertes de charge",
                     .symbol = "h",
                     .quantity = Quantity::HeadLoss,
                     .unit = kMetre,
                     .decimals = 2}},
        .formula = head_loss_formula,
        .prose = head_loss_prose,
    };
    return page;
}

// Reuses the three shared rows in the order D, S, n that velocity_formula unpacks.
const PageDefinition& velocity_page()
{
    static const PageDefinition page{
        .title = "Analyse de Vitesses",
        .group = "Paramètres de Vitesse",
        .button = "Calculer Vitesse",
        .tooltip = "Vitesse moyenne de l'écoulement à pleine section d'une conduite circulaire (Manning), en m/s",
        .result_name = "vel_result",
        .rows = {
            named(kDiameterMm, "vel_diameter_input"),
            [] {
                // The lambda lets one member of the copied slope row be altered inside the
                // initializer list.
                Row slope = named(kSlope, "vel_slope_input");
                // Only this copy starts at 0.005; the diameter page keeps the 0.01 of kSlope.
                slope.initial = "0.005";
                return slope;
            }(),
            named(kManningRoughness, "vel_roughness_input"),
        },
        .results = {{.name = "Vitesse d'écoulement",
                     .symbol = "V",
                     .quantity = Quantity::Velocity,
                     .unit = kMetrePerSecond,
                     .decimals = 2}},
        .formula = velocity_formula,
        .prose = velocity_prose,
    };
    return page;
}

} // namespace velmora::calc
