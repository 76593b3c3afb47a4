#include <cmath>

#include "operands.h"

using namespace mat;

namespace {

// Row operations that turn `matrix` into the identity turn `inverse` into its inverse.
struct Elimination {
    QRCMAT matrix;
    QRCMAT inverse = MAT_IDENTITY;

    // Clears matrix[row][pivot] with the pivot's row, which has been normalised.
    void eliminate(int row, int pivot) {
        const FLOAT32 factor = matrix[row][pivot];
        for (int column = 0; column < 4; ++column) {
            matrix[row][column] -= factor * matrix[pivot][column];
            inverse[row][column] -= factor * inverse[pivot][column];
        }
    }

    bool normalise(int row) {
        const FLOAT32 pivot = matrix[row][row];
        if (std::abs(pivot) < MAT_TOLERANCE) return false;
        for (int column = 0; column < 4; ++column) {
            matrix[row][column] /= pivot;
            inverse[row][column] /= pivot;
        }
        return true;
    }
};

QRCMAT transposedRotation(const QRCMAT& m) {
    QRCMAT transposed = MAT_IDENTITY;
    for (int row = 0; row < 3; ++row) transposed.setRow(row, {m[0][row], m[1][row], m[2][row]});
    return transposed;
}

}  // namespace

INT32 MAT_InvertSlow(const QRCMAT* m, QRCMAT* out) {
    Elimination system{load(m)};
    for (int row = 0; row < 4; ++row) {
        for (int pivot = 0; pivot < row; ++pivot) system.eliminate(row, pivot);
        if (!system.normalise(row)) return MAT_ERR_SINGULAR;
    }
    for (int pivot = 3; pivot > 0; --pivot) {
        for (int row = pivot - 1; row >= 0; --row) system.eliminate(row, pivot);
    }
    store(out, system.inverse);
    return 0;
}

INT32 MAT_Invert(const QRCMAT* m, QRCMAT* out) {
    QRCMAT inverse = transposedRotation(load(m));
    QRCMAT remainder;
    MAT_Mult(m, &inverse, &remainder);
    const bool rigid = MAT_IsUnitMatrix(&remainder);
    if (!rigid) return MAT_InvertSlow(m, out);

    inverse.setRow(QRCMAT::Position, -remainder.row(QRCMAT::Position));
    store(out, inverse);
    return 0;
}

INT32 MAT_Divide(const QRCMAT* a, const QRCMAT* b, QRCMAT* out) {
    QRCMAT inverse;
    if (MAT_Invert(a, &inverse) != 0) return MAT_ERR_SINGULAR;
    MAT_Mult(b, &inverse, out);
    return 0;
}
