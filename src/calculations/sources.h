/*
 * Holds the bibliography as compile-time constants, one object per text, pairing the short form
 * used for citing with the full reference. The page definitions list these objects in the
 * references of their prose, so a correction made here reaches each page that names the constant.
 * Nothing is computed or looked up: a page refers to a source by its constant, and a misspelt one
 * fails to compile.
 */
#pragma once

#include <string_view>

// The texts the pages' rules and limits come from, each cited by a short
// name in a remark or a limit and in full in the help and the note's
// references. A rule read in none of them is written as common practice.
namespace velmora::calc {

// Both members are views that own no text. They stay valid here because they point at string
// literals, which live as long as the program; a view on a temporary string would dangle.
struct Source {
    std::string_view short_name; // how a remark cites it: "IT 77"
    std::string_view full;       // as a reviewer looks it up
};

// The pieces of `full` are adjacent literals that the compiler joins with nothing between them, so
// each piece that ends on a whole word needs its own trailing space. The constants are inline, so
// the header can be included in several source files and still define one object.
inline constexpr Source kIt77{
    .short_name = "IT 77",
    .full = "Instruction technique relative aux réseaux d'assainissement des agglomérations, circulaire "
            "interministérielle n° 77-284/INT du 22 juin 1977 (« IT 77 »)"};
inline constexpr Source kAstee2017{
    .short_name = "ASTEE 2017",
    .full = "ASTEE, Mémento technique 2017 : conception et dimensionnement des systèmes de gestion des eaux "
            "pluviales et de collecte des eaux usées (décembre 2017) ; il rappelle que la partie pluviale de "
            "l'IT 77 repose sur les techniques de son époque"};
inline constexpr Source kEn752{
    .short_name = "EN 752",
    .full = "NF EN 752 (2017), Réseaux d'évacuation et d'assainissement à l'extérieur des bâtiments — Gestion du "
            "réseau d'assainissement"};
inline constexpr Source kFascicule70{
    .short_name = "fascicule 70",
    .full = "CCTG, fascicule 70, Ouvrages d'assainissement (titre I : canalisations ; titre II : ouvrages de "
            "recueil, de restitution et de stockage des eaux pluviales)"};
inline constexpr Source kEn476{
    .short_name = "EN 476",
    .full = "NF EN 476, Exigences générales pour les composants utilisés dans les réseaux d'évacuation et "
            "d'assainissement (désignation DN/ID et DN/OD)"};
inline constexpr Source kSwameeJain1976{
    .short_name = "Swamee et Jain (1976)",
    .full = "P. K. Swamee, A. K. Jain, « Explicit equations for pipe-flow problems », Journal of the Hydraulics "
            "Division, ASCE, vol. 102, n° HY5, 1976, p. 657-664"};
inline constexpr Source kMoody1944{
    .short_name = "Moody (1944)",
    .full = "L. F. Moody, « Friction factors for pipe flow », Transactions of the ASME, vol. 66, 1944, p. 671-684 "
            "(zone critique 2000 à 4000)"};
inline constexpr Source kWikhydroMontana{
    .short_name = "Wikhydro",
    .full = "Wikhydro (wiki de l'hydrologie urbaine du ministère chargé de l'environnement), « Montana (formule "
            "type) »"};
// One short name stands for two texts here, the decree and the order that goes with it, so a
// remark citing it covers both.
inline constexpr Source kDeci2015{
    .short_name = "DECI",
    .full = "Décret n° 2015-235 du 27 février 2015 relatif à la défense extérieure contre l'incendie et arrêté du "
            "15 décembre 2015 fixant le référentiel national de la DECI ; le besoin en eau se fixe selon le risque, "
            "d'après le règlement départemental (RDDECI)"};
// The full text also names the directive that recasts this one, while the short name keeps the
// older number.
inline constexpr Source kDirective91{
    .short_name = "directive 91/271/CEE",
    .full = "Directive 91/271/CEE du Conseil du 21 mai 1991 relative au traitement des eaux urbaines résiduaires "
            "(équivalent-habitant : 60 g de DBO₅ par jour), refondue par la directive (UE) 2024/3019"};
inline constexpr Source kExtensiveGuide2001{
    .short_name = "guide CE 2001",
    .full = "Commission européenne, Procédés extensifs d'épuration des eaux usées adaptés aux petites et moyennes "
            "collectivités (500 à 5000 EH), 2001"};
inline constexpr Source kLagoonSheet2014{
    .short_name = "fiche Lagunage 2014",
    .full = "Département de Seine-et-Marne, fiche technique n° 6 « Lagunage », 2014"};

} // namespace velmora::calc
