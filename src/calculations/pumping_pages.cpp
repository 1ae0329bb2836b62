/*
 * Describes four pumping pages as data: the fields of a form, the results to show, a formula
 * function that computes them and a prose function for the help. A formula receives the numeric
 * fields as terms in the order of the page's rows, and gives its values in the order of the page's
 * results, so these lists have to change together. The arithmetic stays in the pumping
 * calculations and the warnings in the remarks; the functions here connect them. The pump page
 * adds a list of types, a chart and a result text of its own. Each definition is built at the
 * first call of its function and shared by reference from then on.
 */
#include "pumping_pages.h"

#include "pumping_calculations.h"
#include "remarks.h"
#include "written_numbers.h"

namespace velmora::calc {

namespace {

// The worksheet parameter stays unnamed because the step is recorded through the terms, which know
// their sheet. With the form's initial values, 20 + 5 + 0.5 gives 25.5 m, shown as 25.50.
Outcome hmt_formula(Worksheet& /*w*/, const Inputs& in)
{
    // The names bind by position: Hs, Hf and Hv follow the rows of hmt_page. Swapping two rows
    // would leave the sum unchanged but would put the wrong symbols on the terms.
    const auto [Hs, Hf, Hv] = in.terms<3>();
    return {.values = {total_manometric_head(Hs, Hf, Hv).value()}};
}

Prose hmt_prose()
{
    // 10 m of water column in bar, from the density and gravity of the power page.
    const std::string ten_metres = fixed(kWaterDensity.value * kGravity.value * 10 / 1e5, 3);
    return {
        .method = "Hauteur manométrique totale (HMT)",
        .context = "La hauteur que la pompe doit fournir : la hauteur géométrique (charge statique), plus les pertes "
                   "de charge, plus la charge de vitesse. Une pression à garantir à la sortie s'ajoute à la hauteur "
                   "géométrique, à raison de 10 m pour 1 bar environ.",
        .hypotheses = {
            "les trois termes sont saisis, en mètres de colonne d'eau : la page n'en calcule aucun",
        },
        .limits = "les trois termes sont saisis ; la page ne calcule ni les pertes de charge ni la charge de "
                  "vitesse. 10 m d'eau valent " + ten_metres + " bar (ρ·g·10 m, ρ = " + written(kWaterDensity.value)
                  + " kg/m³, g = " + written(kGravity.value) + " m/s²).",
        .errors = {"quand un champ n'est pas un nombre"},
    };
}

// The recommendation by exact comparison of the type.
std::string recommendation(const std::string& type)
{
    // These strings must stay the same, letter for letter, as the items of the pump page's list.
    // The returned names end with a space because pump_text puts the flow's figure directly after
    // them.
    if (type == "Centrifuge")
        return "Pompe centrifuge ";
    if (type == "Volute")
        return "Pompe volute ";
    // "Multistage" has no test of its own: it lands here with whatever other text is passed, so a
    // new type in the list would be announced as a multistage pump until it gets its own branch.
    return "Pompe multistage ";
}

// Echoes the duty point as the result and computes only the curve through it. The chosen type
// affects the words alone; the curve and the marked point are the same for the three types.
Outcome pump_formula(Worksheet& /*w*/, const Inputs& in)
{
    // Two terms for three rows: the list is not a number, and its selected item comes through the
    // choices instead.
    const auto [Q, H] = in.terms<2>();
    const CurveTerms curve = pump_curve(Q, H);
    std::vector<Point> line;
    for (const auto& [flow, head] : curve)
        line.push_back({.x = flow.value(), .y = head.value()});
    // The order inside each list is relied on elsewhere. The values, Q then H, are what pump_text
    // refers to as 0 and 1; the lines, the curve then a series of one point, match the two series
    // of kPumpChart. Reversing the lines would draw the curve in the style of the operating point.
    return {.values = {Q.value(), H.value()},
            .words = recommendation(in.choices.at(0)),
            .remarks = pump_remarks(),
            .lines = {line, {{.x = Q.value(), .y = H.value()}}}};
}

// « Pompe recommandée: Pompe centrifuge 100 m³/h à 30 m ».
std::vector<TextPiece> pump_text(const Inputs& /*in*/, const Outcome& outcome)
{
    // The pieces with a value hold an index, not a number: 0 is the flow and 1 the head, each
    // written with the decimals of the result at that place, none here. The text around them
    // supplies the units.
    return {{.text = "Pompe recommandée: " + outcome.words},
            {.value = 0},
            {.text = " m³/h à "},
            {.value = 1},
            {.text = " m"}};
}

// The two lists of factors are written from kPumpCurve, so the help follows the table the curve is
// computed from. The sentences about the three types are fixed text and have to be kept in line
// with recommendation() by hand.
Prose pump_prose()
{
    std::string flows;
    std::string heads;
    // Joins the factors as a French enumeration: nothing before the first, " et " before the last,
    // a comma before the others. The five flow factors read as 0.5, 0.75, 1, 1.25 et 1.5.
    for (std::size_t i = 0; i < kPumpCurve.size(); ++i) {
        const char* separator = ", ";
        if (i == 0)
            separator = "";
        else if (i + 1 == kPumpCurve.size())
            separator = " et ";
        flows += separator + written(kPumpCurve[i].flow);
        heads += separator + written(kPumpCurve[i].head);
    }
    return {
        .method = "Sélection de pompe et courbe caractéristique",
        .context = "Une courbe H-Q générique passant par le point de fonctionnement saisi : la hauteur baisse quand "
                   "le débit augmente. Ce n'est la courbe d'aucun constructeur. Les trois types sont trois "
                   "désignations de pompes centrifuges, non trois familles : une pompe à volute est une pompe "
                   "centrifuge dont la roue débite dans une volute, une pompe multicellulaire (« Multistage ») en "
                   "empile plusieurs roues pour monter plus haut. La recommandation reprend « Pompe centrifuge », "
                   "« Pompe volute » ou « Pompe multistage » selon le type choisi, puis Q et H sans décimale ; le "
                   "point de fonctionnement tracé est (Q, H), le point saisi.",
        .hypotheses = {
            "courbe H-Q générique, d'aucun constructeur : une pompe se choisit sur les courbes d'un constructeur",
        },
        .constants = {"facteurs de débit : " + flows, "facteurs de hauteur : " + heads},
        .limits = "le type de pompe ne change que le texte ; la courbe et le point sont les mêmes pour les trois "
                  "types, et aucun rendement ni aucune puissance n'est calculé. Un point hors de toute échelle "
                  "physique n'est pas tracé.",
        .errors = {"quand un champ n'est pas un nombre ; le graphique garde alors son tracé précédent"},
    };
}

// With the initial values, 2000 · 1.5 + 500 gives 3500 m³. The remarks look at the peak factor
// alone; an odd one is commented on but still used in the computation.
Outcome reservoir_formula(Worksheet& /*w*/, const Inputs& in)
{
    const auto [C, Fp, Ri] = in.terms<3>();
    return {.values = {reservoir_volume(C, Fp, Ri).value()}, .remarks = reservoir_remarks(Fp.value())};
}

Prose reservoir_prose()
{
    return {
        .method = "Volume de réservoir",
        .context = "Le réservoir contient la consommation d'un jour de pointe (la consommation journalière multipliée "
                   "par le facteur de pointe) plus la réserve gardée pour la lutte contre l'incendie : la règle "
                   "forfaitaire d'une distribution rurale, qui stocke tout le jour de pointe.",
        .hypotheses = {
            "règle forfaitaire d'une distribution rurale : tout le jour de pointe est stocké",
            "réserve incendie à justifier d'après le règlement départemental de défense extérieure contre l'incendie "
                "(RDDECI)",
        },
        .limits = "en distribution urbaine, la capacité utile retenue est d'au moins 50 % de la consommation du jour "
                  "de pointe, et de 25 % pour une grande ville, ou se calcule d'après les courbes d'adduction et de "
                  "distribution (pratique courante) ; ce volume s'ajoute à la réserve incendie, que fixe selon le risque "
                  "le règlement départemental de défense extérieure contre l'incendie (DECI, 2015) : l'ancien forfait "
                  "de 120 m³ (60 m³/h pendant 2 h, circulaire de 1951) ne vaut plus de lui-même. Aucune autre réserve "
                  "(sécurité, régulation horaire) n'est ajoutée.",
        .errors = {"quand un champ n'est pas un nombre"},
        .references = {kDeci2015},
    };
}

// The flow arrives in m³/s, since its row divides the typed m³/h by 3600, and the head in metres.
// Density and gravity are entered as constants of the sheet, not as form fields, which lets the
// formula name them ρ and g. An efficiency typed as 75 is still computed with; power_remarks tells
// the user about it.
Outcome power_formula(Worksheet& w, const Inputs& in)
{
    const auto [Q, H, eta] = in.terms<3>();
    const Term P = pump_power(Q, H, eta, w.constant(kWaterDensity), w.constant(kGravity));
    return {.values = {P.value()}, .remarks = power_remarks(eta.value())};
}

// Density and gravity are written from the constants, but 3600 and 1000 are typed here as text.
// They have to agree with the divisor of the flow row in power_page and with the division in
// pump_power.
Prose power_prose()
{
    return {
        .method = "Puissance de pompe",
        .context = "La puissance hydraulique ρ·g·Q·H divisée par le rendement η de la pompe : la puissance absorbée "
                   "par la pompe.",
        .hypotheses = {
            "eau : ρ = " + written(kWaterDensity.value) + " kg/m³, g = " + written(kGravity.value) + " m/s²",
            "rendement η de la pompe seule : le rendement du moteur n'est pas compté",
        },
        .constants = {
            "ρ = " + written(kWaterDensity.value) + " kg/m³, masse volumique de l'eau",
            "g = " + written(kGravity.value) + " m/s²",
            "3600 : h → s",
            "1000 : W → kW",
        },
        .limits = "le rendement du moteur n'est pas compté ; la puissance électrique appelée est plus grande.",
        .errors = {"quand un champ n'est pas un nombre", "quand le rendement est nul (division par zéro)"},
    };
}

// The two series are paired by position with the lines of pump_formula: the first has a line width
// for the curve, the second a marker size for the single operating point. The axes are in m³/h and
// m, the units in which that page's fields are typed, so no conversion lies between form and
// chart.
const Chart kPumpChart{
    .name = "pump_canvas",
    .title = "Courbe Caractéristique de la Pompe",
    .x_quantity = "Débit",
    .x_unit = kCubicMetresPerHour,
    .y_quantity = "Hauteur",
    .y_unit = kMetre,
    .legend = true,
    .grid = true,
    .series = {{.name = "Courbe H-Q", .colour = {.red = 0, .green = 0, .blue = 255}, .width = 2},
               {.name = "Point de fonctionnement", .colour = {.red = 255, .green = 0, .blue = 0}, .marker_size = 8}},
};

} // namespace

// Builds the chart's data without a form: a local sheet stands in for the page's, and the two
// inputs take the order of the page's rows.
Outcome pump_curve_outcome(double design_flow, double design_head)
{
    Worksheet w;
    // pump_formula reads a first choice, so one has to be given; which type it is changes the
    // words of the outcome, not its curve. The outcome is filled with values read from the terms,
    // so it remains usable after the local sheet is gone.
    return pump_formula(w, {.fields = {w.input("Q", design_flow), w.input("H", design_head)},
                            .choices = {"Centrifuge"}});
}

const PageDefinition& hmt_page()
{
    // The rows stand in the order in which hmt_formula unpacks them. All three are typed in metres
    // and added as they are, hence no conversion on any row.
    static const PageDefinition page{
        .title = "Calcul HMT",
        .group = "Paramètres HMT",
        .button = "Calculer HMT",
        .tooltip = "Hauteur manométrique totale que la pompe doit fournir, en m",
        .result_name = "hmt_result",
        .rows = {
            {.name = "static_head_input",
             .quantity_text = "Charge statique",
             .symbol = "Hs",
             .quantity = Quantity::StaticHead,
             .unit = kMetre,
             .initial = "20",
             .phrase = "hauteur géométrique (souvent notée Hg) entre les niveaux d'aspiration et de refoulement, plus "
                       "la pression à garantir à la sortie (10 m ≈ 1 bar),",
             .feminine = true},
            {.name = "friction_loss_input",
             .quantity_text = "Pertes de charge",
             .symbol = "Hf",
             .quantity = Quantity::HeadLoss,
             .unit = kMetre,
             .initial = "5",
             .phrase = "pertes de charge linéaires et singulières de l'aspiration et du refoulement,",
             .feminine = true},
            {.name = "velocity_head_input",
             .quantity_text = "Charge de vitesse",
             .symbol = "Hv",
             .quantity = Quantity::VelocityHead,
             .unit = kMetre,
             .initial = "0.5",
             .phrase = "V²/2g,",
             .feminine = true},
        },
        .results = {{.name = "HMT", .symbol = "HMT", .quantity = Quantity::PumpHead, .unit = kMetre, .decimals = 2}},
        .formula = hmt_formula,
        .prose = hmt_prose,
    };
    return page;
}

const PageDefinition& pump_selection_page()
{
    // The two results repeat the two numeric fields, without decimals: 100 and 30 at the start.
    // The page has its own initial text because its result is laid out by pump_text and not as one
    // line per result.
    static const PageDefinition page{
        .title = "Sélection de Pompes",
        .group = "Sélection de Pompe",
        .button = "Sélectionner Pompe",
        .tooltip = "Reprend le type de pompe choisi avec le débit et la hauteur saisis, et trace une courbe H-Q "
                   "générique (m³/h, m) ; rien d'autre n'est recommandé",
        .result_name = "pump_result",
        .rows = {
            {.name = "required_flow_input",
             .quantity_text = "Débit requis",
             .symbol = "Q",
             .quantity = Quantity::Flow,
             .unit = kCubicMetresPerHour,
             .initial = "100"},
            {.name = "required_head_input",
             .quantity_text = "Hauteur requise",
             .symbol = "H",
             .quantity = Quantity::PumpHead,
             .unit = kMetre,
             .initial = "30",
             .feminine = true},
            {.name = "pump_type_combo",
             .quantity_text = "Type de pompe",
             .note = "Centrifuge, Volute ou Multistage (multicellulaire), trois désignations de pompes centrifuges",
             .items = {"Centrifuge", "Volute", "Multistage"}},
        },
        .results = {{.name = "Débit requis",
                     .symbol = "Q",
                     .quantity = Quantity::Flow,
                     .unit = kCubicMetresPerHour,
                     .decimals = 0},
                    {.name = "Hauteur requise",
                     .symbol = "H",
                     .quantity = Quantity::PumpHead,
                     .unit = kMetre,
                     .decimals = 0}},
        .chart = kPumpChart,
        .initial_text = "Pompe recommandée: -",
        .text = pump_text,
        .formula = pump_formula,
        .prose = pump_prose,
    };
    return page;
}

const PageDefinition& reservoir_page()
{
    // The peak factor has no unit, so the product stays in m³ and can be added to the fire
    // reserve. The volume is shown to one decimal, 3500.0 for the initial values.
    static const PageDefinition page{
        .title = "Dimensionnement Réservoirs",
        .group = "Dimensionnement Réservoir",
        .button = "Calculer Volume Réservoir",
        .tooltip = "Volume de stockage : un jour de consommation de pointe plus la réserve incendie, en m³",
        .result_name = "reservoir_result",
        .rows = {
            {.name = "daily_consumption_input",
             .quantity_text = "Consommation journalière",
             .symbol = "C",
             .quantity = Quantity::DailyVolume,
             .unit = kCubicMetre,
             .initial = "2000",
             .phrase = "consommation moyenne d'un jour",
             .feminine = true},
            {.name = "peak_factor_input",
             .quantity_text = "Facteur de pointe",
             .symbol = "Fp",
             .quantity = Quantity::PeakFactor,
             .initial = "1.5",
             .phrase = "rapport du jour de pointe au jour moyen",
             .note = "au moins 1"},
            {.name = "fire_reserve_input",
             .quantity_text = "Réserve incendie",
             .symbol = "Ri",
             .quantity = Quantity::FireReserve,
             .unit = kCubicMetre,
             .initial = "500",
             .note = "selon le risque, que fixe le règlement départemental de défense extérieure contre l'incendie",
             .feminine = true},
        },
        .results = {{.name = "Volume du réservoir",
                     .symbol = "V",
                     .quantity = Quantity::Volume,
                     .unit = kCubicMetre,
                     .decimals = 1}},
        .formula = reservoir_formula,
        .prose = reservoir_prose,
    };
    return page;
}

const PageDefinition& power_page()
{
    // Only the flow is converted: 50 m³/h typed becomes 50 / 3600 = 0.013889 m³/s before
    // power_formula sees it. Removing the divisor would make the power 3600 times too large. The
    // initial values give 4.54 kW, shown as 4.5.
    static const PageDefinition page{
        .title = "Calcul de Puissance",
        .group = "Calcul de Puissance",
        .button = "Calculer Puissance",
        .tooltip = "Puissance absorbée par la pompe : puissance hydraulique divisée par le rendement, en kW",
        .result_name = "power_result",
        .rows = {
            {.name = "power_flow_input",
             .quantity_text = "Débit",
             .symbol = "Q",
             .quantity = Quantity::Flow,
             .unit = kCubicMetresPerHour,
             .initial = "50",
             .conversion = {.divisors = {3600}, .unit = kCubicMetresPerSecond}},
            {.name = "power_head_input",
             .quantity_text = "Hauteur",
             .symbol = "H",
             .quantity = Quantity::PumpHead,
             .unit = kMetre,
             .initial = "25",
             .phrase = "hauteur manométrique",
             .feminine = true},
            {.name = "efficiency_input",
             .quantity_text = "Rendement",
             .symbol = "η",
             .quantity = Quantity::Efficiency,
             .initial = "0.75",
             .phrase = "une fraction (0.75, pas 75)"},
        },
        .results = {{.name = "Puissance requise",
                     .symbol = "P",
                     .quantity = Quantity::Power,
                     .unit = kKilowatt,
                     .decimals = 1}},
        .formula = power_formula,
        .prose = power_prose,
    };
    return page;
}

} // namespace velmora::calc
