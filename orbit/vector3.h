// Vectors of three extended components, and 3 x 3 matrices of them, in the
// right-handed frame the elements and the frames are worked in: X along the
// lines' x, Y along their z and Z north (their y), so that longitudes run
// from x towards z.
#pragma once

#include <array>

#include "number/extended.h"
#include "number/sine_cosine.h"

namespace orbit {

struct Vector3 {
    number::Extended x, y, z;
};

// The lines give their components along x, y (north) and z, a left-handed
// order; the mechanics work in X = x, Y = z and Z = y. These two are the one
// place the axes are swapped, each way, with no arithmetic on the way.
template <class T>
std::array<T, 3> inLinesAxes(const T &X, const T &Y, const T &Z) {
    return {X, Z, Y};
}
inline std::array<number::Extended, 3> inLinesAxes(const Vector3 &v) {
    return inLinesAxes(v.x, v.y, v.z);
}
template <class T>
Vector3 fromLinesAxes(const std::array<T, 3> &lines) {
    return {number::Extended(lines[0]), number::Extended(lines[2]), number::Extended(lines[1])};
}

inline Vector3 cross(const Vector3 &a, const Vector3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline number::Extended dot(const Vector3 &a, const Vector3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline number::Extended norm(const Vector3 &a) {
    return number::squareRoot(dot(a, a));
}
inline Vector3 scaled(const Vector3 &a, number::Extended s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline Vector3 minus(const Vector3 &a, const Vector3 &b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// A 3 x 3 matrix, m[row][column], and the frame rotations about each axis:
// R1(a), R2(a), R3(a) turn the axes by a, so a fixed vector's components
// turn by -a.
struct Matrix3 {
    std::array<std::array<number::Extended, 3>, 3> m;
};

inline Matrix3 product(const Matrix3 &a, const Matrix3 &b) {
    Matrix3 c{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k)
            c.m[i][k] = a.m[i][0] * b.m[0][k] + a.m[i][1] * b.m[1][k] + a.m[i][2] * b.m[2][k];
    }
    return c;
}
inline Matrix3 transposed(const Matrix3 &a) {
    Matrix3 t{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k) t.m[i][k] = a.m[k][i];
    }
    return t;
}
inline Vector3 applied(const Matrix3 &a, const Vector3 &v) {
    const auto row = [&](std::size_t i) {
        return a.m[i][0] * v.x + a.m[i][1] * v.y + a.m[i][2] * v.z;
    };
    return {row(0), row(1), row(2)};
}
inline Matrix3 rotation1(const number::SineCosine &a) {
    return {{{{1, 0, 0}, {0, a.cosine, a.sine}, {0, -a.sine, a.cosine}}}};
}
inline Matrix3 rotation2(const number::SineCosine &a) {
    return {{{{a.cosine, 0, -a.sine}, {0, 1, 0}, {a.sine, 0, a.cosine}}}};
}
inline Matrix3 rotation3(const number::SineCosine &a) {
    return {{{{a.cosine, a.sine, 0}, {-a.sine, a.cosine, 0}, {0, 0, 1}}}};
}

}  // namespace orbit
