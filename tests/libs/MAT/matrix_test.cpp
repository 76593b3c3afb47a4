#include "matrix.h"

#include <gmock/gmock.h>

#include <numbers>

#include "tests/support/test_pc.h"

namespace {

using testing::FloatNear;
using testing::Pointwise;

constexpr float kRightAngle = std::numbers::pi_v<float> / 2;

template <class T>
auto numbersOf(const T& value) {
    return std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(value);
}

#define EXPECT_CLOSE(actual, ...) EXPECT_THAT(numbersOf(actual), Pointwise(FloatNear(1e-4f), numbersOf(__VA_ARGS__)))

QRCVEC moved(QRCVEC point, const QRCMAT& m) {
    MAT_MultVecMat(&point, &m, &point);
    return point;
}

QRCMAT poseOf(TRKREC rec) {
    QRCMAT m;
    MAT_RecToMat(&rec, &m);
    return m;
}

const TRKREC kRecord{1, -2, 3, 0.4f, -0.7f, 1.1f};
const QRCMAT kPose = poseOf(kRecord);

TEST(Matrix, RotationsAreRightHandedAndComeFirst) {
    QRCMAT m;
    MAT_RotateX(nullptr, kRightAngle, &m);
    EXPECT_CLOSE(moved({1, 2, 3}, m), QRCVEC{1, -3, 2});
    MAT_RotateY(nullptr, kRightAngle, &m);
    EXPECT_CLOSE(moved({1, 2, 3}, m), QRCVEC{3, 2, -1});
    MAT_RotateZ(nullptr, kRightAngle, &m);
    MAT_Translate(&m, 10, 0, 0, &m);
    EXPECT_CLOSE(moved({1, 2, 3}, m), QRCVEC{-2, 11, 3});
}

TEST(Matrix, TheThreeByThreeSetAgreesExceptAboutY) {
    QRCMAT whole;
    MAT_RotateX(&kPose, 0.3f, &whole);
    MAT_RotateY(&whole, 0.5f, &whole);
    MAT_RotateZ(&whole, 0.7f, &whole);

    QRCMAT3 rotation, first;
    QRCVEC offset, firstOffset;
    MAT_Copy4To3(&kPose, &first, &firstOffset);
    MAT_RotateXMat3(&first, 0.3f, &rotation);
    MAT_RotateYMat3(&rotation, -0.5f, &rotation);
    MAT_RotateZMat3(&rotation, 0.7f, &rotation);

    offset = firstOffset;
    MAT_MultMatVecMatVec(&first, &firstOffset, &rotation, &offset, &rotation, &offset);
    MAT_Mult(&kPose, &whole, &whole);
    QRCMAT assembled;
    MAT_Copy3To4(&rotation, &offset, &assembled);
    EXPECT_CLOSE(assembled, whole);
}

TEST(Matrix, ARecordIsRollThenElevationThenAzimuth) {
    QRCMAT m;
    MAT_Translate(nullptr, 1, -2, 3, &m);
    MAT_RotateZ(&m, 0.4f, &m);
    MAT_RotateX(&m, -0.7f, &m);
    MAT_RotateY(&m, 1.1f, &m);
    EXPECT_CLOSE(kPose, m);

    TRKREC rec;
    MAT_MatToRec(&kPose, rec);
    EXPECT_CLOSE(rec, kRecord);
    m = poseOf({0, 0, 0, 0.5f, kRightAngle, 0.25f});
    MAT_MatToRec(&m, rec);
    EXPECT_CLOSE(rec, TRKREC{0, 0, 0, 0.75f, kRightAngle, 0});
}

TEST(Matrix, InvertsRigidAndScaledMatrices) {
    const QRCMAT quarterTurn{{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {5, 6, 7, 1}}};
    const QRCMAT sheared{{{2, 1, 0, 0}, {1, 4, 1, 0}, {0, 1, 3, 0}, {5, 6, 7, 1}}};
    for (const QRCMAT& m : {kPose, quarterTurn, sheared}) {
        QRCMAT inverse = m;
        ASSERT_EQ(MAT_Invert(&inverse, &inverse), 0);
        MAT_Mult(&m, &inverse, &inverse);
        EXPECT_CLOSE(inverse, MAT_IDENTITY);
    }

    QRCMAT out;
    MAT_Mult(&kPose, &sheared, &out);
    EXPECT_EQ(MAT_Divide(&sheared, &out, &out), 0);
    const QRCMAT zero{};
    EXPECT_EQ(MAT_InvertSlow(&quarterTurn, &out), -1);
    EXPECT_EQ(MAT_Divide(&zero, &sheared, &out), -1);
    EXPECT_CLOSE(out, kPose);
}

TEST(Matrix, BothAxisRotationsTurnAboutTheLine) {
    const QRCVEC point{1, 2, 3}, diagonal{2, 2, 2};
    QRCMAT slow, fast;
    MAT_RotateAboutAxis(nullptr, &point, &diagonal, 4 * kRightAngle / 3, &slow);
    EXPECT_CLOSE(moved({2, 2, 3}, slow), QRCVEC{1, 3, 3});

    for (const QRCVEC axis : {QRCVEC{3, -1, 2}, QRCVEC{0, 0, -1}, QRCVEC{}}) {
        MAT_RotateAboutAxis(&kPose, &point, &axis, 0.8f, &slow);
        MAT_RotateAboutAxisFast(&kPose, &point, &axis, 0.8f, &fast);
        EXPECT_CLOSE(fast, slow);
    }
}

TEST(Matrix, LineOfSightAndStandingUpright) {
    const QRCVEC position{1, 2, 3}, direction{-5, 0, 5}, up{0, 0, 9};
    QRCMAT m;
    MAT_LosToMat(&position, &direction, &up, &m);
    EXPECT_CLOSE(m, poseOf({1, 2, 3, kRightAngle, kRightAngle / 2, 0}));
    MAT_AlignZ(&m);
    EXPECT_CLOSE(m, poseOf({1, 2, 3, kRightAngle, 0, 0}));

    QRCMAT onItsSide = poseOf({0, 0, 0, 0.4f, 0, kRightAngle});
    MAT_AlignZ(&onItsSide);
    EXPECT_CLOSE(onItsSide, poseOf({0, 0, 0, 0.4f, 0, 0}));
}

TEST(Vector, ArithmeticTakesNullAsZeroAndMayWorkInPlace) {
    QRCVEC v{1, 2, 3};
    const QRCVEC w{4, 5, 6};
    MAT_CrossProd(&v, &w, &v);
    EXPECT_EQ(v, (QRCVEC{-3, 6, -3}));
    MAT_InterpolateVec(&v, &w, 0.5f, &v);
    MAT_MultAddVec(&v, &w, -1, &v);
    EXPECT_EQ(v, (QRCVEC{-3.5f, 0.5f, -4.5f}));
    MAT_AddVec(&v, &w, nullptr);

    v = {0, 3, 4};
    EXPECT_EQ(MAT_DistanceVec(nullptr, &v), 5);
    EXPECT_EQ(MAT_UnitVec(&v), 5);
    EXPECT_CLOSE(v, QRCVEC{0, 0.6f, 0.8f});
    MAT_CopyVec(nullptr, &v);
    EXPECT_EQ(MAT_UnitVec(&v), 0);
    EXPECT_EQ(v, QRCVEC{});
}

TEST(Matrix, PrintsInColumns) {
    test::Pc pc;
    const QRCVEC v{1, -2.5f, 100};
    MAT_PrintVec(&v);
    EXPECT_EQ(pc.takeOutput(), "    1.0000     -2.5000    100.0000  \n");
    pc::File file("dump", pc::Access::Write);
    MAT_FprintRecord(&file, &kRecord);
    MAT_FprintMatrix(&file, nullptr);
    EXPECT_THAT(pc.read("dump"),
                testing::StartsWith("   1.00000   -2.00000    3.00000    0.40000   -0.70000    1.10000 \n"
                                    "   1.00000    0.00000    0.00000    0.00000 \n"));
}

}  // namespace
