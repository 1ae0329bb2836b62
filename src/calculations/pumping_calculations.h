#pragma once

#include <string>

// Pumping stations: total manometric head, pump power, reservoir volume and a
// first pump selection. Heads in m, powers in kW, efficiencies as fractions.
namespace velmora::calc {

struct PumpSelection {
    std::string type;
    double efficiency;
    double power; // kW
    double flow;  // m³/h, as passed in
    double head;  // m, as passed in
};

double total_manometric_head(double static_head, double friction_loss, double velocity_head);

// Power drawn (kW) to lift flow_rate (m³/s) through head (m).
double pump_power(double flow_rate, double head, double efficiency, double density = 1000.0,
                  double gravity = 9.81);

double reservoir_volume(double daily_consumption, double peak_factor, double fire_reserve);

// Efficiency by type ("Centrifuge" 0.75, "Volute" 0.8, anything else 0.7) and the
// power it implies for flow_required (m³/h) and head_required (m).
PumpSelection pump_selection(double flow_required, double head_required,
                             const std::string& pump_type);

} // namespace velmora::calc
