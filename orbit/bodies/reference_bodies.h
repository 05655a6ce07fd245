// The bodies of the reference list, one record each: the name the list
// shows, the tabulated mass and radius, and the north pole of rotation as
// the IAU Working Group on Cartographic Coordinates and Rotational Elements
// gives it in its 2015 report (Archinal et al. 2018, Celest. Mech. Dyn.
// Astron. 130:22), in the form NAIF's planetary constants kernel pck00011.tpc
// carries it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "orbit/bodies/body_poles.h"

namespace orbit::bodies {

struct TBodyData {
    double Mass;    // 10^23 kg
    double Radius;  // km
};

// A body by a key of its own, so that the mechanics do not depend on where
// the list shows it.
enum class BodyKey : unsigned char {
    Custom,
    Sun,
    Mercury,
    Venus,
    Earth,
    Moon,
    Mars,
    Jupiter,
    Io,
    Europa,
    Ganymede,
    Callisto,
    Saturn,
    Dione,
    Rhea,
    Titan,
    Uranus,
    Neptune,
    Pluto,
    Charon,
};

struct ReferenceBody {
    BodyKey key;
    std::string_view name;
    TBodyData data;
    std::optional<PoleModel> pole;  // none for "Custom"
};

namespace body_table {

constexpr std::optional<PoleModel> pole(double ra, double raRate, double dec, double decRate,
                                        std::span<const PoleTerm> terms = {}) {
    return PoleModel{ra, raRate, dec, decRate, terms};
}

// The Moon's terms on its angles E1, E2, E3, E4, E6, E7, E10 and E13 (the
// 2015 report keeps the 2009 values for the Earth and the Moon).
inline constexpr PoleTerm kMoonPoleTerms[] = {
    {-3.8787, 1.5419, 125.045, -1935.5364525},  {-0.1204, 0.0239, 250.089, -3871.0729050},
    {0.0700, -0.0278, 260.008, 475263.3328725}, {-0.0172, 0.0068, 176.625, 487269.6299850},
    {0.0072, -0.0029, 311.589, 964468.4993100}, {0, 0.0009, 134.963, 477198.8693250},
    {-0.0052, 0.0008, 15.134, -5806.6093575},   {0.0043, -0.0009, 25.053, 473327.7964200},
};

// Mars: the right ascension and the declination have angles of their own.
inline constexpr PoleTerm kMarsPoleTerms[] = {
    {0.000068, 0, 198.991226, 19139.4819985}, {0.000238, 0, 226.292679, 38280.8511281},
    {0.000052, 0, 249.663391, 57420.7251593}, {0.000009, 0, 266.183510, 76560.6367950},
    {0.419057, 0, 79.398797, 0.5042615},      {0, 0.000051, 122.433576, 19139.9407476},
    {0, 0.000141, 43.058401, 38280.8753272},  {0, 0.000031, 57.663379, 57420.7517205},
    {0, 0.000005, 79.476401, 76560.6495004},  {0, 1.591274, 166.325722, 0.5042615},
};

// Jupiter's angles Ja to Je.
inline constexpr PoleTerm kJupiterPoleTerms[] = {
    {0.000117, 0.000050, 99.360714, 4850.4046}, {0.000938, 0.000404, 175.895369, 1191.9605},
    {0.001432, 0.000617, 300.323162, 262.5475}, {0.000030, -0.000013, 114.012305, 6070.2476},
    {0.002150, 0.000926, 49.511251, 64.3000},
};

// The Galilean satellites on Jupiter's angles J3 to J8.
inline constexpr PoleTerm kIoPoleTerms[] = {
    {0.094, 0.040, 283.90, 4850.7},
    {0.024, 0.011, 355.80, 1191.3},
};
inline constexpr PoleTerm kEuropaPoleTerms[] = {
    {1.086, 0.468, 355.80, 1191.3},
    {0.060, 0.026, 119.90, 262.1},
    {0.015, 0.007, 229.80, 64.3},
    {0.009, 0.002, 352.25, 2382.6},
};
inline constexpr PoleTerm kGanymedePoleTerms[] = {
    {-0.037, -0.016, 355.80, 1191.3},
    {0.431, 0.186, 119.90, 262.1},
    {0.091, 0.039, 229.80, 64.3},
};
inline constexpr PoleTerm kCallistoPoleTerms[] = {
    {-0.068, -0.029, 119.90, 262.1},
    {0.590, 0.254, 229.80, 64.3},
    {0.010, -0.004, 113.35, 6070.0},
};

// Rhea on Saturn's angle S6 (the report's S7).
inline constexpr PoleTerm kRheaPoleTerms[] = {{3.10, -0.35, 345.20, -1016.3}};

// Neptune's angle N.
inline constexpr PoleTerm kNeptunePoleTerms[] = {{0.70, -0.51, 357.85, 52.316}};

}  // namespace body_table

inline constexpr int kBodyCount = 20;  // "Custom" and nineteen bodies

// By item index of the list; row 0 is "Custom", whose mass and radius are
// never loaded and which has no pole (its equator is the ecliptic). The
// values are doubles, so Mars's 6.4185 lies just below 6.4185 and loads as
// 6.418.
inline constexpr std::array<ReferenceBody, kBodyCount> ReferenceBodies = [] {
    using namespace body_table;
    return std::array<ReferenceBody, kBodyCount>{{
        {BodyKey::Custom, "Custom", {0, 0}, std::nullopt},
        {BodyKey::Sun, "Sun", {19900000, 696000}, pole(286.13, 0, 63.87, 0)},
        {BodyKey::Mercury, "Mercury", {3.302, 2440}, pole(281.0103, -0.0328, 61.4155, -0.0049)},
        {BodyKey::Venus, "Venus", {48.685, 6052}, pole(272.76, 0, 67.16, 0)},
        {BodyKey::Earth, "Earth", {59.736, 6371}, pole(0, -0.641, 90, -0.557)},
        {BodyKey::Moon,
         "Moon",
         {0.735, 1738},
         pole(269.9949, 0.0031, 66.5392, 0.0130, kMoonPoleTerms)},
        {BodyKey::Mars,
         "Mars",
         {6.4185, 3390},
         pole(317.269202, -0.10927547, 54.432516, -0.05827105, kMarsPoleTerms)},
        {BodyKey::Jupiter,
         "Jupiter",
         {18986, 69911},
         pole(268.056595, -0.006499, 64.495303, 0.002413, kJupiterPoleTerms)},
        {BodyKey::Io, "Io", {0.893, 1821}, pole(268.05, -0.009, 64.50, 0.003, kIoPoleTerms)},
        {BodyKey::Europa,
         "Europa",
         {0.48, 1565},
         pole(268.08, -0.009, 64.51, 0.003, kEuropaPoleTerms)},
        {BodyKey::Ganymede,
         "Ganymede",
         {1.48, 2634},
         pole(268.20, -0.009, 64.57, 0.003, kGanymedePoleTerms)},
        {BodyKey::Callisto,
         "Callisto",
         {1.08, 2403},
         pole(268.72, -0.009, 64.83, 0.003, kCallistoPoleTerms)},
        {BodyKey::Saturn, "Saturn", {5684.6, 58232}, pole(40.589, -0.036, 83.537, -0.004)},
        {BodyKey::Dione, "Dione", {0.0105, 560}, pole(40.66, -0.036, 83.52, -0.004)},
        {BodyKey::Rhea, "Rhea", {0.0249, 764}, pole(40.38, -0.036, 83.55, -0.004, kRheaPoleTerms)},
        {BodyKey::Titan, "Titan", {1.35, 2575}, pole(39.4827, 0, 83.4279, 0)},
        {BodyKey::Uranus, "Uranus", {868.32, 25362}, pole(257.311, 0, -15.175, 0)},
        {BodyKey::Neptune,
         "Neptune",
         {1024.3, 24624},
         pole(299.36, 0, 43.46, 0, kNeptunePoleTerms)},
        {BodyKey::Pluto, "Pluto", {0.15, 1151}, pole(132.993, 0, -6.163, 0)},
        {BodyKey::Charon, "Charon", {0.033, 593}, pole(132.993, 0, -6.163, 0)},
    }};
}();

// Every row is its key's, in the keys' order, so a key finds its row at once.
static_assert([] {
    for (std::size_t i = 0; i < ReferenceBodies.size(); ++i) {
        if (ReferenceBodies[i].key != static_cast<BodyKey>(i)) return false;
    }
    return true;
}());

constexpr const ReferenceBody &bodyOf(BodyKey key) {
    return ReferenceBodies[static_cast<std::size_t>(key)];
}

// The body the list shows at an item index; "Custom" for one outside it.
constexpr BodyKey bodyKeyAt(int itemIndex) {
    return itemIndex > 0 && itemIndex < kBodyCount
               ? ReferenceBodies[static_cast<std::size_t>(itemIndex)].key
               : BodyKey::Custom;
}

// The body's pole; nullptr for "Custom", which has none.
constexpr const PoleModel *poleModelOf(BodyKey key) {
    const std::optional<PoleModel> &pole = bodyOf(key).pole;
    return pole ? &*pole : nullptr;
}

// The list entries, by item index.
inline constexpr std::array<std::string_view, kBodyCount> kBodyNames = [] {
    std::array<std::string_view, kBodyCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = ReferenceBodies[i].name;
    return names;
}();

}  // namespace orbit::bodies
