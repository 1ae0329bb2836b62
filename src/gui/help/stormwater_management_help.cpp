#include "gui/help/stormwater_management_help.h"

#include "calculations/remarks.h"
#include "calculations/stormwater_calculations.h"
#include "numbers/number_format.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

Explanation rainfall_help()
{
    // What the page's own formulas give, as it shows them: the rational
    // branch at one hour, and the growth of the Montana one from 10 to 100 years.
    const QString rational_hour = format_fixed(calc::rainfall_intensity(60, 10, "rational"), 1);
    const QString montana_growth =
        format_fixed(calc::rainfall_intensity(60, 100, "montana") / calc::rainfall_intensity(60, 10, "montana"), 2);
    const QString half = QString::fromUtf8(calc::kOneHalf.text);
    return {
        .tooltip = u"Intensité moyenne maximale de pluie sur une durée donnée (formule de type Talbot ou de Montana), en mm/h"_s,
        .method = u"Intensité de pluie : formule de type Talbot (« Méthode Rationnelle ») ou de Montana"_s,
        .context = u"Une relation intensité-durée-fréquence (IDF) donne l'intensité moyenne maximale i d'une pluie sur une durée t, pour une période de retour T. Les coefficients de cette page sont fixes : ils ne viennent pas des statistiques d'un poste pluviographique."_s,
        .formula = {
            u"« Méthode Rationnelle » : i = a / (t + b), formule de type Talbot ; elle ne contient pas T : la période de retour est lue mais n'intervient pas"_s,
            u"« Montana » : i = %1·T^(%2) / t^(%2), soit i = a·t^(−b) avec a = %1·T^(%2) et b = %2"_s
                .arg(help_number(calc::kMontanaFactor), half),
            u"résultat en mm/h, à une décimale"_s,
        },
        .symbols = {
            u"t : « Durée (min): », durée de la pluie en min"_s,
            u"T : « Période de retour (ans): », en ans"_s,
            u"« Méthode: » : Méthode Rationnelle ou Montana"_s,
        },
        .constants = {
            u"formule de type Talbot : a = %1 mm·min/h et b = %2 min, les mêmes pour toute période de retour"_s
                .arg(help_number(calc::kRationalNumerator.value), help_number(calc::kRationalOffset.value)),
            u"formule de Montana : facteur %1, exposant %2 de T et de t"_s
                .arg(help_number(calc::kMontanaFactor), half),
        },
        .limits = u"avec « Méthode Rationnelle », des intensités d'un autre ordre que celles d'une pluie de projet : %1 mm/h pour 60 min, quand les pluies de projet françaises donnent 30 à 60 mm/h sur une heure ; une illustration, pas une valeur de dimensionnement. Avec « Montana », l'intensité croît comme √T (%2 fois plus de 10 à 100 ans), quand les coefficients de Montana de Météo-France donnent un rapport de 1.6 à 2 entre 100 et 10 ans ; une formule de Montana s'ajuste sur une plage de durées, de %3 min à %4 h environ, et sous %3 min elle croît sans limite quand la durée tend vers zéro. Pour un projet, prendre les coefficients de Montana du poste de Météo-France le plus proche."_s
            .arg(rational_hour, montana_growth, help_number(calc::kMontanaMinDuration),
                 help_number(calc::kMontanaMaxDuration / 60)),
        .errors = {
            u"quand un champ n'est pas un nombre (les deux champs sont lus quelle que soit la méthode)"_s,
            u"avec « Méthode Rationnelle », quand t = −%1 min (t + b nul : division par zéro)"_s
                .arg(help_number(calc::kRationalOffset.value)),
            u"avec « Montana », quand t est nul (division par zéro)"_s,
            u"avec « Montana », quand t ou T est négatif (racine carrée d'un nombre négatif)"_s,
        },
    };
}

