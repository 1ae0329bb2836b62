#pragma once

#include <string>
#include <utility>
#include <vector>

// Environmental tools: daily pollutant loads, a first treatment-plant sizing and
// a water balance. Flows in m³/day, concentrations in mg/L, loads in kg/day.
namespace velmora::calc {

using NamedValues = std::vector<std::pair<std::string, double>>;

struct TreatmentSizing {
    double capacity;       // m³/day
    double reactor_volume; // m³
    double filter_area;    // m²
};

struct WaterBalance {
    double inflow;
    double outflows;
    double net_balance;
};

// (name, load in kg/day) for each (name, concentration in mg/L), in order.
NamedValues pollutant_load(double flow_rate, const NamedValues& concentrations);

// "Boues activées", "Filtres biologiques", or any other text for lagoons.
TreatmentSizing treatment_plant_sizing(double pop_equiv, double bod_load,
                                       const std::string& treatment_type);

WaterBalance water_balance(double inflow, double consumption, double evaporation,
                           double leakage);

} // namespace velmora::calc
