#include "games/PLH/world/matrices.h"

#include <cmath>

namespace plh {
namespace {

struct SinCos {
    FLOAT32 s, c;
};
// In double precision, as the floating-point unit gives them, and stored as single.
SinCos sinCos(FLOAT32 a) { return {FLOAT32(std::sin(double(a))), FLOAT32(std::cos(double(a)))}; }

void setRow(QRCMAT& m, int row, FLOAT32 x, FLOAT32 y, FLOAT32 z) {
    m.m[row][0] = x;
    m.m[row][1] = y;
    m.m[row][2] = z;
}

// In each row, the pair (x, y) of columns `from` and `to` becomes (c x - s y, c y + s x).
void turnColumns(QRCMAT& m, FLOAT32 a, int from, int to) {
    const auto [s, c] = sinCos(a);
    for (int i = 0; i < 3; ++i) {
        const FLOAT32 x = m.m[i][from], y = m.m[i][to];
        m.m[i][from] = c * x - s * y;
        m.m[i][to] = c * y + s * x;
    }
}

// Rows `from` and `to`, x and y, become c x + s y and c y - s x: the turn of the columns, taken the other way.
void turnRows(QRCMAT& m, FLOAT32 a, int from, int to) {
    const auto [s, c] = sinCos(a);
    for (int j = 0; j < 3; ++j) {
        const FLOAT32 x = m.m[from][j], y = m.m[to][j];
        m.m[from][j] = c * x + s * y;
        m.m[to][j] = c * y - s * x;
    }
}

}  // namespace

void MatFromQuarterTurn(QRCMAT& m, int q) {
    // Row 0 is where local +x goes, row 1 where local +y goes.
    static constexpr FLOAT32 kRight[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    static constexpr FLOAT32 kForward[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const int turn = q & 3;
    setRow(m, 0, kRight[turn][0], kRight[turn][1], 0);
    setRow(m, 1, kForward[turn][0], kForward[turn][1], 0);
    setRow(m, 2, 0, 0, 1);
}

void MatRotateZ(QRCMAT& m, FLOAT32 a) { turnColumns(m, a, 0, 1); }
void MatRotateX(QRCMAT& m, FLOAT32 a) { turnColumns(m, a, 1, 2); }

void MatPreRotateZ(QRCMAT& m, FLOAT32 a) { turnRows(m, a, 0, 1); }
void MatPreRotateX(QRCMAT& m, FLOAT32 a) { turnRows(m, a, 1, 2); }
void MatPreRotateY(QRCMAT& m, FLOAT32 a) { turnRows(m, a, 2, 0); }

void MatSetRotateX(QRCMAT& m, FLOAT32 a) {
    const auto [s, c] = sinCos(a);
    setRow(m, 0, 1, 0, 0);
    setRow(m, 1, 0, c, s);
    setRow(m, 2, 0, -s, c);
}

void MatFromTwoAngles(QRCMAT& m, FLOAT32 a, FLOAT32 b) {
    const auto [sa, ca] = sinCos(a);
    const auto [sb, cb] = sinCos(b);
    setRow(m, 0, ca, sa, 0);
    setRow(m, 1, -sa * cb, ca * cb, sb);
    setRow(m, 2, sa * sb, -ca * sb, cb);
}

void MatTransposeMul(const QRCMAT& a, const QRCMAT& b, QRCMAT& destination) {
    QRCMAT result = destination;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            result.m[i][j] = a.m[0][i] * b.m[0][j] + a.m[1][i] * b.m[1][j] + a.m[2][i] * b.m[2][j];
        result.m[i][3] = 0;
    }
    destination = result;
}

}  // namespace plh