Explanation retention_help()
{
    return {
        .tooltip = u"Volume ruisselé par le bassin versant pour une hauteur de pluie, en m³"_s,
        .method = u"Volume de rétention : volume ruisselé"_s,
        .context = u"Le volume ruisselé V = A·C·h : tout le volume que la hauteur de pluie h fait ruisseler du bassin versant de surface A. C y joue le rôle du coefficient de ruissellement volumétrique, la part de la pluie qui ruisselle."_s,
        .formula = {
            u"h = Hauteur de pluie / 1000 (mm → m)"_s,
            u"V = A·C·h, en m³, à une décimale"_s,
        },
        .symbols = {
            u"A : « Surface du bassin versant (m²): », en m²"_s,
            u"C : « Coefficient de ruissellement: », coefficient de ruissellement volumétrique, sans unité, entre 0 et 1"_s,
            u"h : « Hauteur de pluie (mm): », en mm, divisée par 1000 (m)"_s,
        },
        .constants = {
            u"1000 : mm → m"_s,
        },
        .limits = u"le volume ruisselé entier, sans débit de fuite déduit ni rendement de rétention appliqué : le volume utile d'un bassin qui se vide pendant la pluie est plus petit (méthode des pluies, méthode des volumes)."_s,
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
        },
    };
}

Explanation peak_flow_help()
{
    return {
        .tooltip = u"Débit de pointe d'un bassin versant par la méthode rationnelle, en m³/s"_s,
        .method = u"Débit de pointe : méthode rationnelle"_s,
        .context = u"Le débit maximal Q = C·i·A qu'une pluie d'intensité i fait ruisseler d'un bassin versant de surface A, dont C est le coefficient de ruissellement, voisin en milieu urbain de son taux d'imperméabilisation."_s,
        .formula = {
            u"i = Intensité / 1000 / 3600 (mm/h → m/s)"_s,
            u"Q = C·i·A, en m³/s, à deux décimales"_s,
        },
        .symbols = {
            u"A : « Surface imperméable (m²): », surface du bassin versant en m² ; si seule la surface imperméable est saisie, prendre C ≈ 0.9 à 1"_s,
            u"C : « Coefficient de ruissellement: », sans unité, l'imperméabilisation du bassin versant entier"_s,
            u"i : « Intensité de pluie (mm/h): », en mm/h, divisée par 1000 puis par 3600 (m/s)"_s,
        },
        .constants = {
            u"1000 : mm → m"_s,
            u"3600 : h → s"_s,
        },
        .limits = u"A est la surface du bassin versant et C son imperméabilisation. Avec la seule surface imperméable saisie, comme le dit le libellé, C vaut 0.9 à 1 : la saisir avec C = 0.6 compterait l'imperméabilisation deux fois et donnerait 40 % de débit en moins. L'intensité à saisir est celle d'une pluie de durée égale au temps de concentration du bassin versant ; la méthode vaut pour de petits bassins versants homogènes (l'IT 77 limite sa méthode de calcul des débits pluviaux urbains à %1 ha)."_s
                      .arg(help_number(calc::kMaxUrbanCatchment / 1e4)),
        .errors = {
            u"quand un champ n'est pas un nombre"_s,
        },
    };
}

Explanation idf_help()
{
    return {
        .tooltip = u"Trace deux courbes intensité-durée-fréquence illustratives, pour 10 et 100 ans, en mm/h"_s,
        .method = u"Courbes intensité-durée-fréquence (IDF)"_s,
        .context = u"Deux séries fixes, illustratives : elles ne viennent pas des statistiques d'un poste, et ne sont tracées avec aucune des deux formules de la page « Intensité de Pluie ». L'intensité baisse quand la durée augmente et croît avec la période de retour."_s,
        .formula = {
            u"aucun calcul : deux séries fixes tracées point par point, durée en min, intensité en mm/h"_s,
            u"T = 10 ans : 150, 120, 100, 80, 60 et 40 mm/h"_s,
            u"T = 100 ans : 200, 160, 130, 100, 75 et 50 mm/h"_s,
        },
        .constants = {
            u"durées : 5, 10, 15, 30, 60 et 120 min"_s,
        },
    };
}

} // namespace velmora::gui
