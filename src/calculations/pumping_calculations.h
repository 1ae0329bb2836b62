#pragma once

#include "worksheet.h"

#include <array>
#include <string>
#include <utility>

// Pumping stations: total manometric head, pump power, reservoir volume, a
// first pump selection and the generic characteristic curve the pump page
// draws. Heads in m, powers in kW, efficiencies as fractions.
// Each formula is written once, on terms of a worksheet (worksheet.h); the
// functions on plain numbers compute the same bits.
namespace velmora::calc {

inline constexpr Constant kWaterDensity{.symbol = "ρ", .value = 1000.0}; // kg/m³
inline constexpr Constant kGravity{.symbol = "g", .value = 9.81};        // m/s²

// The generic characteristic through a duty point (Q, H): at Q times the
// first factor, H times the second. Head falls as flow rises.
struct CurveFactors {
    double flow;
    double head;
};
inline constexpr std::array<CurveFactors, 5> kPumpCurve{{
    {.flow = 0.5, .head = 1.3},
    {.flow = 0.75, .head = 1.1},
    {.flow = 1.0, .head = 1.0},
    {.flow = 1.25, .head = 0.8},
    {.flow = 1.5, .head = 0.6},
}};

struct PumpSelection {
    std::string type;
    double efficiency;
    double power; // kW
    double flow;  // m³/h, as passed in
    double head;  // m, as passed in
};

// HMT = Hs + Hf + Hv.
Term total_manometric_head(const Term& static_head, const Term& friction_loss, const Term& velocity_head);
double total_manometric_head(double static_head, double friction_loss, double velocity_head);

// Power drawn to lift flow_rate (m³/s) through head (m): P = ρ·g·Q·H/η in W,
// then in kW.
Term pump_power(const Term& flow_rate, const Term& head, const Term& efficiency, const Term& density,
                const Term& gravity);
double pump_power(double flow_rate, double head, double efficiency,
                  double density = kWaterDensity.value, double gravity = kGravity.value);

// V = C·Fp + Ri.
Term reservoir_volume(const Term& daily_consumption, const Term& peak_factor, const Term& fire_reserve);
double reservoir_volume(double daily_consumption, double peak_factor, double fire_reserve);

// Efficiency by type ("Centrifuge" 0.75, "Volute" 0.8, anything else 0.7) and the
// power it implies for flow_required (m³/h) and head_required (m).
PumpSelection pump_selection(double flow_required, double head_required,
                             const std::string& pump_type);

// The points (flow, head) of the generic curve through (design_flow,
// design_head): Q₁ … Q₅ and H₁ … H₅. Products only: an overflow gives an
// infinite point, which the chart leaves out, not a fault.
using CurveTerms = std::array<std::pair<Term, Term>, kPumpCurve.size()>;
CurveTerms pump_curve(const Term& design_flow, const Term& design_head);
std::array<std::pair<double, double>, kPumpCurve.size()> pump_curve(double design_flow, double design_head);

} // namespace velmora::calc
