#include "operands.h"

using namespace mat;

namespace {

QRCVEC times(QRCVEC v, const QRCMAT3& m) { return v.x * m[0] + v.y * m[1] + v.z * m[2]; }

void rotate(decltype(MAT_RotateX) rotate4, const QRCMAT3* m, FLOAT32 angle, QRCMAT3* out) {
    QRCMAT whole;
    MAT_Copy3To4(m, nullptr, &whole);
    rotate4(&whole, angle, &whole);
    MAT_Copy4To3(&whole, out, nullptr);
}

}  // namespace

void MAT_CopyMat3(const QRCMAT3* src, QRCMAT3* dst) { store(dst, load(src)); }

void MAT_MultVecMat3(const QRCVEC* v, const QRCMAT3* m, QRCVEC* out) { store(out, times(load(v), load(m))); }

void MAT_MultMat3(const QRCMAT3* a, const QRCMAT3* b, QRCMAT3* out) {
    const QRCMAT3 right = load(b);
    QRCMAT3 product = load(a);
    for (QRCVEC& row : product.rows) row = times(row, right);
    store(out, product);
}

void MAT_MultMatVecMatVec(const QRCMAT3* a, const QRCVEC* aOffset, const QRCMAT3* b, const QRCVEC* bOffset,
                          QRCMAT3* out, QRCVEC* outOffset) {
    const QRCVEC offset = times(load(aOffset), load(b)) + load(bOffset);
    MAT_MultMat3(a, b, out);
    store(outOffset, offset);
}

void MAT_LosToMat3(const QRCVEC* direction, const QRCVEC* up, QRCMAT3* out) {
    const QRCVEC forward = unit(load(direction));
    const QRCVEC right = unit(cross(load(direction), load(up)));
    store(out, {{right, forward, unit(cross(right, forward))}});
}

void MAT_RotateXMat3(const QRCMAT3* m, FLOAT32 angle, QRCMAT3* out) { rotate(MAT_RotateX, m, angle, out); }

void MAT_RotateYMat3(const QRCMAT3* m, FLOAT32 angle, QRCMAT3* out) { rotate(MAT_RotateY, m, -angle, out); }

void MAT_RotateZMat3(const QRCMAT3* m, FLOAT32 angle, QRCMAT3* out) { rotate(MAT_RotateZ, m, angle, out); }
