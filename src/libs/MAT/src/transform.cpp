#include <cmath>
#include <initializer_list>

#include "operands.h"

using namespace mat;

namespace {

enum Axis { X, Y, Z };

// Applies, before m, the rotation that turns axis `from` towards axis `to`.
void rotate(const QRCMAT* m, Axis from, Axis to, FLOAT32 angle, QRCMAT* out) {
    QRCMAT rotation = MAT_IDENTITY;
    rotation[from][from] = rotation[to][to] = std::cos(angle);
    rotation[from][to] = std::sin(angle);
    rotation[to][from] = -std::sin(angle);
    MAT_Mult(&rotation, m, out);
}

}  // namespace

void MAT_RotateX(const QRCMAT* m, FLOAT32 angle, QRCMAT* out) { rotate(m, Y, Z, angle, out); }

void MAT_RotateY(const QRCMAT* m, FLOAT32 angle, QRCMAT* out) { rotate(m, Z, X, angle, out); }

void MAT_RotateZ(const QRCMAT* m, FLOAT32 angle, QRCMAT* out) { rotate(m, X, Y, angle, out); }

void MAT_Translate(const QRCMAT* m, FLOAT32 x, FLOAT32 y, FLOAT32 z, QRCMAT* out) {
    QRCMAT translation = MAT_IDENTITY;
    translation.setRow(QRCMAT::Position, {x, y, z});
    MAT_Mult(&translation, m, out);
}

// Carries the axis onto +y, turns about that, and carries it back. Each call goes in front of the
// last, so a point meets these steps from the bottom up.
void MAT_RotateAboutAxis(const QRCMAT* m, const QRCVEC* point, const QRCVEC* axis, FLOAT32 angle, QRCMAT* out) {
    const QRCVEC p = load(point);
    const QRCVEC d = load(axis);
    const FLOAT32 bearing = std::atan2(d.x, d.y);
    const FLOAT32 climb = std::atan2(d.z, std::hypot(d.x, d.y));

    QRCMAT result;
    MAT_Translate(m, p.x, p.y, p.z, &result);
    MAT_RotateZ(&result, -bearing, &result);
    MAT_RotateX(&result, climb, &result);
    MAT_RotateY(&result, angle, &result);
    MAT_RotateX(&result, -climb, &result);
    MAT_RotateZ(&result, bearing, &result);
    MAT_Translate(&result, -p.x, -p.y, -p.z, out);
}

void MAT_RotateAboutAxisFast(const QRCMAT* m, const QRCVEC* point, const QRCVEC* axis, FLOAT32 angle, QRCMAT* out) {
    QRCVEC d = load(axis);
    if (MAT_UnitVec(&d) <= MAT_TOLERANCE) d = MAT_IDENTITY.row(Y);  // as MAT_RotateAboutAxis takes it
    const FLOAT32 c = std::cos(angle);
    const FLOAT32 s = std::sin(angle);

    QRCMAT rotation = MAT_IDENTITY;
    for (const Axis row : {X, Y, Z}) {
        const QRCVEC basis = MAT_IDENTITY.row(row);
        rotation.setRow(row, c * basis + s * cross(d, basis) + (1 - c) * d[row] * d);
    }
    QRCVEC turnedPoint;
    MAT_MultVecMat(point, &rotation, &turnedPoint);
    rotation.setRow(QRCMAT::Position, load(point) - turnedPoint);
    MAT_Mult(&rotation, m, out);
}
