// Where faces land, and which of them is in front.
#include <cmath>

#include "tests/boards/graphics/looks_like.h"
#include "tests/boards/graphics/stage/stage.h"

namespace test {
namespace {

class Geometry : public testing::Test, public Stage {};

TEST_F(Geometry, RightIsPlusXAndUpIsPlusZ) {
    show({panel(20, 60, 40, 60, 200), {kRed}});
    frame();
    EXPECT_EQ(count(kRed), 20 * 10);
    EXPECT_EQ(at(110, 70), kRed);
    EXPECT_EQ(at(129, 79), kRed);
}

TEST_F(Geometry, ModelIsScaledThenTurnedAndTheViewIsTheCamerasPose) {
    // Both face -x, with +y on their right.
    const QRCMAT turnedLeft{{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    PIXMODEL strip = model({{{{panel(0, 10, 0, 10, 0), {kRed}}}}});
    strip.mat = turnedLeft;
    strip.mat.setRow(QRCMAT::Position, {400, 75, 7});
    strip.scale = {3, 1, 1};
    show(strip);
    PIXVIEW view{.mat = turnedLeft, .update = PIX_VIEW_MATRIX};
    view.mat.setRow(QRCMAT::Position, {500, 70, 7});
    PIX_SetView(PIX_VIEW1, &view);
    frame();
    EXPECT_EQ(count(kRed), 30 * 10);
    EXPECT_EQ(at(105, 90), kRed);
    EXPECT_EQ(at(134, 99), kRed);
}

TEST_F(Geometry, BacksAreCulledUnlessTwoSidedAndAMirroredModelKeepsItsFront) {
    show({panel(10, 0, 0, 10, 100), {kRed}});
    show({.corners = panel(30, 20, 0, 10, 100), .colours = {kGreen}, .flags = kTwoSided});
    PIXMODEL mirrored = model({{{{panel(40, 50, 0, 10, 100), {kBlue}}}}});
    mirrored.scale.x = -1;
    show(mirrored);
    frame();
    EXPECT_EQ(count(kRed), 0);
    EXPECT_EQ(count(kGreen), 100);
    EXPECT_EQ(count(kBlue), 100);
}

TEST_F(Geometry, FloorThroughTheEyesPlaneIsCutAtBothClipDistances) {
    window.nearClip = 20;
    window.farClip = 100;
    setWindow();
    show({{{-5000, -900, -10}, {5000, -900, -10}, {5000, 900, -10}, {-5000, 900, -10}}, {kGreen}});
    frame();
    EXPECT_EQ(count(kGreen), 200 * 40);
    EXPECT_EQ(at(0, 110), kGreen);
    EXPECT_EQ(at(199, 149), kGreen);
}

TEST_F(Geometry, WindowLargerThanThePictureIsClippedToIt) {
    window.maxX = 351;
    window.maxY = 900;
    setWindow();
    show({panel(-900, 900, -900, 900, 100), {kRed}});
    frame();
    EXPECT_EQ(count(kRed), 351 * 247);
}

TEST_F(Geometry, TranslucentFanThroughTheNearPlaneHasNoCrackAndNoDoubleSeam) {
    constexpr int kSpokes = 24;  // some run through pixel centres
    const auto rim = [](int spoke) {
        const float angle = spoke % kSpokes * 2 * M_PI / kSpokes, x = 900 * std::cos(angle);
        return QRCVEC{x + 0.5f, 100 + x / 4, 900 * std::sin(angle) + 0.5f};
    };
    Part fan;
    for (int spoke = 0; spoke < kSpokes; ++spoke)
        fan.faces.push_back({.corners = {{0.5f, 100, 0.5f}, rim(spoke), rim(spoke + 1)}, .kind = Kind::Pen});
    PIXMODEL glass = model({fan});
    glass.pen[0] = colourOf(kWhite, PIX_PEN_TRANSLUCENT);
    show(glass);
    frame();
    EXPECT_THAT(at(0, 0), LooksLike(0x808080));
    EXPECT_EQ(count(at(0, 0)), 200 * 200);
}

TEST_F(Geometry, DepthCountsOnlyWithinOnePriority) {
    show({panel(-50, -40, 0, 10, 100), {kGreen}}, 5);   // near, in an earlier slot
    show({panel(-200, 200, 0, 20, 200), {kRed}}, 5);    // the wall
    show({panel(0, 900, 0, 900, 9000), {kBlue}}, 6);    // far behind, but higher
    show({panel(2, 3, 0, 1, 10), {kWhite}}, -1000000);  // right in front, but lower
    show({panel(120, 140, 0, 20, 200), {kWhite}}, 5);   // a decal on the wall
    frame();
    EXPECT_EQ(at(55, 95), kGreen);
    EXPECT_EQ(at(105, 95), kBlue);
    EXPECT_EQ(at(125, 95), kRed);
    EXPECT_EQ(count(kWhite), 100);
}

TEST_F(Geometry, FacesThatCrossAreCutWhereTheyMeet) {
    show({panel(-50, 50, 0, 10, 100), {kRed}});
    show({{{-20, 80, 0}, {20, 120, 0}, {20, 120, 10}, {-20, 80, 10}}, {kGreen}});
    frame();
    EXPECT_EQ(at(99, 95), kGreen);
    EXPECT_EQ(at(100, 95), kRed);
}

TEST_F(Geometry, TranslucentFacesGoFarToNearAndAreHiddenByOpaqueOnes) {
    PIXMODEL glass = model({{{{.corners = panel(0, 40, 0, 40, 100), .kind = Kind::Pen, .index = 0},
                              {.corners = panel(0, 80, 0, 80, 200), .kind = Kind::Pen, .index = 1}}}});
    glass.pen[0] = colourOf(kRed, PIX_PEN_TRANSLUCENT);
    glass.pen[1] = colourOf(kBlue, PIX_PEN_TRANSLUCENT);
    show(glass);
    show({panel(30, 60, 0, 15, 150), {kGreen}});
    show({panel(0, 400, 300, 400, 1000), {kWhite}}, 1);
    frame();
    EXPECT_THAT(at(105, 95), LooksLike(0x800040));
    EXPECT_THAT(at(130, 95), LooksLike(0x808000));
    EXPECT_EQ(at(105, 65), kWhite);
}

TEST_F(Geometry, MaskHidesPartsOnlyOfAModelOfSeveral) {
    PIXMODEL several = model({{{{panel(0, 10, 0, 10, 100), {kRed}}}}, {{{panel(10, 20, 0, 10, 100), {kGreen}}}}});
    several.mask = 0x1;
    show(several);
    PIXMODEL single = model({{{{panel(20, 30, 0, 10, 100), {kBlue}}}}});
    single.mask = 0xFFFF;
    show(single);
    frame();
    EXPECT_EQ(count(kRed), 0);
    EXPECT_EQ(count(kGreen), 100);
    EXPECT_EQ(count(kBlue), 100);
}

TEST_F(Geometry, BackdropsFollowTheEyeAndIgnoreClipDistancesAndDepthCue) {
    PIXMODEL sky =
        model({{.stars = {{{10.5f, 100, 20.5f}, kWhite}, {{-9.5f, 100, 0.5f}, 0x02000000 | kRed}}, .backdrop = true}});
    sky.scale = {0.005f, 0.005f, 0.005f};
    show(sky);
    PIXMODEL hills = model({{{{panel(0, 1e5, -1e5, 0, 1e6), {kGreen}}}}});
    hills.id |= PIX_ID_BACKDROP;
    show(hills);
    PIXVIEW view{.mat = MAT_IDENTITY, .update = PIX_VIEW_POSITION};
    view.mat.setRow(QRCMAT::Position, {3e4, -5e4, 700});
    PIX_SetView(PIX_VIEW1, &view);
    PIX_SetDepthCue(0.1f);
    frame();
    EXPECT_EQ(at(110, 79), kWhite);
    EXPECT_EQ(count(kGreen), 100);
    EXPECT_THAT(at(90, 99), LooksLike(0x400000));

    PIX_SetTwinkleFrame(2);
    frame();
    EXPECT_EQ(at(90, 99), kRed);
    EXPECT_EQ(count(kWhite), 1);
}

TEST_F(Geometry, EachChannelKeepsItsOwnPrioritiesIdsAndWindows) {
    const UINT32 far = show({panel(0, 20, 0, 20, 200), {kRed}});
    show({panel(0, 10, 0, 10, 100), {kGreen}});
    const INT32 blue = model({{{{panel(0, 20, 0, 20, 200), {kBlue}}}}}).id;
    PIX_UpdateWithoutRender();
    PIX_SelectChannels(PIX_CHANNEL2);
    PIX_ModifyModelPriority(far, 1);
    PIX_ModifyModelID(far, blue);
    frame();
    EXPECT_EQ(at(105, 95, 0), kGreen);
    EXPECT_EQ(at(105, 95, 1), kBlue);

    PIX_SwitchWindow(PIX_CHANNEL1, PIX_WINDOW1, PIX_OFF);
    frame();
    EXPECT_EQ(at(105, 95, 0), kBlack);
    EXPECT_EQ(at(105, 95, 1), kBlue);
}

TEST_F(Geometry, PartialUpdatesReachTheirFields) {
    PIXMODEL square = model({{{{.corners = panel(0, 10, 0, 10, 0), .kind = Kind::Pen, .index = 15}}}});
    const UINT32 slot = show(square);
    frame();
    square.mat = {{{0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {5, 100, 0, 1}}};  // rolled a quarter to the left
    square.scale.x = 2;
    square.pen[15] = colourOf(kRed);
    for (const UINT32 field : {PIX_MODEL_ROTATION, PIX_MODEL_POSITION, PIX_MODEL_SCALE, PIX_MODEL_PENS, PIX_MODEL_ID,
                               PIX_MODEL_OTHER, PIX_MODEL_MATRIX}) {
        square.update = field;
        PIX_SetModel(slot, &square);
        frame();
    }
    EXPECT_EQ(count(kRed), 200);
    EXPECT_EQ(at(95, 80), kRed);
    EXPECT_EQ(PIX_GetProcessorStatus(), 0);
}

}  // namespace
}  // namespace test
