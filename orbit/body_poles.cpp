// The pole table and its evaluation at an epoch.
#include "body_poles.h"

#include <array>

#include "angles.h"
#include "number/sine_cosine.h"
#include "reference_bodies.h"

namespace orbit {
namespace {

constexpr PoleModel pole(double ra, double raRate, double dec, double decRate,
                         std::span<const PoleTerm> terms = {}) {
    return {ra, raRate, dec, decRate, terms};
}

// The Moon's terms on its angles E1, E2, E3, E4, E6, E7, E10 and E13 (the
// 2015 report keeps the 2009 values for the Earth and the Moon).
constexpr PoleTerm kMoonTerms[] = {
    {-3.8787, 1.5419, 125.045, -1935.5364525},  {-0.1204, 0.0239, 250.089, -3871.0729050},
    {0.0700, -0.0278, 260.008, 475263.3328725}, {-0.0172, 0.0068, 176.625, 487269.6299850},
    {0.0072, -0.0029, 311.589, 964468.4993100}, {0, 0.0009, 134.963, 477198.8693250},
    {-0.0052, 0.0008, 15.134, -5806.6093575},   {0.0043, -0.0009, 25.053, 473327.7964200},
};

// Mars: the right ascension and the declination have angles of their own.
constexpr PoleTerm kMarsTerms[] = {
    {0.000068, 0, 198.991226, 19139.4819985}, {0.000238, 0, 226.292679, 38280.8511281},
    {0.000052, 0, 249.663391, 57420.7251593}, {0.000009, 0, 266.183510, 76560.6367950},
    {0.419057, 0, 79.398797, 0.5042615},      {0, 0.000051, 122.433576, 19139.9407476},
    {0, 0.000141, 43.058401, 38280.8753272},  {0, 0.000031, 57.663379, 57420.7517205},
    {0, 0.000005, 79.476401, 76560.6495004},  {0, 1.591274, 166.325722, 0.5042615},
};

// Jupiter's angles Ja to Je.
constexpr PoleTerm kJupiterTerms[] = {
    {0.000117, 0.000050, 99.360714, 4850.4046}, {0.000938, 0.000404, 175.895369, 1191.9605},
    {0.001432, 0.000617, 300.323162, 262.5475}, {0.000030, -0.000013, 114.012305, 6070.2476},
    {0.002150, 0.000926, 49.511251, 64.3000},
};

// The Galilean satellites on Jupiter's angles J3 to J8.
constexpr PoleTerm kIoTerms[] = {
    {0.094, 0.040, 283.90, 4850.7},
    {0.024, 0.011, 355.80, 1191.3},
};
constexpr PoleTerm kEuropaTerms[] = {
    {1.086, 0.468, 355.80, 1191.3},
    {0.060, 0.026, 119.90, 262.1},
    {0.015, 0.007, 229.80, 64.3},
    {0.009, 0.002, 352.25, 2382.6},
};
constexpr PoleTerm kGanymedeTerms[] = {
    {-0.037, -0.016, 355.80, 1191.3},
    {0.431, 0.186, 119.90, 262.1},
    {0.091, 0.039, 229.80, 64.3},
};
constexpr PoleTerm kCallistoTerms[] = {
    {-0.068, -0.029, 119.90, 262.1},
    {0.590, 0.254, 229.80, 64.3},
    {0.010, -0.004, 113.35, 6070.0},
};

// Rhea on Saturn's angle S6 (the report's S7).
constexpr PoleTerm kRheaTerms[] = {{3.10, -0.35, 345.20, -1016.3}};

// Neptune's angle N.
constexpr PoleTerm kNeptuneTerms[] = {{0.70, -0.51, 357.85, 52.316}};

// By item index of the list; "Custom" has no pole.
constexpr std::array<PoleModel, kBodyCount - 1> kPoles = {
    pole(286.13, 0, 63.87, 0),                                          // Sun
    pole(281.0103, -0.0328, 61.4155, -0.0049),                          // Mercury
    pole(272.76, 0, 67.16, 0),                                          // Venus
    pole(0, -0.641, 90, -0.557),                                        // Earth
    pole(269.9949, 0.0031, 66.5392, 0.0130, kMoonTerms),                // Moon
    pole(317.269202, -0.10927547, 54.432516, -0.05827105, kMarsTerms),  // Mars
    pole(268.056595, -0.006499, 64.495303, 0.002413, kJupiterTerms),    // Jupiter
    pole(268.05, -0.009, 64.50, 0.003, kIoTerms),                       // Io
    pole(268.08, -0.009, 64.51, 0.003, kEuropaTerms),                   // Europa
    pole(268.20, -0.009, 64.57, 0.003, kGanymedeTerms),                 // Ganymede
    pole(268.72, -0.009, 64.83, 0.003, kCallistoTerms),                 // Callisto
    pole(40.589, -0.036, 83.537, -0.004),                               // Saturn
    pole(40.66, -0.036, 83.52, -0.004),                                 // Dione
    pole(40.38, -0.036, 83.55, -0.004, kRheaTerms),                     // Rhea
    pole(39.4827, 0, 83.4279, 0),                                       // Titan
    pole(257.311, 0, -15.175, 0),                                       // Uranus
    pole(299.36, 0, 43.46, 0, kNeptuneTerms),                           // Neptune
    pole(132.993, 0, -6.163, 0),                                        // Pluto
    pole(132.993, 0, -6.163, 0),                                        // Charon
};

// MJD of J2000.0 (2000 January 1 12:00) and the days of a Julian century.
constexpr int kDaysPerCentury = 36525;
// 51544.5 has an exact binary form, so widening the double loses nothing.
const Extended kMjdOfJ2000 = Extended(51544.5);

}  // namespace

const PoleModel *poleModelOf(int itemIndex) {
    if (itemIndex < 1 || itemIndex >= kBodyCount) return nullptr;
    return &kPoles[static_cast<std::size_t>(itemIndex - 1)];
}

PoleDirection poleAt(const PoleModel &model, Extended mjd) {
    // MJD 88069.5 lies 36525 days after J2000.0 and gives T = 1; earlier epochs give a negative T.
    const Extended T = (mjd - kMjdOfJ2000) / kDaysPerCentury;
    Extended ra = Extended(model.rightAscension) + Extended(model.rightAscensionPerCentury) * T;
    Extended dec = Extended(model.declination) + Extended(model.declinationPerCentury) * T;
    for (const PoleTerm &term : model.terms) {
        const Extended angle = Extended(term.angleAtJ2000) + Extended(term.anglePerCentury) * T;
        const SineCosine sc = sineCosine(radiansOf(angle));
        ra = ra + Extended(term.rightAscension) * sc.sine;
        dec = dec + Extended(term.declination) * sc.cosine;
    }
    return {ra, dec};
}

}  // namespace orbit
