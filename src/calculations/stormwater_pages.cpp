/*
 * Describes four stormwater pages (rainfall intensity, runoff volume, peak flow and two fixed
 * curves) as data plus two callbacks each. A page's rows say what is typed; its formula callback
 * takes those inputs as terms, in row order, calls the shared calculation and returns the values
 * with remarks and, on some pages, checks; its prose callback supplies the explanatory text. The
 * accessors at the end tie these together in a static object built on the first call. Rows and
 * formulas are matched by position, so both have to change together.
 */
#include "stormwater_pages.h"

#include "remarks.h"
#include "stormwater_calculations.h"
#include "written_numbers.h"

#include <array>

namespace velmora::calc {

namespace {

// Serves both as the list item shown on the rainfall page and as the text its formula compares
// with, so renaming it here keeps the two in step.
constexpr std::string_view kRational = "Méthode Rationnelle";

// A template for the two pages that ask for C. The name is left empty because each page gives its
// own through with(), along with its initial value.
const Row kRunoffCoefficient{
    .name = {},
    .quantity_text = "Coefficient de ruissellement",
    .symbol = "C",
    .quantity = Quantity::RunoffCoefficient,
    .initial = "0.8",
};

// Takes the row by value, so the shared template is left unchanged. All four texts are
// overwritten, even by an empty one; the label, symbol and quantity come from the template as they
// are.
Row with(Row row, std::string_view name, std::string_view initial, std::string_view phrase,
         std::string_view note)
{
    row.name = name;
    row.initial = initial;
    row.phrase = phrase;
    row.note = note;
    return row;
}

Outcome rainfall_formula(Worksheet& /*w*/, const Inputs& in)
{
    // Both numbers are read before the method is looked at.
    const auto [t, T] = in.terms<2>();
    // The method is the page's one list, hence choice 0. Any text other than the rational label is
    // treated as Montana, so a third item in the list would need its own case here.
    const bool rational = in.choices.at(0) == kRational;
    // Turns the French label into the key that rainfall_intensity() compares exactly; an unknown
    // key would give 0 there instead of an error. With the page's initial inputs, 60 min, 100
    // years and the rational method, i is 1.6 mm/h.
    const Term i = rainfall_intensity(t, T, rational ? "rational" : "montana");
    // The single value answers to the single entry in the page's results. Remarks and checks
    // receive the method as well as both numbers, since the two formulas have different limits.
    return {.values = {i.value()},
            .remarks = rainfall_remarks(rational, t.value(), T.value()),
            .checks = rainfall_checks(rational, t.value(), T.value())};
}

// Part of this text is computed from the constants and formulas, so those figures follow a change
// of coefficient. The list of errors is written by hand and mirrors the denominators and square
// roots in rainfall_intensity(): with b = 15, t = −15 makes t + b zero. A change to the formulas
// has to be carried over to that list.
Prose rainfall_prose()
{
    // What the page's own formulas give, as it shows them: the rational
    // branch at one hour, and the growth of the Montana one from 10 to 100 years.
    const std::string rational_hour = fixed(rainfall_intensity(60, 10, "rational"), 1);
    // The duration cancels out in this quotient, which leaves √(100 / 10), about 3.16. The 60 min
    // used on both sides could be any positive duration.
    const std::string montana_growth =
        fixed(rainfall_intensity(60, 100, "montana") / rainfall_intensity(60, 10, "montana"), 2);
    // The exponent's written form comes from the constant the formula itself uses, so the prose
    // and the computation cannot disagree on it.
    const std::string half = kOneHalf.text;
    // Adjacent literals are joined before any + applies, so each + needs a std::string on one
    // side: that is what written() and the strings prepared above provide. The longest Montana
    // duration is held in minutes, hence the division by 60 where the text speaks of hours.
    return {
        .method = "Intensité de pluie : formule de type Talbot (« Méthode Rationnelle ») ou de Montana",
        .context = "Une relation intensité-durée-fréquence (IDF) donne l'intensité moyenne maximale i d'une pluie sur "
                   "une durée t, pour une période de retour T. Les coefficients de cette page sont fixes : ils ne "
                   "viennent pas des statistiques d'un poste pluviographique. « Méthode Rationnelle » est une formule "
                   "de type Talbot, qui ne contient pas T : la période de retour est lue mais n'intervient pas. "
                   "« Montana » est une formule i = a·t^(−b), avec a = " + written(kMontanaFactor) + "·T^(" + half
                   + ") et b = " + half + ".",
        .hypotheses = {
            "coefficients fixes du programme, d'aucun poste : le poste pluviométrique de Météo-France et ses "
                "coefficients de Montana sont à indiquer pour un projet",
            "période de retour T à justifier : le niveau de protection retenu",
        },
        .constants = {
            "formule de type Talbot : a = " + written(kRationalNumerator.value) + " mm·min/h et b = "
                + written(kRationalOffset.value) + " min, les mêmes pour toute période de retour",
            "formule de Montana : facteur " + written(kMontanaFactor) + ", exposant " + half + " de T et de t",
        },
        .limits = "avec « Méthode Rationnelle », des intensités d'un autre ordre que celles d'une pluie de projet : "
                  + rational_hour + " mm/h pour 60 min, quand les pluies de projet françaises donnent 30 à 60 mm/h "
                  "sur une heure ; une illustration, pas une valeur de dimensionnement. Avec « Montana », l'intensité "
                  "croît comme √T (" + montana_growth + " fois plus de 10 à 100 ans), quand les coefficients de "
                  "Montana de Météo-France donnent un rapport de 1.6 à 2 entre 100 et 10 ans ; une formule de "
                  "Montana s'ajuste sur une plage de durées, de " + written(kMontanaMinDuration) + " min à "
                  + written(kMontanaMaxDuration / 60) + " h environ, et sous " + written(kMontanaMinDuration)
                  + " min elle croît sans limite quand la durée tend vers zéro. Pour un projet, prendre les "
                  "coefficients de Montana du poste de Météo-France le plus proche.",
        .errors = {
            "quand un champ n'est pas un nombre (les deux champs sont lus quelle que soit la méthode)",
            "avec « Méthode Rationnelle », quand t = −" + written(kRationalOffset.value)
                + " min (t + b nul : division par zéro)",
            "avec « Montana », quand t est nul (division par zéro)",
            "avec « Montana », quand t ou T est négatif (racine carrée d'un nombre négatif)",
        },
        .references = {kWikhydroMontana, kAstee2017},
    };
}

// h arrives in metres, since the page's row divides the typed millimetres by 1000. With the
// initial inputs, 50 mm becomes 0.05 m and V = 10000 · 0.8 · 0.05 = 400 m³.
Outcome retention_formula(Worksheet& /*w*/, const Inputs& in)
{
    // The names are bound by position to the page's numeric rows: area, coefficient, depth.
    // Reordering the rows would leave the product equal but would hand another quantity to the
    // remarks as C.
    const auto [A, C, h] = in.terms<3>();
    // The full runoff volume: no retention efficiency on this page.
    const Term V = runoff_volume(A, C, h);
    // Just the coefficient is passed on to the remarks, and this page returns no checks.
    return {.values = {V.value()}, .remarks = retention_remarks(C.value())};
}

// The constant 1000 quoted here is the divisor in the depth row of retention_page(), not a number
// in the formula, so a change of unit there has to be repeated in this text.
Prose retention_prose()
{
    return {
        .method = "Volume de rétention : volume ruisselé",
        .context = "Le volume ruisselé V = A·C·h : tout le volume que la hauteur de pluie h fait ruisseler du bassin "
                   "versant de surface A. C y joue le rôle du coefficient de ruissellement volumétrique, la part de "
                   "la pluie qui ruisselle.",
        .hypotheses = {
            "volume ruisselé entier, sans débit de fuite ni rendement de rétention",
            "coefficient de ruissellement C uniforme sur le bassin versant",
            "hauteur de pluie h à justifier : poste pluviométrique, durée et période de retour de la pluie retenue",
        },
        .constants = {"1000 : mm → m"},
        .limits = "le volume ruisselé entier, sans débit de fuite déduit ni rendement de rétention appliqué : le "
                  "volume utile d'un bassin qui se vide pendant la pluie est plus petit (méthode des pluies, méthode "
                  "des volumes).",
        .errors = {"quand un champ n'est pas un nombre"},
        .references = {kIt77, kAstee2017, kFascicule70},
    };
}

// The intensity arrives in m/s after the page's division by 1000 and by 3600. With the initial
// inputs, 120 mm/h becomes about 3.33e-5 m/s, and Q = 0.6 · 3.33e-5 · 5000 = 0.1 m³/s.
Outcome peak_flow_formula(Worksheet& /*w*/, const Inputs& in)
{
    // Bound in row order, area first, although the product is written C · i · A.
    const auto [A, C, i] = in.terms<3>();
    const Term Q = peak_flow_rational(A, C, i);
    // The remarks look at the coefficient and the area, the checks at the area alone; the
    // intensity is judged by neither.
    return {.values = {Q.value()},
            .remarks = peak_flow_remarks(C.value(), A.value()),
            .checks = peak_flow_checks(A.value())};
}

// The 40 % in the limits compares C = 0.6 with C = 1 on the same impervious area: 0.6·i·A is 40 %
// less than 1·i·A. The catchment limit is stored in m² and divided by 1e4 to be shown in hectares,
// so it follows the constant. The two conversion factors repeat the divisors of the intensity row
// in peak_flow_page().
Prose peak_flow_prose()
{
    return {
        .method = "Débit de pointe : méthode rationnelle",
        .context = "Le débit maximal Q = C·i·A qu'une pluie d'intensité i fait ruisseler d'un bassin versant de "
                   "surface A, dont C est le coefficient de ruissellement, voisin en milieu urbain de son taux "
                   "d'imperméabilisation.",
        .hypotheses = {
            "méthode rationnelle : bassin versant petit et homogène, C et i uniformes, pluie de durée égale au "
                "temps de concentration",
            "A est la surface du bassin versant entier et C son coefficient de ruissellement",
            "intensité i à justifier : poste pluviométrique, durée et période de retour de la pluie retenue",
        },
        .constants = {"1000 : mm → m", "3600 : h → s"},
        .limits = "A est la surface du bassin versant et C son imperméabilisation. Avec la seule surface imperméable "
                  "saisie, comme le dit le libellé, C vaut 0.9 à 1 : la saisir avec C = 0.6 compterait "
                  "l'imperméabilisation deux fois et donnerait 40 % de débit en moins. L'intensité à saisir est "
                  "celle d'une pluie de durée égale au temps de concentration du bassin versant ; la méthode vaut "
                  "pour de petits bassins versants homogènes (l'IT 77 limite sa méthode de calcul des débits "
                  "pluviaux urbains à " + written(kMaxUrbanCatchment / 1e4) + " ha).",
        .errors = {"quand un champ n'est pas un nombre"},
        .references = {kIt77, kAstee2017},
    };
}

// The two fixed, illustrative curves: no station's statistics.
constexpr std::array<double, 6> kIdfDurations{5, 10, 15, 30, 60, 120};
// Intensities in mm/h, each paired by index with the duration at the same place in kIdfDurations:
// the fifth entry, 60 mm/h, belongs to 60 min. The three arrays must keep the same length and
// order. An array given fewer numbers than its size still compiles and is filled up with zeros,
// which would be drawn as points on the axis.
constexpr std::array<double, 6> kIdfTenYears{150, 120, 100, 80, 60, 40};
// Above the ten-year series at each duration, for example 75 against 60 mm/h at 60 min, as the
// prose says that intensity grows with the return period. Values changed here should keep that
// order, or the curves would cross.
constexpr std::array<double, 6> kIdfHundredYears{200, 160, 130, 100, 75, 50};

// Ignores both arguments, as the page has no rows and the curves are constants. No values are
// returned, which agrees with a page that declares no results and no result widget.
Outcome idf_formula(Worksheet& /*w*/, const Inputs& /*in*/)
{
    // Builds one line by pairing the shared durations with the intensities it is given, so both
    // curves have the same x values.
    const auto points = [](const std::array<double, 6>& intensities) {
        std::vector<Point> line;
        line.reserve(kIdfDurations.size());
        for (std::size_t i = 0; i < kIdfDurations.size(); ++i)
            line.push_back({.x = kIdfDurations[i], .y = intensities[i]});
        return line;
    };
    // The order of the lines has to match the chart's series in idf_page(), ten years and then a
    // hundred: swapped, each curve would take the other's name and colour.
    return {.remarks = idf_remarks(), .lines = {points(kIdfTenYears), points(kIdfHundredYears)}};
}

// Constants, limits and errors are left at their defaults: the curves come from no formula, and
// there is no input that could be refused.
Prose idf_prose()
{
    return {
        .method = "Courbes intensité-durée-fréquence (IDF)",
        .context = "Deux séries fixes, illustratives : elles ne viennent pas des statistiques d'un poste, et ne sont "
                   "tracées avec aucune des deux formules de la page « Intensité de Pluie ». L'intensité baisse quand "
                   "la durée augmente et croît avec la période de retour. Aucun calcul : les deux séries sont tracées "
                   "point par point.",
        .hypotheses = {
            "deux courbes fixes et illustratives, d'aucun poste : pas des données de projet",
        },
        .references = {kAstee2017},
    };
}

} // namespace

// The page is built on the first call and the same object is returned afterwards, so callers may
// keep the reference until the program ends. Since C++11 the language guarantees that a local
// static is initialised once, even when several threads make the first call together.
const PageDefinition& rainfall_page()
{
    // The two numeric rows come in the order that rainfall_formula() unpacks, t and then T. The
    // method row has items and no unit or initial text; its first item, the rational formula, is
    // also the one a series falls back on when it has no choice for the list.
    static const PageDefinition page{
        .title = "Intensité de Pluie",
        .group = "Paramètres d'Intensité de Pluie",
        .button = "Calculer Intensité",
        .tooltip = "Intensité moyenne maximale de pluie sur une durée donnée (formule de type Talbot ou de Montana), "
                   "en mm/h",
        .result_name = "rainfall_result",
        .rows = {
            {.name = "duration_input",
             .quantity_text = "Durée",
             .symbol = "t",
             .quantity = Quantity::Duration,
             .unit = kMinute,
             .initial = "60",
             .phrase = "durée de la pluie",
             .feminine = true},
            {.name = "return_period_input",
             .quantity_text = "Période de retour",
             .symbol = "T",
             .quantity = Quantity::ReturnPeriod,
             .unit = kYear,
             .initial = "100",
             .feminine = true},
            {.name = "method_combo", .quantity_text = "Méthode", .items = {kRational, "Montana"}},
        },
        .results = {{.name = "Intensité de pluie",
                     .symbol = "i",
                     .quantity = Quantity::RainIntensity,
                     .unit = kMillimetrePerHour,
                     .decimals = 1}},
        .formula = rainfall_formula,
        .prose = rainfall_prose,
    };
    return page;
}

const PageDefinition& retention_page()
{
    // The depth row carries both units: millimetres for what is typed and metres for what the
    // formula receives. The result's name speaks of retention, while its value is the whole runoff
    // volume.
    static const PageDefinition page{
        .title = "Bassins de Rétention",
        .group = "Dimensionnement de Bassins",
        .button = "Calculer Volume",
        .tooltip = "Volume ruisselé par le bassin versant pour une hauteur de pluie, en m³",
        .result_name = "retention_result",
        .rows = {
            {.name = "basin_area_input",
             .quantity_text = "Surface du bassin versant",
             .symbol = "A",
             .quantity = Quantity::Area,
             .unit = kSquareMetre,
             .initial = "10000",
             .feminine = true},
            with(kRunoffCoefficient, "runoff_coeff_input", "0.8", "coefficient de ruissellement volumétrique",
                 "entre 0 et 1"),
            {.name = "rainfall_depth_input",
             .quantity_text = "Hauteur de pluie",
             .symbol = "h",
             .quantity = Quantity::RainDepth,
             .unit = kMillimetre,
             .initial = "50",
             .conversion = {.divisors = {1000}, .unit = kMetre},
             .feminine = true},
        },
        .results = {{.name = "Volume de rétention",
                     .symbol = "V",
                     .quantity = Quantity::Volume,
                     .unit = kCubicMetre,
                     .decimals = 1}},
        .formula = retention_formula,
        .prose = retention_prose,
    };
    return page;
}

const PageDefinition& peak_flow_page()
{
    // The coefficient row passes an empty phrase to with(), unlike the retention page, and starts
    // at 0.6 instead of 0.8. The two divisors of the intensity row apply one after the other,
    // millimetres to metres and then hours to seconds, so that the product with an area in m²
    // comes out in m³/s.
    static const PageDefinition page{
        .title = "Débits de Pointe",
        .group = "Calcul de Débit de Pointe",
        .button = "Calculer Débit de Pointe",
        .tooltip = "Débit de pointe d'un bassin versant par la méthode rationnelle, en m³/s",
        .result_name = "peak_result",
        .rows = {
            {.name = "peak_area_input",
             .quantity_text = "Surface imperméable",
             .symbol = "A",
             .quantity = Quantity::Area,
             .unit = kSquareMetre,
             .initial = "5000",
             .phrase = "surface du bassin versant",
             .note = "si seule la surface imperméable est saisie, prendre C ≈ 0.9 à 1",
             .feminine = true},
            with(kRunoffCoefficient, "peak_coeff_input", "0.6", {}, "l'imperméabilisation du bassin versant entier"),
            {.name = "peak_intensity_input",
             .quantity_text = "Intensité de pluie",
             .symbol = "i",
             .quantity = Quantity::RainIntensity,
             .unit = kMillimetrePerHour,
             .initial = "120",
             .conversion = {.divisors = {1000, 3600}, .unit = kRainMetrePerSecond},
             .feminine = true},
        },
        .results = {{.name = "Débit de pointe",
                     .symbol = "Q",
                     .quantity = Quantity::Flow,
                     .unit = kCubicMetresPerSecond,
                     .decimals = 2}},
        .formula = peak_flow_formula,
        .prose = peak_flow_prose,
    };
    return page;
}

const PageDefinition& idf_page()
{
    // With no rows and no results declared, the chart is the page's whole output. Its axis units,
    // minutes and mm/h, describe the fixed arrays directly, as no conversion is applied to them.
    // The two series entries give a name and a colour to the lines of idf_formula(), first to
    // first and second to second, so a third curve would need an entry here and a line there.
    static const PageDefinition page{
        .title = "Courbes IDF",
        .group = {},
        .button = "Générer Courbe IDF",
        .tooltip = "Trace deux courbes intensité-durée-fréquence illustratives, pour 10 et 100 ans, en mm/h",
        .widget = ResultWidget::None,
        .chart = Chart{.name = "idf_canvas",
                       .title = "Courbes Intensité-Durée-Fréquence",
                       .x_quantity = "Durée",
                       .x_unit = kMinute,
                       .y_quantity = "Intensité",
                       .y_unit = kMillimetrePerHour,
                       .legend = true,
                       .grid = true,
                       .series = {{.name = "T=10 ans", .colour = {.red = 0, .green = 0, .blue = 255}},
                                  {.name = "T=100 ans", .colour = {.red = 255, .green = 0, .blue = 0}}}},
        .formula = idf_formula,
        .prose = idf_prose,
    };
    return page;
}

} // namespace velmora::calc
