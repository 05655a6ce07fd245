// The bodies of the reference list and their tabulated mass and radius.
#pragma once

#include <array>
#include <string_view>

namespace orbit {

struct TBodyData {
    double Mass;    // 10^23 kg
    double Radius;  // km
};

inline constexpr int kBodyCount = 20;  // "Custom" and nineteen bodies

// The list entries, by item index; 0 is "Custom".
inline constexpr std::array<std::string_view, kBodyCount> kBodyNames = {
    "Custom",  "Sun",   "Mercury", "Venus",    "Earth",    "Moon",   "Mars",
    "Jupiter", "Io",    "Europa",  "Ganymede", "Callisto", "Saturn", "Dione",
    "Rhea",    "Titan", "Uranus",  "Neptune",  "Pluto",    "Charon"};

// Indexed like kBodyNames; row 0 belongs to "Custom" and is never loaded. The
// values are doubles, so Mars's 6.4185 lies just below 6.4185 and loads as 6.418.
inline constexpr std::array<TBodyData, kBodyCount> ReferenceBodies = {{
    {0, 0},          {19900000, 696000},  // Sun
    {3.302, 2440},                        // Mercury
    {48.685, 6052},                       // Venus
    {59.736, 6371},                       // Earth
    {0.735, 1738},                        // Moon
    {6.4185, 3390},                       // Mars
    {18986, 69911},                       // Jupiter
    {0.893, 1821},                        // Io
    {0.48, 1565},                         // Europa
    {1.48, 2634},                         // Ganymede
    {1.08, 2403},                         // Callisto
    {5684.6, 58232},                      // Saturn
    {0.0105, 560},                        // Dione
    {0.0249, 764},                        // Rhea
    {1.35, 2575},                         // Titan
    {868.32, 25362},                      // Uranus
    {1024.3, 24624},                      // Neptune
    {0.15, 1151},                         // Pluto
    {0.033, 593},                         // Charon
}};

}  // namespace orbit
