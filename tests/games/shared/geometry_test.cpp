#include "games/shared/geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace games {
namespace {

constexpr FLOAT32 kQuarter = std::numbers::pi_v<FLOAT32> / 2;
constexpr FLOAT32 kClose = 1e-6f;
constexpr FLOAT32 kUnused = 7;  // in what the helpers must leave alone

void expectNear(QRCVEC actual, QRCVEC expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], kClose) << "axis " << axis;
}

void expectRows(ConstRows4 m, QRCMAT3 expected) {
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        expectNear({m[r][0], m[r][1], m[r][2]}, expected[r]);
    }
}

QRCMAT filled(FLOAT32 value) {
    QRCMAT m;
    for (auto& row : m.m)
        for (FLOAT32& element : row) element = value;
    return m;
}

QRCVEC turned(ConstRows4 m, QRCVEC v) {
    QRCVEC out;
    return *MAT_rotate_vector(m, &v, &out);
}

struct EulerCase {
    FLOAT32 a, b, e;
    QRCVEC from, to;
};

TEST(Geometry, EachEulerAngleTurnsAboutItsOwnAxis) {
    constexpr EulerCase kCases[] = {
        {kQuarter, 0, 0, {1, 0, 0}, {0, 1, 0}},  // a about up
        {0, kQuarter, 0, {0, 1, 0}, {0, 0, 1}},  // b about across
        {0, 0, kQuarter, {1, 0, 0}, {0, 0, 1}},  // e about forward
        {kQuarter, 0, kQuarter, {1, 0, 0}, {0, 0, 1}},
        {kQuarter, 0, kQuarter, {0, 0, 1}, {0, -1, 0}},  // e first, then a
    };
    for (const auto& [a, b, e, from, to] : kCases) {
        SCOPED_TRACE(testing::Message() << a << ' ' << b << ' ' << e);
        QRCMAT m = MAT_IDENTITY;
        expectNear(turned(MAT_from_euler4(m.m, a, b, e), from), to);
        QRCMAT3 nine;
        MAT_from_euler(&nine, a, b, e);
        expectRows(m.m, nine);
    }
}

TEST(Geometry, TwoAnglesAreTheEulerRotationWithoutRollAndOneAngleIsAHeading) {
    QRCMAT two = MAT_IDENTITY, euler = MAT_IDENTITY;
    MAT_from_two_angles(two.m, 0.3f, -1.1f);
    MAT_from_euler4(euler.m, 0.3f, -1.1f, 0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(two[r][c], euler[r][c], kClose) << r << ", " << c;

    expectRows(MAT_from_two_angles(two.m, kQuarter, kQuarter), {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}});
    const FLOAT32 c = std::cos(0.5f), s = std::sin(0.5f);
    expectRows(MAT_from_angle(two.m, 0.5f), {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}});
}

// One game keeps its orientations as three rows of four, of which it uses the first three columns.
TEST(Geometry, RowsOfFourKeepTheirFourthColumnAndAnyFourthRow) {
    FLOAT32 three[3][4] = {{0, 0, 0, kUnused}, {0, 0, 0, kUnused}, {0, 0, 0, kUnused}};
    const QRCMAT3 source{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    EXPECT_EQ(MAT_from_angle(three, 1), three);
    EXPECT_EQ(MAT_from_two_angles(three, 1, 2), three);
    EXPECT_EQ(MAT_from_euler4(three, 1, 2, 3), three);
    EXPECT_EQ(MAT_rotate_sincos(&source, 1, 0, three), three);
    for (const auto& row : three) EXPECT_EQ(row[3], kUnused);

    QRCMAT full = filled(kUnused);
    MAT_mul3(MAT_from_angle(full.m, 1), MAT_IDENTITY.m, full.m);
    MAT_copy_rot(MAT_IDENTITY.m, full.m);
    const QRCVEC north{0, 1, 0}, up{0, 0, 1};
    MAT_look_along(&north, &up, full.m);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(full[i][3], kUnused) << i;
        EXPECT_EQ(full[3][i], kUnused) << i;
    }
}

