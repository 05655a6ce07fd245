// Vectors of three extended components, in the right-handed frame the
// elements and the frames are worked in: X along the lines' x, Y along their
// z and Z north (their y), so that longitudes run from x towards z.
#pragma once

#include "number/extended.h"

namespace orbit {

struct Vector3 {
    Extended x, y, z;
};

inline Vector3 cross(const Vector3 &a, const Vector3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Extended dot(const Vector3 &a, const Vector3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Extended norm(const Vector3 &a) {
    return squareRoot(dot(a, a));
}
inline Vector3 scaled(const Vector3 &a, Extended s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline Vector3 minus(const Vector3 &a, const Vector3 &b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

}  // namespace orbit
