// What each control of the window holds, in words: a name a screen reader
// says and a description of the quantity, its unit and its formula. The
// desktop window and the browser page both name their controls from it.
#pragma once

namespace orbit {

// Names are unique in the window; the description is also the tooltip.
struct ControlDescription {
    // The key of an entry. The six numeric inputs and ten results listed in field_names.h appear
    // here under the same spelling, case included, so a control that is renamed has to change in
    // both places.
    const char *control;
    // Carries the quantity's unit in brackets where it has one, because the name may be heard
    // without the description.
    const char *name;
    // Like the other two members, a pointer to a string literal, which lasts for the whole
    // program: nothing is to be freed.
    const char *description;
};

inline constexpr ControlDescription kControlDescriptions[] = {
    {"cmbReference", "Reference body",
     "The body the orbit is around; Custom uses the mass and radius as typed."},
    {"rMass", "Reference mass (10^23 kg)",
     "Mass of the reference body in units of 10^23 kg. With the gravitational constant it gives "
     "the gravitational parameter \u03bc = 6672.59 \u00d7 mass, in km\u00b3/s\u00b2."},
    {"rRadius", "Reference radius (km)",
     "Radius of the reference body in km; each apsis radius is this radius plus its altitude."},
    {"PeriAlt", "Periapsis altitude (km)",
     "Height of the orbit's lowest point above the surface, in km; at most the apoapsis altitude."},
    {"ApoAlt", "Apoapsis altitude (km)",
     "Height of the orbit's highest point above the surface, in km; at least the periapsis "
     "altitude and 100 km."},
    {"PeriRad", "Periapsis radius (km)",
     "Distance of the lowest point from the body's centre: r\u209a = radius + periapsis altitude, "
     "in km."},
    {"ApoRad", "Apoapsis radius (km)",
     "Distance of the highest point from the body's centre: r\u2090 = radius + apoapsis altitude, "
     "in km."},
    {"SemiMajor", "Semi-major axis (km)",
     "Semi-major axis a = (r\u2090 + r\u209a) / 2, in whole km; the later results use this "
     "whole number."},
    {"Eccen", "Eccentricity",
     "Eccentricity e = (r\u2090 \u2212 r\u209a) / (r\u2090 + r\u209a), without a unit."},
    {"Energy", "Specific orbital energy (km\u00b2/s\u00b2)",
     "Specific orbital energy \u2212\u03bc / 2a, in km\u00b2/s\u00b2."},
    {"Period", "Period (seconds)",
     "Orbital period T = 2\u03c0 \u221a(a\u00b3 / \u03bc), in seconds."},
    {"edtPeriod", "Period (d hh:mm:ss)",
     "The orbital period T as days, hours, minutes and seconds."},
    {"p", "Semi-latus rectum p (km)", "Semi-latus rectum p = a (1 \u2212 e\u00b2), in km."},
    {"h", "Specific angular momentum h (km\u00b2/s)",
     "Specific angular momentum h = \u221a(\u03bc p), in km\u00b2/s."},
    {"PeriVel", "Periapsis velocity (km/s)", "Speed at periapsis h / r\u209a, in km/s."},
    {"ApoVel", "Apoapsis velocity (km/s)", "Speed at apoapsis h / r\u2090, in km/s."},
    {"Lat", "Ecliptic latitude (degrees)",
     "Ecliptic latitude of the point the object is placed over, from \u221290 to +90 degrees."},
    {"Lon", "Ecliptic longitude (degrees)",
     "Ecliptic longitude of the point the object is placed over, from \u2212180 to +180 "
     "degrees."},
    {"chbRetrograde", "Retrograde orbit (east to west)",
     "Checked, the object moves westwards over the point; the velocity lines change sign."},
    {"edtPeriDetails", "Periapsis details",
     "Position (RPOS, in m) and velocity (RVEL, in m/s) at periapsis over the chosen latitude and "
     "longitude, to copy into a simulation."},
    {"edtApoDetails", "Apoapsis details",
     "Position (RPOS, in m) and velocity (RVEL, in m/s) at apoapsis over the chosen latitude and "
     "longitude, to copy into a simulation."},
    {"dtpDate", "Epoch date", "The local date of the epoch."},
    {"dtpTime", "Epoch time", "The local time of day of the epoch, to the second."},
    {"btnNow", "Now", "Sets the epoch to the current local date and time."},
    {"edtMJD", "Epoch (MJD)",
     "The epoch as a Modified Julian Date: days since 17 November 1858 00:00, in local time."},
};

}  // namespace orbit
