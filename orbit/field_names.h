// The form's fields by the names of the controls that show them, for the
// bindings that reach them by name.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "orbit_solution.h"

namespace orbit {

inline std::array<std::pair<std::string_view, NumericField *>, 6> inputsByName(OrbitFields &f) {
    return {{{"rMass", &f.rMass},
             {"rRadius", &f.rRadius},
             {"PeriAlt", &f.PeriAlt},
             {"ApoAlt", &f.ApoAlt},
             {"Lat", &f.Lat},
             {"Lon", &f.Lon}}};
}

inline std::array<std::pair<std::string_view, const ResultField *>, 10> resultsByName(
    const OrbitFields &f) {
    return {{{"PeriRad", &f.PeriRad},
             {"ApoRad", &f.ApoRad},
             {"SemiMajor", &f.SemiMajor},
             {"Eccen", &f.Eccen},
             {"Energy", &f.Energy},
             {"Period", &f.Period},
             {"p", &f.p},
             {"h", &f.h},
             {"PeriVel", &f.PeriVel},
             {"ApoVel", &f.ApoVel}}};
}

// The input field a control name stands for; nullptr when none does.
inline NumericField *inputNamed(OrbitFields &f, std::string_view name) {
    for (const auto &[candidate, field] : inputsByName(f)) {
        if (candidate == name) return field;
    }
    return nullptr;
}

}  // namespace orbit
