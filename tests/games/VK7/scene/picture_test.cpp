// What each window ends up showing: visibility, drawing order, detail and overlays.
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/eggs.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/scene/priorities.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/visibility.h"
#include "pix.h"
#include "stage.h"

namespace vk7 {
namespace {

struct Picture : Stage {
    Picture() { startGraphics(); }

    static void shareGame() {
        currentGames = 1;
        seatsInPlay = 2;
    }

    static void buildFigures() {
        for (int row = 0; row < kRows; ++row) FIGURE_init(players[row], slots::figure(row));
        FIGURE_init_wyvorn(0);
    }
};

TEST_F(Picture, ADoorThatIsDownHidesWhatIsBehindItFromBothSides) {
    loadArena("0 30000 5000 0 23 1 1 1\n0 19000 9000 0 22 1 1 1\n0 10000 5000 0 19 1 1 1\n");
    const auto seen = [&](int zone, QRCVEC target) {
        playerZone[0] = zone;
        VIS_update_views();
        look(0, target - QRCVEC{0, 4000, 0}, target);
        return middleOf(0);
    };
    constexpr QRCVEC kWall{0, 30000, 5000}, kDoor{0, 19000, 9000}, kBlock{0, 10000, 5000};

    EXPECT_EQ(seen(Zone::Centre, kWall), kNothing);
    EXPECT_EQ(seen(Zone::Centre, kDoor), kGreenPixel);
    EXPECT_EQ(seen(Zone::North, kBlock), kRedPixel);  // the wall beyond it
    EXPECT_EQ(seen(Zone::East, kDoor), kGreenPixel);

    lifts[0][1].state = LiftState::Rising;
    EXPECT_EQ(seen(Zone::Centre, kWall), kRedPixel);
    EXPECT_EQ(seen(Zone::North, kBlock), kBluePixel);

    arenaObjects[0][Zone::North][1].viewState[0] = ViewState::KeptOut;
    EXPECT_EQ(seen(Zone::North, kWall), kNothing);
}

TEST_F(Picture, FiguresAreCulledOnlyWhenBehindAndFarOrBehindADoor) {
    loadArena("");
    buildFigures();
    GFX_set_fov(0, 70);
    const auto isListed = [&](QRCVEC position, Cull mode = Cull::Apply) {
        placeFigure(players[1], position);
        placeFigure(players[0], {0, 0, -9000});
        look(0, {}, {0, 1, 0});
        VIS_update_view(0, mode, 0);
        look(0, position - QRCVEC{0, 4000, 0}, position);
        return middleOf(0) != kNothing;
    };

    EXPECT_TRUE(isListed({9848, 1736, 0}));  // 80 degrees to the right
    EXPECT_FALSE(isListed({9848, -1736, 0}));
    EXPECT_FALSE(isListed({0, 8000, 0}, Cull::Measure));
    EXPECT_EQ(std::tuple(players[0].dist[1], players[0].viewCos[1]), std::tuple(8000.0f, 1.0f));
    EXPECT_TRUE(isListed({0, -2900, 0}));

    playerZone[1] = Zone::North;
    EXPECT_FALSE(isListed({0, 25000, 0}));
}

TEST_F(Picture, TheSecondSeatOfASharedGameSeesTheCreatureWithItsOwnEyes) {
    loadArena("");
    shareGame();
    buildFigures();
    placeFigure(wyvorns[0], {0, 20000, 0});
    look(2, {}, {0, -1, 0});
    look(1, {}, {0, 1, 0});
    VIS_update_creature(1);
    EXPECT_EQ(middleOf(1), kGreenPixel);

    wyvorns[0].part[0].viewState[0] = ViewState::KeptOut;
    VIS_update_creature(0);
    EXPECT_EQ(middleOf(1), kNothing);
}

TEST_F(Picture, EachWindowOfASharedGameDrawsItsOwnZoneInFront) {
    loadArena("0 14000 5000 0 19 1 1 1\n0 19000 5000 0 23 9 9 9\n");
    shareGame();
    lifts[0][1].state = LiftState::Up;
    VIS_update_views();
    for (const int row : {0, 1}) look(row, {0, 10000, 5000}, {0, 20000, 5000});

    viewZone = {Zone::Centre, Zone::North};
    viewDirty[1] = true;
    VIEW_refresh_priorities();
    EXPECT_EQ(std::tuple(middleOf(0), middleOf(1)), std::tuple(kBluePixel, kRedPixel));

    // Sorting the first window again must not disturb the second.
    playerDirty[0] = true;
    VIEW_refresh_priorities();
    EXPECT_EQ(std::tuple(middleOf(0), middleOf(1)), std::tuple(kBluePixel, kRedPixel));
}

TEST_F(Picture, OneSlotsSortingLeavesTheOthersRequestsAlone) {
    loadArena("");
    viewDirty[0] = viewDirty[2] = true;
    VIEW_refresh_priorities();
    EXPECT_THAT(viewDirty, testing::ElementsAre(false, false, true, false));
}

TEST_F(Picture, ThingsAreLayeredAboutTheirZonesPriority) {
    loadArena("0 0 0 0 23 1 1 1\n0 0 9000 0 12 1 1 1\n0 0 0 0 50 1 1 1\n");
    buildFigures();
    views[0].setEye({0, 0, 1000});
    bullets[0].type = BulletType::Flying;
    bullets[0].setPosition({0, 16500, 2500});
    bulletZone[0] = Zone::NorthRamp;
    players[1].pos.z = 9000;
    wyvornNewZone[0] = Zone::None;
    viewDirty[0] = true;
    VIEW_refresh_priorities();

    const auto priorityOf = [](int zone, int index) { return arenaObjects[0][zone][index].model.priority; };
    EXPECT_THAT((std::array{priorityOf(0, 0), priorityOf(0, 1), priorityOf(0, 2), priorityOf(0, 3)}),
                testing::ElementsAre(99, 97, 99, 98));
    EXPECT_EQ(priorityOf(Zone::NorthRamp, 0), 49);
    EXPECT_EQ(priorityOf(Zone::North, 0), 51);  // seen from below
    EXPECT_EQ(players[0].part[15].model.priority, 100);
    EXPECT_EQ(players[1].part[15].model.priority, 99);  // on the roof
    EXPECT_EQ(bulletPriority[0][0], 52);
    EXPECT_EQ(wyvorns[0].part[9].model.priority, 46);
    EXPECT_EQ(eggs[0][15].model.priority, 50);

    demoRunning[0] = viewDirty[0] = true;
    views[0].mode = ViewMode::OrbitIn;
    VIEW_refresh_priorities();
    EXPECT_EQ(priorityOf(Zone::Centre, 0), priorityOf(Zone::NorthRamp, 0));
    EXPECT_EQ(wyvorns[0].part[9].model.priority, 10);
}

TEST_F(Picture, AFarFigureChangesModelOnlyOnTheChannelThatSeesItFromAfar) {
    loadArena("");
    shareGame();
    numPlayers = 4;
    buildFigures();
    placeFigure(players[3], {0, 0, 5000});
    look(0, {0, -15000, 5000}, players[3].pos);
    look(1, {0, -14999, 5000}, players[3].pos);
    for (const int seat : {0, 1}) VIS_update_view(seat, Cull::Apply, seat);
    EXPECT_EQ(std::tuple(middleOf(0), middleOf(1)), std::tuple(kBluePixel, kWhitePixel));

    // A figure that is built again has its near models, and must be swapped again.
    FIGURE_init(players[3], slots::figure(3));
    placeFigure(players[3], {0, 0, 5000});
    VIS_update_view(0, Cull::Apply, 0);
    EXPECT_EQ(middleOf(0), kBluePixel);
}

TEST_F(Picture, ClosedPitsStayOutOfTheViewsAndOfTheWay) {
    loadArena("12000 12000 0 0 11 1 1 1\n9500 40000 3000 0 16 1 1 1\n");
    ARENA_set_pits(1, false);
    for (const int zone : {Zone::Centre, Zone::North}) {
        EXPECT_FALSE(arenaObjects[1][zone][1].active);
        EXPECT_EQ(arenaObjects[1][zone][1].viewState[1], ViewState::KeptOut);
        EXPECT_TRUE(arenaObjects[0][zone][1].active);
    }
    EXPECT_THAT(beaconsMuted, testing::ElementsAre(false, true));
}

TEST_F(Picture, PregameOverlaysGoToTheWindowsOfTheirGameAndAllLeaveAgain) {
    loadBitmaps();
    const auto isBlank = [&](int window) {
        render();
        const pc::Image& picture = boards.picture(window);
        return picture == pc::Image(picture.width, picture.height);
    };

    PREGAME_overlay_show(1);
    EXPECT_TRUE(isBlank(0));
    EXPECT_EQ(pixel(1, 10, screenCentreY), kWhitePixel);
    EXPECT_EQ(pixel(1, screenCentreX - 85, screenHeight - 30), kRedPixel);
    PREGAME_show_waiting(1);  // a narrower message
    EXPECT_EQ(pixel(1, screenCentreX - 85, screenHeight - 30), kNothing);

    shareGame();
    PREGAME_overlay_show(0);
    EXPECT_EQ(pixel(0, screenCentreX + 30, screenCentreY), kRedPixel | kGreenPixel);
    PREGAME_overlay_hide(0);
    EXPECT_TRUE(isBlank(0) && isBlank(1));
}

TEST_F(Picture, TheBannerGrowsFromADotToItsFullSize) {
    loadBitmaps();
    GAMEEND_banner_show(1);
    EXPECT_EQ(pixel(1, screenCentreX + 8, screenCentreY), kNothing);

    frameTime = 0.001f;
    for (int pass = 0; pass < 3000; ++pass) GAMEEND_banner_zoom(1);
    EXPECT_EQ(pixel(1, screenCentreX + 127, screenCentreY + 33), kRedPixel);
    EXPECT_EQ(pixel(1, screenCentreX + 131, screenCentreY), kNothing);
    EXPECT_EQ(middleOf(0), kNothing);

    GAMEEND_banner_hide(1);
    EXPECT_EQ(middleOf(1), kNothing);
}

std::string emptyFlic(int frames) {
    pc::ByteWriter header, frame;
    for (const UINT32 value : {0U, frames << 16 | 0xAF12U, 199U << 16 | 319, 0U, 20U}) header.u32(value);
    for (const UINT32 value : {16, 0xF1FA, 0, 0}) frame.u32(value);
    std::string file(pc::charactersOf(header.bytes()));
    file.resize(128);
    for (int i = 0; i < frames; ++i) file += pc::charactersOf(frame.bytes());
    return file;
}

TEST_F(Picture, TheFlicBorrowsTheScreenAndGivesItBack) {
    FLIC_open();
    EXPECT_TRUE(FLIC_played_through()) << "a missing file must not hold attract up";
    EXPECT_FALSE(FLIC_is_open());

    static std::vector<int> restored;
    restored.clear();
    hooks.restoreAttractDisplay = [](int seat) { restored.push_back(seat); };
    pc.write("c:\\runfiles\\wyvflic.flc", emptyFlic(5));
    FLIC_open();
    render();
    EXPECT_EQ(PIX_GetPixelSize(PIX_CHANNEL1), PIX_32);
    EXPECT_FALSE(FLIC_played_through());
    render();
    render();
    EXPECT_TRUE(FLIC_played_through());
    EXPECT_THAT(restored, testing::ElementsAre(0, 1));

    FLIC_close();
    EXPECT_EQ(PIX_GetPixelSize(PIX_CHANNEL1), PIX_16);
    EXPECT_EQ(PIX_GetProcessorStatus(), 0);
}

TEST(FlicSwitch, GivesMinutesOrNever) {
    test::Pc pc;
    for (const auto& [argument, report] : {std::pair{"/F5", "Flic delay = 5 minutes \n"},
                                           {"/f12", "Flic delay = 12 minutes \n"},
                                           {"/F1204", "Flic delay = 120 minutes \n"},
                                           {"/F0n", "No Flic \n"},
                                           {"/F", ""}}) {
        FLIC_read_switch(argument);
        FLIC_report_delay();
        EXPECT_EQ(pc.takeOutput(), report) << argument;
    }
}

}  // namespace
}  // namespace vk7
