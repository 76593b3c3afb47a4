// Row vectors and the matrices that act on them.
#pragma once

#include <cmath>

namespace boards::graphics {

template <typename Real>
struct Vector3 {
    Real x = 0;
    Real y = 0;
    Real z = 0;

    Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3 operator*(Real factor) const { return {x * factor, y * factor, z * factor}; }
    Vector3 operator*(const Vector3& v) const { return {x * v.x, y * v.y, z * v.z}; }

    friend Real dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend Real length(const Vector3& v) { return std::sqrt(dot(v, v)); }
    friend Vector3 cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

using Vec3 = Vector3<float>;
using PreciseVec3 = Vector3<double>;

inline PreciseVec3 precise(Vec3 v) { return {v.x, v.y, v.z}; }

struct Mat3 {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};

    Mat3 transposed() const { return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}; }
    Mat3 rowsScaled(const Vec3& scale) const { return {x * scale.x, y * scale.y, z * scale.z}; }
    float determinant() const { return dot(x, cross(y, z)); }

    // Takes normals where this matrix takes their surfaces, up to length and the determinant's sign.
    Mat3 cofactors() const { return {cross(y, z), cross(z, x), cross(x, y)}; }

    friend Vec3 operator*(const Vec3& v, const Mat3& m) { return m.x * v.x + m.y * v.y + m.z * v.z; }
    Mat3 operator*(const Mat3& m) const { return {x * m, y * m, z * m}; }
};

}  // namespace boards::graphics
