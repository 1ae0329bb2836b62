#include "pumping_calculations.h"

#include "checked_math.h"

namespace velmora::calc {

double total_manometric_head(double static_head, double friction_loss, double velocity_head)
{
    return static_head + friction_loss + velocity_head;
}

double pump_power(double flow_rate, double head, double efficiency, double density,
                  double gravity)
{
    const double watts = checked_div(density * gravity * flow_rate * head, efficiency);
    return watts / 1000.0;
}

double reservoir_volume(double daily_consumption, double peak_factor, double fire_reserve)
{
    return daily_consumption * peak_factor + fire_reserve;
}

PumpSelection pump_selection(double flow_required, double head_required,
                             const std::string& pump_type)
{
    double efficiency = 0.7;
    if (pump_type == "Centrifuge")
        efficiency = 0.75;
    else if (pump_type == "Volute")
        efficiency = 0.8;
    const double power = pump_power(flow_required / 3600.0, head_required, efficiency);
    return {.type = pump_type,
            .efficiency = efficiency,
            .power = power,
            .flow = flow_required,
            .head = head_required};
}

} // namespace velmora::calc
