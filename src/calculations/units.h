#pragma once

#include <cstdint>
#include <string_view>

// The units the pages write, each with its words for a screen reader and
// its size in its quantity's base unit as a fraction (L/s: 1/1000 of m³/s),
// so that a value carried from one unit to another by a power of ten is one
// multiplication or one division, rounded once.
namespace velmora::calc {

struct Unit {
    std::string_view symbol{};  // "L/s"; empty: a number without a unit
    std::string_view words{};   // "litres par seconde"
    std::int64_t numerator = 1; // one of this unit is numerator/denominator base units
    std::int64_t denominator = 1;
};

inline constexpr Unit kNoUnit{};

// Flows (base: m³/s).
inline constexpr Unit kCubicMetresPerSecond{.symbol = "m³/s", .words = "mètres cubes par seconde"};
inline constexpr Unit kLitresPerSecond{.symbol = "L/s", .words = "litres par seconde", .denominator = 1000};
inline constexpr Unit kCubicMetresPerHour{.symbol = "m³/h", .words = "mètres cubes par heure", .denominator = 3600};
// Daily volumes and flows (base: m³/jour).
inline constexpr Unit kCubicMetresPerDay{.symbol = "m³/jour", .words = "mètres cubes par jour"};
// Lengths, diameters and heads (base: m).
inline constexpr Unit kMetre{.symbol = "m", .words = "mètres"};
inline constexpr Unit kMillimetre{.symbol = "mm", .words = "millimètres", .denominator = 1000};
// Velocities (base: m/s).
inline constexpr Unit kMetrePerSecond{.symbol = "m/s", .words = "mètres par seconde"};
// Rainfall intensities (base: mm/h); the rational method's m/s.
inline constexpr Unit kMillimetrePerHour{.symbol = "mm/h", .words = "millimètres par heure"};
inline constexpr Unit kRainMetrePerSecond{.symbol = "m/s", .words = "mètres par seconde", .numerator = 3'600'000};
inline constexpr Unit kMetrePerMetre{.symbol = "m/m", .words = "mètre par mètre"};
inline constexpr Unit kManningUnit{.symbol = "s/m^(1/3)", .words = "secondes par mètre puissance un tiers"};
inline constexpr Unit kMinute{.symbol = "min", .words = "minutes"};
inline constexpr Unit kYear{.symbol = "ans", .words = "ans"};
inline constexpr Unit kSquareMetre{.symbol = "m²", .words = "mètres carrés"};
inline constexpr Unit kCubicMetre{.symbol = "m³", .words = "mètres cubes"};
inline constexpr Unit kKilowatt{.symbol = "kW", .words = "kilowatts"};
inline constexpr Unit kMilligramPerLitre{.symbol = "mg/L", .words = "milligrammes par litre"};
inline constexpr Unit kKilogramPerDay{.symbol = "kg/jour", .words = "kilogrammes par jour"};
inline constexpr Unit kGramPerPersonDay{.symbol = "g/EH/jour",
                                        .words = "grammes par équivalent-habitant et par jour"};

} // namespace velmora::calc
