#pragma once

#include "worksheet.h"

#include <string>
#include <utility>
#include <vector>

// Environmental tools: daily pollutant loads, a first treatment-plant sizing and
// a water balance. Flows in m³/day, concentrations in mg/L, loads in kg/day.
// Each formula is written once, on terms of a worksheet (worksheet.h); the
// functions on plain numbers compute the same bits.
namespace velmora::calc {

using NamedValues = std::vector<std::pair<std::string, double>>;
using NamedTerms = std::vector<std::pair<std::string, Term>>;

struct TreatmentSizing {
    double capacity;       // m³/day
    double reactor_volume; // m³
    double filter_area;    // m²
};

struct TreatmentTerms {
    Term bod_total;
    Term capacity;
    Term reactor_volume;
    Term filter_area;
};

// The fixed ratios of the first sizing, by process.
struct TreatmentRatios {
    double flow_per_pe;              // m³/day per population equivalent
    double reactor_per_kg_bod = 0;   // m³ of reactor per kg BOD₅/day (activated sludge)
    double flow_per_filter_m2 = 0;   // m³/day per m² of filter (activated sludge)
    double bod_per_filter_m2 = 0;    // kg BOD₅/day per m² of filter (trickling filters)
    double retention_days = 0;       // days of capacity (lagoons)
};
inline constexpr TreatmentRatios kActivatedSludge{
    .flow_per_pe = 0.15, .reactor_per_kg_bod = 0.5, .flow_per_filter_m2 = 10.0};
inline constexpr TreatmentRatios kTricklingFilters{.flow_per_pe = 0.12, .bod_per_filter_m2 = 0.2};
inline constexpr TreatmentRatios kLagoons{.flow_per_pe = 0.18, .retention_days = 10.0};

struct WaterBalance {
    double inflow;
    double outflows;
    double net_balance;
};

struct WaterBalanceTerms {
    Term inflow;
    Term outflows;
    Term net_balance;
};

// (name, load in kg/day) for each (name, concentration in mg/L), in order:
// each load a step named for its pollutant, Q·c / 1000.
NamedTerms pollutant_load(const Term& flow_rate, const NamedTerms& concentrations);
NamedValues pollutant_load(double flow_rate, const NamedValues& concentrations);

// "Boues activées", "Filtres biologiques", or any other text for lagoons.
TreatmentTerms treatment_plant_sizing(const Term& pop_equiv, const Term& bod_load,
                                      const std::string& treatment_type);
TreatmentSizing treatment_plant_sizing(double pop_equiv, double bod_load, const std::string& treatment_type);

// sorties = consumption + evaporation + leakage; bilan = inflow − sorties.
WaterBalanceTerms water_balance(const Term& inflow, const Term& consumption, const Term& evaporation,
                                const Term& leakage);
WaterBalance water_balance(double inflow, double consumption, double evaporation, double leakage);

} // namespace velmora::calc
