#include <gtest/gtest.h>

#include <numbers>

#include "games/PLH/world/matrices.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;

QRCMAT withPosition() {
    QRCMAT m{};
    MAT_Identity(&m);
    m.m[3][0] = 7;
    m.m[3][1] = 8;
    m.m[3][2] = 9;
    m.m[0][3] = 5;  // the fourth column is left alone
    return m;
}

void expectRow(const QRCMAT& m, int row, QRCVEC expected) {
    EXPECT_NEAR(m.m[row][0], expected.x, 1e-6) << "row " << row;
    EXPECT_NEAR(m.m[row][1], expected.y, 1e-6) << "row " << row;
    EXPECT_NEAR(m.m[row][2], expected.z, 1e-6) << "row " << row;
}

TEST(Matrices, QuarterTurnsCountModuloFour) {
    struct Case {
        int q;
        QRCVEC right, forward;
    };
    for (const Case& c :
         {Case{0, {1, 0, 0}, {0, 1, 0}}, Case{1, {0, -1, 0}, {1, 0, 0}}, Case{2, {-1, 0, 0}, {0, -1, 0}},
          Case{3, {0, 1, 0}, {-1, 0, 0}}, Case{5, {0, -1, 0}, {1, 0, 0}}, Case{-1, {0, 1, 0}, {-1, 0, 0}}}) {
        QRCMAT m = withPosition();
        MatFromQuarterTurn(m, c.q);
        expectRow(m, 0, c.right);
        expectRow(m, 1, c.forward);
        expectRow(m, 2, {0, 0, 1});
        expectRow(m, 3, {7, 8, 9});
    }
}

TEST(Matrices, AWholeTurnAboutZChangesNothingButRounding) {
    QRCMAT m = withPosition();
    MatFromTwoAngles(m, 0.3f, 0.7f);
    const QRCMAT before = m;
    MatRotateZ(m, 2 * kPi);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(m.m[i][j], before.m[i][j], 1e-5);
    expectRow(m, 3, {7, 8, 9});
    EXPECT_EQ(m.m[0][3], 5);
}

TEST(Matrices, TurnsActOnColumnsOrOnRows) {
    QRCMAT m = withPosition();
    MatRotateZ(m, kPi / 2);  // each row's (x, y) turned left: +x becomes +y
    expectRow(m, 0, {0, 1, 0});
    expectRow(m, 1, {-1, 0, 0});

    QRCMAT pre = withPosition();
    MatPreRotateZ(pre, kPi / 2);  // r0 = r1, r1 = -r0
    expectRow(pre, 0, {0, 1, 0});
    expectRow(pre, 1, {-1, 0, 0});

    QRCMAT x = withPosition();
    MatRotateX(x, kPi / 2);  // columns y and z: (y, z) -> (-z, y)
    expectRow(x, 1, {0, 0, 1});
    expectRow(x, 2, {0, -1, 0});

    QRCMAT px = withPosition();
    MatPreRotateX(px, kPi / 2);
    expectRow(px, 1, {0, 0, 1});
    expectRow(px, 2, {0, -1, 0});

    QRCMAT py = withPosition();
    MatPreRotateY(py, kPi / 2);
    expectRow(py, 0, {0, 0, -1});
    expectRow(py, 2, {1, 0, 0});
}

TEST(Matrices, TiltedDownByAQuarterTheViewLooksDownZ) {
    QRCMAT m = withPosition();
    MatSetRotateX(m, -kPi / 2);
    expectRow(m, 1, {0, 0, -1});  // forward
    expectRow(m, 2, {0, 1, 0});
    expectRow(m, 3, {7, 8, 9});
}

TEST(Matrices, ARotationTimesItsOwnTransposeIsTheIdentity) {
    QRCMAT a = withPosition();
    MatFromTwoAngles(a, 1.1f, -0.4f);
    QRCMAT out = withPosition();
    out.m[1][3] = 3;
    MatTransposeMul(a, a, out);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(out.m[i][j], i == j ? 1 : 0, 1e-6);
        EXPECT_EQ(out.m[i][3], 0);
    }
    expectRow(out, 3, {7, 8, 9});
}

}  // namespace
}  // namespace plh
