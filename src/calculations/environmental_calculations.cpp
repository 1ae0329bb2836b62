#include "environmental_calculations.h"

namespace velmora::calc {

NamedValues pollutant_load(double flow_rate, const NamedValues& concentrations)
{
    NamedValues loads;
    loads.reserve(concentrations.size());
    // m³/day · mg/L is g/day.
    for (const auto& [name, concentration] : concentrations)
        loads.emplace_back(name, flow_rate * concentration / 1000.0);
    return loads;
}

TreatmentSizing treatment_plant_sizing(double pop_equiv, double bod_load,
                                       const std::string& treatment_type)
{
    const double bod_total = pop_equiv * bod_load / 1000.0; // kg/day
    if (treatment_type == "Boues activées") {
        const double capacity = pop_equiv * 0.15;
        return {.capacity = capacity,
                .reactor_volume = bod_total * 0.5,
                .filter_area = capacity / 10.0};
    }
    if (treatment_type == "Filtres biologiques")
        return {.capacity = pop_equiv * 0.12,
                .reactor_volume = 0.0,
                .filter_area = bod_total / 0.2};
    const double capacity = pop_equiv * 0.18;
    return {.capacity = capacity, .reactor_volume = capacity * 10.0, .filter_area = 0.0};
}

WaterBalance water_balance(double inflow, double consumption, double evaporation,
                           double leakage)
{
    const double outflows = consumption + evaporation + leakage;
    return {.inflow = inflow, .outflows = outflows, .net_balance = inflow - outflows};
}

} // namespace velmora::calc
