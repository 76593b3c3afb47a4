#include <cmath>

#include "operands.h"

using namespace mat;

void MAT_Mult(const QRCMAT* a, const QRCMAT* b, QRCMAT* out) {
    const QRCMAT left = load(a);
    const QRCMAT right = load(b);
    QRCMAT product{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int k = 0; k < 4; ++k) product[row][column] += left[row][k] * right[k][column];
        }
    }
    store(out, product);
}

void MAT_Copy(const QRCMAT* src, QRCMAT* dst) { store(dst, load(src)); }

void MAT_Identity(QRCMAT* m) { store(m, MAT_IDENTITY); }

VBOOL MAT_IsUnitMatrix(const QRCMAT* m) {
    const QRCMAT given = load(m);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!(std::abs(given[row][column] - MAT_IDENTITY[row][column]) <= MAT_TOLERANCE)) return FALSE;
        }
    }
    return TRUE;
}

void MAT_MultVec4Mat(const QRCVEC* v, const QRCMAT* m, FLOAT32 out[4]) {
    if (!out) return;
    const QRCVEC p = load(v);
    const QRCMAT by = load(m);
    for (int column = 0; column < 4; ++column) {
        out[column] = p.x * by[0][column] + p.y * by[1][column] + p.z * by[2][column] + by[3][column];
    }
}

void MAT_MultVecMat(const QRCVEC* v, const QRCMAT* m, QRCVEC* out) {
    FLOAT32 product[4];
    MAT_MultVec4Mat(v, m, product);
    store(out, {product[0], product[1], product[2]});
}

void MAT_Copy4To3(const QRCMAT* m, QRCMAT3* rotation, QRCVEC* position) {
    const QRCMAT whole = load(m);
    store(rotation, {{whole.row(0), whole.row(1), whole.row(2)}});
    store(position, whole.row(QRCMAT::Position));
}

void MAT_Copy3To4(const QRCMAT3* rotation, const QRCVEC* position, QRCMAT* out) {
    QRCMAT whole = MAT_IDENTITY;
    for (int row = 0; row < 3; ++row) whole.setRow(row, load(rotation)[row]);
    whole.setRow(QRCMAT::Position, load(position));
    store(out, whole);
}