TEST(Geometry, RotatingBySineAndCosineTurnsEveryRowAboutUp) {
    const QRCMAT3 source{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    QRCMAT out = MAT_IDENTITY;
    expectRows(MAT_rotate_sincos(&source, 1, 0, out.m), {{{-2, 1, 3}, {-5, 4, 6}, {-8, 7, 9}}});
    expectRows(MAT_rotate_sincos(&source, 0, -1, out.m), {{{-1, -2, 3}, {-4, -5, 6}, {-7, -8, 9}}});
}

TEST(Geometry, AProductAppliesItsLeftMatrixFirstAndMayOverwriteEither) {
    QRCMAT heading = MAT_IDENTITY, pitch = MAT_IDENTITY, out = MAT_IDENTITY;
    MAT_copy_rot(QRCMAT{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}.m, heading.m);  // a quarter turn left
    MAT_copy_rot(QRCMAT{{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}}.m, pitch.m);    // a quarter turn up
    expectRows(MAT_mul3(heading.m, pitch.m, out.m), {{{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}});
    expectRows(MAT_mul3(pitch.m, heading.m, out.m), {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}});
    expectRows(MAT_mul3(heading.m, pitch.m, heading.m), {{{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}});
}

TEST(Geometry, APointIsARowAndAVectorMultipliedByTheMatrixIsAColumn) {
    const QRCMAT m{{{1, 2, 3, kUnused}, {4, 5, 6, kUnused}, {7, 8, 10, kUnused}, {kUnused, kUnused, kUnused, 1}}};
    const QRCVEC t{100, 200, 300};
    QRCVEC v{1, 0, 0}, out{};
    EXPECT_EQ(*MAT_transform_point(m.m, &v, &out, &t), (QRCVEC{101, 202, 303}));
    EXPECT_EQ(*MAT_rotate_vector(m.m, &v, &out), (QRCVEC{1, 2, 3}));
    EXPECT_EQ(*MAT_mul_vector(m.m, &v, &out), (QRCVEC{1, 4, 7}));
    v = {1, 1, 1};
    EXPECT_EQ(*MAT_transform_point(m.m, &v, &v, &t), (QRCVEC{112, 215, 319}));
    v = {1, 1, 1};
    EXPECT_EQ(*MAT_mul_vector(m.m, &v, &v), (QRCVEC{6, 15, 25}));
}

TEST(Geometry, VectorsAddSubtractCrossAndMeasure) {
    QRCVEC a{1, 2, 3}, b{0, 1, 0}, out{};
    EXPECT_EQ(*VEC_sub(&a, &b, &out), (QRCVEC{1, 1, 3}));
    EXPECT_EQ(*VEC_add_to(&a, &b), (QRCVEC{1, 3, 3}));
    const QRCVEC across{1, 0, 0}, forward{0, 1, 0};
    EXPECT_EQ(*VEC_cross(&across, &forward, &out), (QRCVEC{0, 0, 1}));
    EXPECT_EQ(*VEC_cross(&a, &b, &out), (QRCVEC{-3, 0, 1}));

    constexpr FLOAT32 kNaN = std::numeric_limits<FLOAT32>::quiet_NaN();
    const std::pair<QRCVEC, FLOAT32> kLengths[] = {
        {{3, 4, 0}, 5}, {{-2, -3, -6}, 7}, {{0, 0, 0}, 0}, {{kNaN, 1, 1}, 0}};
    for (const auto& [v, length] : kLengths) EXPECT_EQ(VEC_length(&v), length) << v.x << ' ' << v.y << ' ' << v.z;
}

TEST(Geometry, NormalisingKeepsAVectorOfNoLengthAsItIs) {
    QRCVEC v{0, 3, 4}, none{0, 0, 0};
    expectNear(*VEC_normalise(&v), {0, 0.6f, 0.8f});
    EXPECT_EQ(*VEC_normalise(&none), (QRCVEC{0, 0, 0}));
}

TEST(Geometry, LookingAlongADirectionMakesItTheForwardRow) {
    QRCMAT m = filled(0);
    const QRCVEC north{0, 1, 0}, east{2, 0, 0}, up{0, 0, 1};
    expectRows(MAT_look_along(&north, &up, m.m), {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
    expectRows(MAT_look_along(&east, &up, m.m), {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}});

    const QRCVEC zero{0, 0, 0};
    expectRows(MAT_look_along(&up, &up, m.m), {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}});
    expectRows(MAT_look_along(&zero, &up, m.m), {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}});
}

TEST(Geometry, TurningTowardsATargetStepsByTheShareOfTheDistanceCovered) {
    const QRCVEC target{0, 1, 0};
    const FLOAT32 half = std::sqrt(0.5f);
    QRCVEC v{1, 0, 0};
    expectNear(*VEC_turn_towards(&v, &target, 10, 50, 0.1f), {half, half, 0});
    v = {1, 0, 0};
    expectNear(*VEC_turn_towards(&v, &target, 10, -50, 0.1f), {half, half, 0});  // backing up turns as well

    // Arriving with the cart, or past it, or at an aim point already reached, is landing on the target exactly.
    for (const auto& [distance, speed] : {std::pair{10.f, 100.f}, {1.f, 1000.f}, {0.f, 5.f}, {0.f, 0.f}}) {
        v = {1, 0, 0};
        EXPECT_EQ(*VEC_turn_towards(&v, &target, distance, speed, 0.1f), target) << distance << ' ' << speed;
    }
}

}  // namespace
}  // namespace games
