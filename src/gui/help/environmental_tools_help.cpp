#include "gui/help/environmental_tools_help.h"

#include "calculations/environmental_calculations.h"
#include "calculations/remarks.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

Explanation pollutant_help()
{
    return {
        .tooltip = u"Charges polluantes journalières (DBO, DCO, MES, azote, phosphore) d'un débit, en kg/jour"_s,
        .method = u"Charges polluantes journalières"_s,
        .context = u"Un débit en m³/jour fois une concentration en mg/L, c'est-à-dire en g/m³, donne des g/jour ; divisés par 1000, des kg/jour. Le résultat nomme les polluants en anglais : BOD (DBO), COD (DCO), TSS (MES), Nitrogen (azote), Phosphorus (phosphore)."_s,
        .formula = {
            u"charge = Q·c / 1000 pour chaque polluant, dans l'ordre BOD, COD, TSS, Nitrogen, Phosphorus, en kg/jour, à une décimale"_s,
        },
        .symbols = {
            u"Q : « Débit (m³/jour): », en m³/jour"_s,
            u"c (BOD) : « DBO (mg/L): », en mg/L"_s,
            u"c (COD) : « DCO (mg/L): », en mg/L"_s,
            u"c (TSS) : « MES (mg/L): », en mg/L"_s,
            u"c (Nitrogen) : « Azote (mg/L): », azote sous la forme mesurée, NTK ou NGL, en mg/L"_s,
            u"c (Phosphorus) : « Phosphore (mg/L): », en mg/L"_s,
        },
        .constants = {
            u"1000 : g → kg"_s,
        },
        .limits = u"des charges par jour, pour le débit et les concentrations moyennes saisis ; la page ne les rapporte pas à l'équivalent-habitant (60 g de DBO₅ par jour, directive 91/271/CEE). La charge d'azote est celle de la forme saisie : azote Kjeldahl (NTK : organique et ammoniacal) ou azote global (NGL : NTK plus nitrites et nitrates)."_s,
        .errors = {
            u"quand un champ n'est pas un nombre ; le texte d'erreur remplace alors tout le résultat"_s,
        },
    };
}

