#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// What an engineer would remark on a result: where it leaves the domain of
// its formula or of the rules of practice it is checked against, what the
// page assumes that a design must not, and the slips of typing a value in
// another unit. A remark never replaces a result; each function returns the
// remarks that apply, in French (UTF-8, lower-case first letter, no
// "Remarque :", plain spaces), each citing its source by its short name
// (sources.h), or written as common practice where no published text was
// read. Never throws.
//
// One comparison policy: a threshold is compared on the value the page
// shows, rounded as the page rounds it (a velocity to two decimals, a
// Reynolds number to the six significant digits of the note); where the
// rounding alone decides, the remark gives the unrounded value. A nominal
// diameter is chosen at or above the diameter itself, never below it.
namespace velmora::calc {

// A criterion a result is checked against, as a note's verification line
// states it (« Vps ≥ 0.70 m/s, autocurage en eaux usées (Vps = 1.48 m/s) »),
// and whether it holds, on the values as shown (the comparison policy above).
struct Check {
    std::string criterion;
    bool met = false;
};

// Nominal sizes designated by the inside diameter (DN/ID), mm: the program's
// own series of the usual sizes of circular sewer pipes (EN 476 designates
// them, concrete pipes are made to EN 1916), from 150 to 2000 mm. The series
// is the program's: the standards do not end at DN 2000.
inline constexpr std::array<double, 20> kNominalDiameters{150, 200, 250, 300, 350, 400, 450, 500, 600, 700,
                                                          800, 900, 1000, 1100, 1200, 1400, 1500, 1600, 1800, 2000};

// Least diameters against obstruction: 0.20 m for a wastewater sewer of a
// separate system (IT 77: « 0,20 m en système séparatif »; ASTEE 2017,
// « diamètre minimum imposé de 200 mm »), 0.30 m in a combined system (IT 77)
// and, as commonly applied, for a storm sewer of a separate system too.
inline constexpr double kMinWastewaterDiameter = 0.200;  // m
inline constexpr double kMinStormwaterDiameter = 0.300;  // m

// Self-cleansing, as commonly taught from IT 77. Wastewater: at least
// 0.70 m/s at full or half section (the same velocity, at constant n).
// Storm and combined sewers: 0.60 m/s at a tenth of the full-section flow
// and 0.30 m/s at a hundredth.
inline constexpr double kSelfCleansingVelocity = 0.70;      // m/s, wastewater, full section
inline constexpr double kStormTenthVelocity = 0.60;         // m/s at Qps/10
inline constexpr double kStormHundredthVelocity = 0.30;     // m/s at Qps/100
// The usual upper velocity of French sewer design, against abrasion of the
// pipes and damage to their joints (common practice; US practice puts it
// near 3 m/s, 10 ft/s).
inline constexpr double kErosionVelocity = 4.0; // m/s
// Pressure mains are commonly designed between these velocities: slower,
// deposits; faster, losses and water hammer.
inline constexpr double kMainMinVelocity = 0.5; // m/s
inline constexpr double kMainMaxVelocity = 1.5; // m/s

// Flow regimes in a pipe: laminar below Re = 2000; Moody's critical zone from
// 2000 to 4000; turbulent above, where Swamee & Jain fitted their formula
// from 5·10³ to 10⁸ and for 10⁻⁶ ≤ ε/D ≤ 10⁻² (within 3 % of Colebrook–White).
inline constexpr double kLaminarReynolds = 2000;
inline constexpr double kTurbulentReynolds = 4000;
inline constexpr double kSwameeJainMinReynolds = 5e3;
inline constexpr double kSwameeJainMaxReynolds = 1e8;
inline constexpr double kSwameeJainMinRoughness = 1e-6;
inline constexpr double kSwameeJainMaxRoughness = 1e-2;

// Wikhydro, « Montana (formule type) »: one pair (a, b) fits an IDF curve
// over a band of durations, 6 min to 2 h for the first; below 6 min the
// monomial grows without bound as the duration goes to zero.
inline constexpr double kMontanaMinDuration = 6;   // min
inline constexpr double kMontanaMaxDuration = 120; // min
// Beyond a century, no station's statistics reach.
inline constexpr double kMaxReturnPeriod = 100; // years

// IT 77 limits its urban method for storm flows (Caquot's superficial
// method) to catchments of at most 200 ha.
inline constexpr double kMaxUrbanCatchment = 200e4; // m², 200 ha

// Natural lagooning, Seine-et-Marne technical sheet 6 « Lagunage » (2014):
// advised from 300 to 1000 population equivalents, possible up to 2000; about
// 70 days of stay and 10 to 15 m² per PE (guide CE 2001).
inline constexpr double kLagoonMinPopulation = 300;  // EH
inline constexpr double kLagoonMaxPopulation = 2000; // EH
inline constexpr double kLagoonStayDays = 70;
inline constexpr double kLagoonMinArea = 10; // m² per EH
inline constexpr double kLagoonMaxArea = 15; // m² per EH
// Extended aeration works near this volumetric load (kg BOD₅/m³/day).
inline constexpr double kExtendedAerationLoad = 0.35;
// A BOD load per population equivalent far from the directive's 60 g.
inline constexpr double kMinBodPerPerson = 30; // g/EH/jour
inline constexpr double kMaxBodPerPerson = 90; // g/EH/jour

// Slips of typing: Strickler's K for Manning's n, a percentage for a ratio.
inline constexpr double kMaxManningN = 0.05;
inline constexpr double kMaxSlope = 0.2;       // m/m
inline constexpr double kMaxPeakFactor = 5;
inline constexpr double kMinPumpEfficiency = 0.3;

// « Calcul de Diamètres »: the nominal diameter retained (mm) for the
// diameter computed (m), the next of the series at or above it, as the
// remark line states it; none beyond the series, or for no diameter (zero,
// negative, not finite).
std::optional<double> retained_nominal_diameter(double diameter_m);

// « Calcul de Diamètres »: the nominal diameter retained at or above the
// diameter (m) and what it gives at the design flow (m³/s): full-section
// flow and velocity, filling and velocity at the design flow, velocities at
// a tenth and a hundredth of its full flow (part full, Manning at constant
// n); the self-cleansing criteria of each kind of network against them, the
// erosion limit, the least diameters, the slips of typing n and S.
std::vector<std::string> diameter_remarks(double diameter_m, double flow, double slope, double roughness_n);

// « Analyse de Vitesses »: the full-section velocity of a pipe of diameter
// D (m) and its velocities at low flows, against the self-cleansing
// criteria and the erosion limit; the slips of typing n and S.
std::vector<std::string> velocity_remarks(double diameter_m, double slope, double roughness_n, double velocity);

// The criteria of each kind of network that « Calcul de Diamètres » checks
// its retained DN against: it carries the design flow full; self-cleansing of
// a wastewater sewer, of a storm or combined one; abrasion; the least
// diameters. Nothing beyond the nominal series, or without figures.
std::vector<Check> diameter_checks(double diameter_m, double flow, double slope, double roughness_n);

// « Analyse de Vitesses »: self-cleansing of each kind of network, abrasion.
std::vector<Check> velocity_checks(double diameter_m, double slope, double roughness_n, double velocity);

// « Pertes de Charge »: Swamee–Jain's domain (Re and ε/D), the usual
// velocities of a pressure main.
std::vector<Check> head_loss_checks(double reynolds, double roughness_ratio, double velocity);

// « Intensité de Pluie » with « Montana »: the fit's band of durations and a
// return period within a station's statistics.
std::vector<Check> rainfall_checks(bool rational, double duration_min, double return_period);

// « Débits de Pointe »: a catchment within IT 77's urban method.
std::vector<Check> peak_flow_checks(double area_m2);

// « Pertes de Charge »: the flow's regime and Swamee–Jain's domain (with the
// laminar friction factor 64/Re, the head loss it would give); the velocity
// against the usual range of pressure mains.
std::vector<std::string> head_loss_remarks(double reynolds, double roughness_ratio, double friction_factor,
                                           double head_loss, double velocity);

// « Intensité de Pluie »: the fixed coefficients of either formula, a
// duration out of a Montana fit's band, a return period out of statistics.
std::vector<std::string> rainfall_remarks(bool rational, double duration_min, double return_period);

// « Bassins de Rétention »: the whole runoff, with no outflow; a runoff
// coefficient out of 0–1.
std::vector<std::string> retention_remarks(double runoff_coeff);

// « Débits de Pointe »: what the area and C stand for, a runoff coefficient
// out of 0–1, a catchment larger than IT 77's urban method covers.
std::vector<std::string> peak_flow_remarks(double runoff_coeff, double area_m2);

// « Sélection de Pompes »: the curve is no manufacturer's.
std::vector<std::string> pump_remarks();

// « Dimensionnement Réservoirs »: the rural lump-sum rule, the fire reserve
// under the DECI, a peak factor below 1 or typed as a percentage.
std::vector<std::string> reservoir_remarks(double peak_factor);

// « Calcul de Puissance »: an efficiency that is no fraction, or too low for
// a pump.
std::vector<std::string> power_remarks(double efficiency);

// « Charge Polluante »: a BOD above the COD.
std::vector<std::string> pollutant_remarks(double bod, double cod);

// « Stations d'Épuration »: each process's volume against practice (lagoons
// about 70 days, extended aeration about 0.35 kg BOD₅/m³/day), lagoons out of
// their domain, a BOD load per PE far from 60 g. `type` is the page's list
// text; as in treatment_plant_sizing, any text other than "Boues activées"
// and "Filtres biologiques" is lagoons.
std::vector<std::string> treatment_remarks(const std::string& type, double pop_equiv, double bod_load,
                                           double capacity, double bod_total);

// « Bilan Hydrique »: outflows (m³/day) above the inflow, as the balance is
// shown (one decimal).
std::vector<std::string> balance_remarks(double inflow, double outflows, double net_balance);

// « Courbes IDF »: two fixed, illustrative curves.
std::vector<std::string> idf_remarks();

// A value typed negative where its quantity cannot be: `label` as the form
// writes it, `value` as read.
std::string negative_value_remark(const std::string& label, double value);

// A value typed infinite or not a number (« inf », « nan », which the fields
// read): no quantity is, whatever the formula makes of it.
std::string not_finite_remark(const std::string& label, double value);

} // namespace velmora::calc
