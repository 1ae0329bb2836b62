#include "environmental_calculations.h"

namespace velmora::calc {

NamedTerms pollutant_load(const Term& flow_rate, const NamedTerms& concentrations)
{
    Worksheet& w = *flow_rate.sheet;
    NamedTerms loads;
    loads.reserve(concentrations.size());
    // m³/day · mg/L is g/day.
    for (const auto& [name, concentration] : concentrations)
        loads.emplace_back(name, w.let(name, flow_rate * concentration / 1000.0, "kg/jour"));
    return loads;
}

NamedValues pollutant_load(double flow_rate, const NamedValues& concentrations)
{
    Worksheet w;
    NamedTerms given;
    given.reserve(concentrations.size());
    for (const auto& [name, concentration] : concentrations)
        given.emplace_back(name, w.input("c", concentration));
    NamedValues loads;
    for (const auto& [name, load] : pollutant_load(w.input("Q", flow_rate), given))
        loads.emplace_back(name, load.value());
    return loads;
}

TreatmentTerms treatment_plant_sizing(const Term& pop_equiv, const Term& bod_load,
                                      const std::string& treatment_type)
{
    Worksheet& w = *pop_equiv.sheet;
    const Term bod_total = w.let("DBO totale", pop_equiv * bod_load / 1000.0, "kg/jour");
    if (treatment_type == "Boues activées") {
        const Term capacity = w.let("capacité", pop_equiv * kActivatedSludge.flow_per_pe, "m³/jour");
        const Term reactor = w.let("volume réacteur", bod_total * kActivatedSludge.reactor_per_kg_bod, "m³");
        const Term filter = w.let("surface filtres", capacity / kActivatedSludge.flow_per_filter_m2, "m²");
        return {.bod_total = bod_total, .capacity = capacity, .reactor_volume = reactor, .filter_area = filter};
    }
    if (treatment_type == "Filtres biologiques") {
        const Term capacity = w.let("capacité", pop_equiv * kTricklingFilters.flow_per_pe, "m³/jour");
        const Term filter = w.let("surface filtres", bod_total / kTricklingFilters.bod_per_filter_m2, "m²");
        return {.bod_total = bod_total, .capacity = capacity, .reactor_volume = w.number(0.0), .filter_area = filter};
    }
    const Term capacity = w.let("capacité", pop_equiv * kLagoons.flow_per_pe, "m³/jour");
    const Term volume = w.let("volume réacteur", capacity * kLagoons.retention_days, "m³");
    return {.bod_total = bod_total, .capacity = capacity, .reactor_volume = volume, .filter_area = w.number(0.0)};
}

TreatmentSizing treatment_plant_sizing(double pop_equiv, double bod_load, const std::string& treatment_type)
{
    Worksheet w;
    const TreatmentTerms sizing = treatment_plant_sizing(w.input("EH", pop_equiv), w.input("B", bod_load), treatment_type);
    return {.capacity = sizing.capacity.value(),
            .reactor_volume = sizing.reactor_volume.value(),
            .filter_area = sizing.filter_area.value()};
}

WaterBalanceTerms water_balance(const Term& inflow, const Term& consumption, const Term& evaporation,
                                const Term& leakage)
{
    Worksheet& w = *inflow.sheet;
    const Term outflows = w.let("sorties", consumption + evaporation + leakage, "m³/jour");
    const Term net = w.let("bilan", inflow - outflows, "m³/jour");
    return {.inflow = inflow, .outflows = outflows, .net_balance = net};
}

WaterBalance water_balance(double inflow, double consumption, double evaporation, double leakage)
{
    Worksheet w;
    const WaterBalanceTerms balance = water_balance(w.input("Apports", inflow), w.input("Consommation", consumption),
                                                    w.input("Evaporation", evaporation), w.input("Fuites", leakage));
    return {.inflow = inflow, .outflows = balance.outflows.value(), .net_balance = balance.net_balance.value()};
}

} // namespace velmora::calc
