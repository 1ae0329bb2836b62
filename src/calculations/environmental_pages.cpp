/*
 * Builds the three environmental pages, each a PageDefinition that ties input rows, result
 * descriptions, a formula function and a prose function together. The numeric rows reach the
 * formula through Inputs in row order, go as terms to the calculations of
 * environmental_calculations.h, and come back as an Outcome whose values follow the order of the
 * page's results. The text picked in a combo row arrives apart, among the choices, so it takes no
 * place among the numeric fields. Reordering rows, results or chart series therefore means
 * changing the matching formula too.
 */
#include "environmental_pages.h"

#include "environmental_calculations.h"
#include "remarks.h"
#include "written_numbers.h"

#include <array>

namespace velmora::calc {

namespace {

// The result names the pollutants in English, in this order, each load
// from the concentration of the field after the flow.
constexpr std::array<std::string_view, 5> kPollutants{"BOD", "COD", "TSS", "Nitrogen", "Phosphorus"};

// Fixes the quantity and the unit that the five concentration rows share, leaving the wording and
// the starting value to the caller. The unit is part of the arithmetic: 1 mg/L is 1 g/m³, which is
// why a load needs only a division by 1000 to come out in kg/day. A row without a phrase of its
// own passes an empty one.
Row concentration(std::string_view name, std::string_view words, std::string_view symbol,
                  std::string_view initial, std::string_view phrase = {})
{
    return {.name = name,
            .quantity_text = words,
            .symbol = symbol,
            .quantity = Quantity::Concentration,
            .unit = kMilligramPerLitre,
            .initial = initial,
            .phrase = phrase};
}

// Describes one load shown to one decimal. The page passes names from kPollutants, the array that
// also names the concentrations in pollutant_formula, so a result's label and its worksheet step
// carry the same word.
Result load(std::string_view pollutant)
{
    return {.name = pollutant, .quantity = Quantity::Load, .unit = kKilogramPerDay, .decimals = 1};
}

// Turns one flow and five concentrations into five loads. With the page's initial values, 100
// m³/day at 200 mg/L of BOD gives 100 · 200 / 1000 = 20 kg/day, and the other loads are 40, 15, 3
// and 0.5 kg/day. The worksheet parameter stays unnamed because no constant or conversion is added
// here.
Outcome pollutant_formula(Worksheet& /*w*/, const Inputs& in)
{
    NamedTerms concentrations;
    // The + 1 steps over the flow in field 0: BOD at index 0 reads field 1 and Phosphorus at index
    // 4 reads field 5. A sixth pollutant would need its name in kPollutants, its row at the same
    // place on the page and its own entry in the page's results, which are listed one by one.
    for (std::size_t i = 0; i < kPollutants.size(); ++i)
        concentrations.emplace_back(std::string(kPollutants[i]), in.fields.at(i + 1));
    // The remarks take the BOD and COD concentrations in mg/L, fields 1 and 2, and not the loads
    // worked out below.
    Outcome outcome{.remarks = pollutant_remarks(in.fields.at(1).value(), in.fields.at(2).value())};
    // pollutant_load answers in the order it was given, so appending the values one after the
    // other keeps them in line with the page's results.
    for (const auto& [name, loaded] : pollutant_load(in.fields.at(0), concentrations))
        outcome.values.push_back(loaded.value());
    return outcome;
}

std::string pollutant_heading(const Inputs& /*in*/)
{
    return "Charges polluantes journalières:";
}

// The French meanings given for the English pollutant names are typed by hand here, so they have
// to be kept in step with kPollutants.
Prose pollutant_prose()
{
    return {
        .method = "Charges polluantes journalières",
        .context = "Un débit en m³/jour fois une concentration en mg/L, c'est-à-dire en g/m³, donne des g/jour ; "
                   "divisés par 1000, des kg/jour. Le résultat nomme les polluants en anglais : BOD (DBO), COD (DCO), "
                   "TSS (MES), Nitrogen (azote), Phosphorus (phosphore).",
        .hypotheses = {
            "débit et concentrations moyens sur la journée",
        },
        .constants = {"1000 : g → kg"},
        .limits = "des charges par jour, pour le débit et les concentrations moyennes saisis ; la page ne les rapporte "
                  "pas à l'équivalent-habitant (60 g de DBO₅ par jour, directive 91/271/CEE). La charge d'azote est "
                  "celle de la forme saisie : azote Kjeldahl (NTK : organique et ammoniacal) ou azote global (NGL : "
                  "NTK plus nitrites et nitrates).",
        .errors = {"quand un champ n'est pas un nombre ; le texte d'erreur remplace alors tout le résultat"},
        .references = {kDirective91},
    };
}

// Sizes the plant from the population equivalent EH and the daily BOD₅ per person B, in grams. By
// the activated sludge ratios, 10000 EH at 60 g make 600 kg of BOD₅ a day, a capacity of 10000 ·
// 0.15 = 1500 m³/day, a reactor of 600 · 0.5 = 300 m³ and 1500 / 10 = 150 m² of filter.
Outcome treatment_formula(Worksheet& /*w*/, const Inputs& in)
{
    // The bindings follow the order of the page's numeric rows. The treatment type is the third
    // row but is not counted here, since it is read as a choice.
    const auto [EH, B] = in.terms<2>();
    const std::string& type = in.choices.at(0);
    // The sizing selects the process by comparing this text, and any text it does not know counts
    // as lagoons. Rewording the first two combo items on the page alone would thus give lagoon
    // figures without any error.
    const TreatmentTerms sizing = treatment_plant_sizing(EH, B, type);
    // Three values for three results, in the order capacity, reactor volume, filter area. The
    // total BOD₅ load is not shown as a result and goes to the remarks only.
    return {.values = {sizing.capacity.value(), sizing.reactor_volume.value(), sizing.filter_area.value()},
            .remarks = treatment_remarks(type, EH.value(), B.value(), sizing.capacity.value(),
                                         sizing.bod_total.value())};
}

// Puts the chosen process in the heading, for instance "Dimensionnement station d'épuration
// (Lagoons):", so that a result in the text area tells which ratios it rests on.
std::string treatment_heading(const Inputs& in)
{
    return "Dimensionnement station d'épuration (" + in.choices.at(0) + "):";
}

// Quotes the ratios from the constants, so a changed ratio shows up in the text. Two are quoted as
// inverses: 0.2 kg per m² reads as 1 / 0.2 = 5 m² per kg, and 0.5 m³ per kg as a load of 1 / 0.5 =
// 2 kg per m³. The comparisons around them are typed by hand: "six fois ce volume" comes from 2 /
// 0.35 ≈ 5.7 and has to be reworked if the reactor ratio changes.
Prose treatment_prose()
{
    const TreatmentRatios& sludge = kActivatedSludge;
    const TreatmentRatios& filters = kTricklingFilters;
    const TreatmentRatios& lagoons = kLagoons;
    return {
        .method = "Prédimensionnement d'une station d'épuration",
        .context = "Des ratios fixes par équivalent-habitant (EH) et par kg de DBO₅, selon le procédé, pour une "
                   "première estimation : ce n'est pas un dimensionnement de projet. Un volume ou une surface de 0 "
                   "signifie « sans objet pour ce procédé ».",
        .hypotheses = {
            "ratios fixes par EH et par kg de DBO₅ : une première estimation, pas un dimensionnement de projet",
            "charge de DBO₅ par EH saisie : 60 g par jour pour l'équivalent-habitant de la directive 91/271/CEE",
        },
        .constants = {
            "boues activées : " + written(sludge.flow_per_pe) + " m³/jour par EH ; "
                + written(sludge.reactor_per_kg_bod) + " m³ de réacteur par kg de DBO₅ par jour ; 1 m² de filtre pour "
                + written(sludge.flow_per_filter_m2) + " m³/jour",
            "lits bactériens : " + written(filters.flow_per_pe) + " m³/jour par EH ; "
                + written(1 / filters.bod_per_filter_m2) + " m² de filtre par kg de DBO₅ par jour ("
                + written(filters.bod_per_filter_m2) + " kg de DBO₅ par jour et par m²)",
            "lagunage : " + written(lagoons.flow_per_pe) + " m³/jour par EH ; un volume de "
                + written(lagoons.retention_days) + " jours de capacité",
            "1000 : g → kg",
        },
        .limits = "la capacité hydraulique dépend ici du procédé (" + written(sludge.flow_per_pe) + ", "
                  + written(filters.flow_per_pe) + " ou " + written(lagoons.flow_per_pe)
                  + " m³/jour par EH), alors que le débit d'une station n'en dépend pas : environ 150 L par EH et par "
                    "jour quel que soit le procédé. Boues activées : " + written(sludge.reactor_per_kg_bod)
                  + " m³ de réacteur par kg de DBO₅ et par jour, c'est une charge volumique de "
                  + written(1 / sludge.reactor_per_kg_bod)
                  + " kg de DBO₅ par m³ et par jour, celle d'une forte charge ; une aération prolongée (0.35 kg de "
                    "DBO₅ par m³ et par jour environ) demande à peu près six fois ce volume. La « surface filtres » des "
                    "boues activées ne correspond à aucun ouvrage de ce procédé. Les « Filtres biologiques » sont des "
                    "lits bactériens, qui se dimensionnent par le volume de leur matériau de garnissage (kg de DBO₅ "
                    "par m³ et par jour) et non par une surface seule. « Lagoons » : " + written(lagoons.retention_days)
                  + " jours de séjour, quand un lagunage naturel français, pour " + written(kLagoonMinPopulation)
                  + " à " + written(kLagoonMaxPopulation)
                  + " EH environ, en compte environ 70 (10 à 15 m² par EH). Un volume ou une surface de 0 signifie "
                    "« sans objet pour ce procédé » (pas de réacteur pour les lits bactériens, pas de filtres pour le "
                    "lagunage).",
        .errors = {"quand un champ n'est pas un nombre ; le texte d'erreur remplace alors tout le résultat"},
        .references = {kDirective91, kExtensiveGuide2001, kLagoonSheet2014},
    };
}

// A row of the water balance, whose label doubles as its symbol. All four share one unit, which
// lets balance_formula add and subtract them without conversion.
Row daily_flow(std::string_view name, std::string_view words, std::string_view initial)
{
    return {.name = name,
            .quantity_text = words,
            .symbol = words,
            .quantity = Quantity::DailyFlow,
            .unit = kCubicMetresPerDay,
            .initial = initial};
}

// Net balance of one inflow and three outflows. The initial values give 1000 − (800 + 50 + 20) =
// 130 m³/day; a negative result is a deficit and not an error.
Outcome balance_formula(Worksheet& /*w*/, const Inputs& in)
{
    const auto [I, C, E, F] = in.terms<4>();
    const WaterBalanceTerms balance = water_balance(I, C, E, F);
    // The bars are the four inputs in the order of the chart's series on the page, so each bar
    // gets the name and colour of its own flow. The net balance is a value but has no bar.
    return {.values = {balance.net_balance.value()},
            .remarks = balance_remarks(I.value(), balance.outflows.value(), balance.net_balance.value()),
            .bars = {I.value(), C.value(), E.value(), F.value()}};
}

Prose balance_prose()
{
    return {
        .method = "Bilan hydrique",
        .context = "Les apports moins la somme des sorties (consommation, évaporation, fuites) : négatif quand les "
                   "sorties dépassent les apports. Le graphique montre une barre par valeur saisie, Apports, "
                   "Consommation, Evaporation et Fuites ; le bilan n'y figure pas.",
        .hypotheses = {
            "débits journaliers moyens, en régime permanent : ni stockage ni variation dans la journée",
        },
        .limits = "le bilan est arrondi à l'affichage seulement, à une décimale ; négatif, c'est un déficit : les "
                  "sorties dépassent les apports.",
        .errors = {"quand un champ n'est pas un nombre ; le graphique garde alors son tracé précédent"},
    };
}

} // namespace

// The static is built on the first call and the same object is returned from then on, so the
// reference stays valid until the program ends. The flow row has to stay first and the
// concentrations have to follow in the order of kPollutants, because pollutant_formula reads them
// by position.
const PageDefinition& pollutant_page()
{
    static const PageDefinition page{
        .title = "Charge Polluante",
        .group = "Calcul de Charge Polluante",
        .button = "Calculer Charges Polluantes",
        .tooltip = "Charges polluantes journalières (DBO, DCO, MES, azote, phosphore) d'un débit, en kg/jour",
        .result_name = "pollutant_result",
        .widget = ResultWidget::TextArea,
        .rows = {
            {.name = "flow_rate_input",
             .quantity_text = "Débit",
             .symbol = "Q",
             .quantity = Quantity::WastewaterFlow,
             .unit = kCubicMetresPerDay,
             .initial = "100"},
            concentration("bod_input", "DBO", "cDBO", "200"),
            concentration("cod_input", "DCO", "cDCO", "400"),
            concentration("tss_input", "MES", "cMES", "150"),
            concentration("nitrogen_input", "Azote", "cN", "30", "azote sous la forme mesurée, NTK ou NGL,"),
            concentration("phosphorus_input", "Phosphore", "cP", "5"),
        },
        .results = {load(kPollutants[0]), load(kPollutants[1]), load(kPollutants[2]), load(kPollutants[3]),
                    load(kPollutants[4])},
        .heading = pollutant_heading,
        .formula = pollutant_formula,
        .prose = pollutant_prose,
    };
    return page;
}

// The combo items are more than labels: treatment_formula hands the chosen text to the sizing,
// which recognises it by its exact spelling, accents included. The results show whole numbers,
// with 0 where the process has no reactor or no filters.
const PageDefinition& treatment_page()
{
    static const PageDefinition page{
        .title = "Stations d'Épuration",
        .group = "Dimensionnement Station d'Épuration",
        .button = "Dimensionner Station",
        .tooltip = "Prédimensionne une station d'épuration par ratios : capacité en m³/jour, volume de réacteur en "
                   "m³, surface de filtres en m²",
        .result_name = "treatment_result",
        .widget = ResultWidget::TextArea,
        .rows = {
            {.name = "pop_equiv_input",
             .quantity_text = "Équivalents-habitants",
             .symbol = "EH",
             .quantity = Quantity::PopulationEquivalent,
             .initial = "10000",
             .phrase = "nombre d'équivalents-habitants"},
            {.name = "bod_load_input",
             .quantity_text = "Charge DBO",
             .symbol = "B",
             .quantity = Quantity::SpecificBodLoad,
             .unit = kGramPerPersonDay,
             .initial = "60",
             .phrase = "charge de DBO₅",
             .note = "60 g pour l'équivalent-habitant de la directive 91/271/CEE",
             .feminine = true},
            {.name = "treatment_type_combo",
             .quantity_text = "Type de traitement",
             .note = "Boues activées, Filtres biologiques (les lits bactériens) ou Lagoons (lagunage)",
             .items = {"Boues activées", "Filtres biologiques", "Lagoons"}},
        },
        .results = {{.name = "Capacité",
                     .symbol = "capacité",
                     .quantity = Quantity::WastewaterFlow,
                     .unit = kCubicMetresPerDay,
                     .decimals = 0},
                    {.name = "Volume réacteur",
                     .symbol = "volume réacteur",
                     .quantity = Quantity::Volume,
                     .unit = kCubicMetre,
                     .decimals = 0},
                    {.name = "Surface filtres",
                     .symbol = "surface filtres",
                     .quantity = Quantity::FilterArea,
                     .unit = kSquareMetre,
                     .decimals = 0}},
        .heading = treatment_heading,
        .formula = treatment_formula,
        .prose = treatment_prose,
    };
    return page;
}

// The four rows, the four chart series and the bars of balance_formula share one order, and a flow
// added to one has to be added to the others and to the sum of outflows.
const PageDefinition& balance_page()
{
    static const PageDefinition page{
        .title = "Bilan Hydrique",
        .group = "Bilan Hydrique",
        .button = "Calculer Bilan",
        .tooltip = "Bilan hydrique net, apports moins sorties, en m³/jour, avec le graphique des apports et des sorties",
        .result_name = "balance_result",
        .rows = {
            daily_flow("inflow_input", "Apports", "1000"),
            daily_flow("consumption_input", "Consommation", "800"),
            daily_flow("evaporation_input", "Evaporation", "50"),
            daily_flow("leakage_input", "Fuites", "20"),
        },
        .results = {{.name = "Bilan hydrique",
                     .symbol = "bilan",
                     .quantity = Quantity::DailyFlow,
                     .unit = kCubicMetresPerDay,
                     .decimals = 1}},
        .chart = Chart{.name = "balance_canvas",
                       .title = "Bilan Hydrique",
                       .y_quantity = "Volume",
                       .y_unit = kCubicMetresPerDay,
                       .bars = true,
                       .series = {{.name = "Apports", .colour = {.red = 0, .green = 0, .blue = 255}},
                                  {.name = "Consommation", .colour = {.red = 255, .green = 0, .blue = 0}},
                                  {.name = "Evaporation", .colour = {.red = 0, .green = 128, .blue = 0}},
                                  {.name = "Fuites", .colour = {.red = 255, .green = 165, .blue = 0}}}},
        .formula = balance_formula,
        .prose = balance_prose,
    };
    return page;
}

} // namespace velmora::calc