Explanation treatment_help()
{
    const calc::TreatmentRatios& sludge = calc::kActivatedSludge;
    const calc::TreatmentRatios& filters = calc::kTricklingFilters;
    const calc::TreatmentRatios& lagoons = calc::kLagoons;
    return {
        .tooltip = u"Prédimensionne une station d'épuration par ratios : capacité en m³/jour, volume de réacteur en m³, surface de filtres en m²"_s,
        .method = u"Prédimensionnement d'une station d'épuration"_s,
        .context = u"Des ratios fixes par équivalent-habitant (EH) et par kg de DBO₅, selon le procédé, pour une première estimation : ce n'est pas un dimensionnement de projet."_s,
        .formula = {
            u"DBO totale = EH·B / 1000, en kg de DBO₅ par jour"_s,
            u"« Boues activées » : capacité = EH·%1 ; volume réacteur = DBO totale·%2 ; surface filtres = capacité / %3"_s
                .arg(help_number(sludge.flow_per_pe), help_number(sludge.reactor_per_kg_bod),
                     help_number(sludge.flow_per_filter_m2)),
            u"« Filtres biologiques » : capacité = EH·%1 ; volume réacteur = 0, sans objet pour ce procédé ; surface filtres = DBO totale / %2"_s
                .arg(help_number(filters.flow_per_pe), help_number(filters.bod_per_filter_m2)),
            u"« Lagoons » : capacité = EH·%1 ; volume réacteur = capacité·%2 ; surface filtres = 0, sans objet pour ce procédé"_s
                .arg(help_number(lagoons.flow_per_pe), help_number(lagoons.retention_days)),
            u"résultats sans décimale : capacité en m³/jour, volume en m³, surface en m²"_s,
        },
        .symbols = {
            u"EH : « Équivalents-habitants: », nombre d'équivalents-habitants"_s,
            u"B : « Charge DBO (g/EH/jour): », DBO₅ par équivalent-habitant et par jour, en g (60 g pour l'équivalent-habitant de la directive 91/271/CEE)"_s,
            u"« Type de traitement: » : Boues activées, Filtres biologiques (les lits bactériens) ou Lagoons (lagunage)"_s,
        },
        .constants = {
            u"boues activées : %1 m³/jour par EH ; %2 m³ de réacteur par kg de DBO₅ par jour ; 1 m² de filtre pour %3 m³/jour"_s
                .arg(help_number(sludge.flow_per_pe), help_number(sludge.reactor_per_kg_bod),
                     help_number(sludge.flow_per_filter_m2)),
            u"lits bactériens : %1 m³/jour par EH ; %2 m² de filtre par kg de DBO₅ par jour (%3 kg de DBO₅ par jour et par m²)"_s
                .arg(help_number(filters.flow_per_pe), help_number(1 / filters.bod_per_filter_m2),
                     help_number(filters.bod_per_filter_m2)),
            u"lagunage : %1 m³/jour par EH ; un volume de %2 jours de capacité"_s
                .arg(help_number(lagoons.flow_per_pe), help_number(lagoons.retention_days)),
            u"1000 : g → kg"_s,
        },
        .limits = u"la capacité hydraulique dépend ici du procédé (%1, %2 ou %3 m³/jour par EH), alors que le débit d'une station n'en dépend pas : environ 150 L par EH et par jour quel que soit le procédé. Boues activées : %4 m³ de réacteur par kg de DBO₅ et par jour, c'est une charge volumique de %5 kg de DBO₅ par m³ et par jour, celle d'une forte charge ; une aération prolongée (0.35 kg de DBO₅ par m³ et par jour environ) demande à peu près six fois ce volume. La « surface filtres » des boues activées ne correspond à aucun ouvrage de ce procédé. Les « Filtres biologiques » sont des lits bactériens, qui se dimensionnent par le volume de leur matériau de garnissage (kg de DBO₅ par m³ et par jour) et non par une surface seule. « Lagoons » : %6 jours de séjour, quand un lagunage naturel français, pour %7 à %8 EH environ, en compte environ 70 (10 à 15 m² par EH). Un volume ou une surface de 0 signifie « sans objet pour ce procédé » (pas de réacteur pour les lits bactériens, pas de filtres pour le lagunage)."_s
                      .arg(help_number(sludge.flow_per_pe), help_number(filters.flow_per_pe),
                           help_number(lagoons.flow_per_pe), help_number(sludge.reactor_per_kg_bod),
                           help_number(1 / sludge.reactor_per_kg_bod), help_number(lagoons.retention_days),
                           help_number(calc::kLagoonMinPopulation), help_number(calc::kLagoonMaxPopulation)),
        .errors = {
            u"quand un champ n'est pas un nombre ; le texte d'erreur remplace alors tout le résultat"_s,
        },
    };
}

Explanation balance_help()
{
    return {
        .tooltip = u"Bilan hydrique net, apports moins sorties, en m³/jour, avec le graphique des apports et des sorties"_s,
        .method = u"Bilan hydrique"_s,
        .context = u"Les apports moins la somme des sorties (consommation, évaporation, fuites) : négatif quand les sorties dépassent les apports."_s,
        .formula = {
            u"sorties = Consommation + Evaporation + Fuites"_s,
            u"bilan = Apports − sorties, en m³/jour, à une décimale"_s,
            u"graphique : une barre par valeur saisie, Apports, Consommation, Evaporation et Fuites ; le bilan n'y figure pas"_s,
        },
        .symbols = {
            u"Apports : « Apports (m³/jour): », en m³/jour"_s,
            u"Consommation : « Consommation (m³/jour): », en m³/jour"_s,
            u"Evaporation : « Evaporation (m³/jour): », en m³/jour"_s,
            u"Fuites : « Fuites (m³/jour): », en m³/jour"_s,
        },
        .limits = u"le bilan est arrondi à l'affichage seulement, à une décimale ; négatif, c'est un déficit : les sorties dépassent les apports."_s,
        .errors = {
            u"quand un champ n'est pas un nombre ; le graphique garde alors son tracé précédent"_s,
        },
    };
}

} // namespace velmora::gui
