// The figure types and animations: their files, the faults that end the program, and a figure posed for its frame
// against values worked out by hand.
#include "games/KORVA/scene/animation.h"

#include <numbers>

#include "games/KORVA/core/game.h"
#include "games/KORVA/scene/messages.h"
#include "stage.h"
#include "tests/support/fresh_process.h"

namespace korva {
namespace {

constexpr FLOAT32 kQuarter = std::numbers::pi_v<FLOAT32> / 2;

// A body with a head 100 ahead of it, and a tail that hangs from the head.
constexpr char kTwoParts[] =
    "beast 3 2\nbound_box 50 60 70\n"
    "PART 0 MODEL 7 TEXTURE ENDPART\n"
    "PART 1 OFFSET 0 100 0 FROM 0 MODEL 8 ENDPART\n";
// Two frames: the body turned a quarter left, then the whole figure lifted.
constexpr char kTurn[] =
    "turn 4 2 2 10.0\n"
    "FRAME 0 PART 0 90 0 0 PART 1 0 0 0\n"
    "FRAME 1 OFFSET 10 0 5 PART 0 90 0 0 PART 1 0 0 0\n";

void expectNear(QRCVEC seen, QRCVEC expected, std::size_t row = 0) {
    for (std::size_t axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(seen[axis], expected[axis], 1e-3f) << "row " << row << " axis " << axis;
}

void expectRows(const QRCMAT& mat, std::initializer_list<QRCVEC> rows) {
    std::size_t index = 0;
    for (const QRCVEC& row : rows) {
        expectNear(mat.row(index), row, index);
        ++index;
    }
}

struct Figures : Stage {
    Figures() {
        for (auto& type : mantype_table) type.reset();
        for (auto& animation : anim_table) animation.reset();
        frame_time = 0.05f;
    }

    void load(const std::string& types, const std::string& animations) {
        pc.write("c:\\runfiles\\mantypes.dbs", "figs\\beast.dbs\n");
        pc.write("c:\\runfiles\\anims.dbs", "figs\\turn.dbs\n");
        pc.write("c:\\figs\\beast.dbs", types);
        pc.write("c:\\figs\\turn.dbs", animations);
        reason = exitReasonOf(ANIM_load_all);
    }

    FIGURE posed() {
        FIGURE figure;
        figure.mantype = 3;
        figure.anim = 4;
        figure.heading = kQuarter;
        figure.position = {1000, 2000, 300};
        return figure;
    }

    std::string reason;
};

TEST_F(Figures, TheFilesGiveEachPartItsModelAndPlaceAndEachFrameItsTurns) {
    load(kTwoParts, kTurn);
    EXPECT_EQ(reason, "did not exit");
    const MANTYPE& type = *ANIM_mantype(3);
    EXPECT_EQ(type.part_count, 2);
    EXPECT_EQ(type.bound_box, (std::array<FLOAT32, 3>{50, 60, 70}));
    EXPECT_EQ(std::tuple(type.part[0].model, type.part[1].model, type.part[1].parent), std::tuple(7, 8, 0));
    EXPECT_EQ(type.part[1].offset, (QRCVEC{0, 100, 0}));

    const ANIMATION& animation = *anim_table[4];
    EXPECT_EQ(std::tuple(animation.frame_count, animation.part_count, animation.frame_rate), std::tuple(2, 2, 10.0f));
    const QRCMAT3& turn = animation.frames[1][0];
    EXPECT_NEAR(turn[0].y, 1, 1e-6f) << "the first axis turns to the second";
    EXPECT_EQ(animation.offsets, (std::vector<QRCVEC>{{0, 0, 0}, {10, 0, 5}}));
}

TEST_F(Figures, APoseTurnsEveryPartByTheHeadingAndHangsItFromItsParent) {
    load(kTwoParts, kTurn);
    FIGURE figure = posed();
    EXPECT_EQ(ANIM_set_pose(&figure), kPosed);
    expectRows(figure.part[0].model.mat, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1000, 2000, 300}});
    expectRows(figure.part[1].model.mat, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1000, 1900, 300}});
    EXPECT_FLOAT_EQ(figure.anim_frame, 0.5f);

    figure.anim_frame = 1;
    ANIM_set_pose(&figure);
    expectNear(figure.frame_offset, {0, 10, 5});  // turned with the figure
    expectRows(figure.part[0].model.mat, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1000, 2010, 305}});
    expectRows(figure.part[1].model.mat, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1000, 1910, 305}});
}

TEST_F(Figures, AFigureThatOnlyMovesIsMovedWithoutNewTurns) {
    load(kTwoParts, kTurn);
    FIGURE figure = posed();
    ANIM_set_pose(&figure);
    figure.part[1].model.mat.m[0][0] = 42;  // a turn that a new pose would overwrite
    figure.position += QRCVEC{1, 2, 3};
    ANIM_set_pose(&figure);
    EXPECT_EQ(figure.part[1].model.mat.m[0][0], 42);
    expectRows(figure.part[0].model.mat, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1001, 2002, 303}});
    EXPECT_EQ(figure.part[1].model.mat.row(QRCMAT::Position), (QRCVEC{1001, 1902, 303}));
}

TEST_F(Figures, TheFrameWrapsAtEitherEnd) {
    std::string frames = "walk 4 10 1 10.0\n";
    for (int frame = 0; frame < 10; ++frame) frames += "FRAME " + std::to_string(frame) + " PART 0 0 0 0\n";
    load("one 3 1 BOUND_BOX 1 1 1 PART 0 ENDPART\n", frames);
    FIGURE figure = posed();
    figure.anim_frame = 9.5f;
    EXPECT_EQ(ANIM_set_pose(&figure), kWrapped);
    EXPECT_EQ(figure.anim_frame, 0);
    EXPECT_EQ(figure.part[0].model.mat.row(QRCMAT::Position), figure.position) << "no offsets: the root is in place";

    figure.anim_speed = -1;
    figure.anim_frame = 0.2f;
    EXPECT_EQ(ANIM_set_pose(&figure), kWrapped);
    EXPECT_EQ(figure.anim_frame, 9);

    figure.anim_frame = 12;
    ANIM_set_pose(&figure);
    EXPECT_EQ(textAt(1, 31, 16), "Frame Too Large!");
}

TEST_F(Figures, WhatCannotBePosedIsSaidAndLeftAlone) {
    load(kTwoParts, "one 4 1 1 5.0 FRAME 0 PART 0 0 0 0\n");
    FIGURE figure = posed();
    EXPECT_EQ(ANIM_set_pose(&figure), kNotPosed);
    EXPECT_EQ(textAt(1, 31, 17), "diff. no. parts 2");
    EXPECT_EQ(textAt(1, 32, 28), "animation 4  frame 0.000000 ");
    figure.anim = 9;
    EXPECT_EQ(ANIM_set_pose(&figure), kNotPosed);
    EXPECT_EQ(textAt(1, 33, 21), "Null animation number");
    EXPECT_FALSE(figure.part[0].defined);
}

TEST_F(Figures, AnOrientationTurnsTheFigureInPlaceOfTheHeading) {
    load(kTwoParts, kTurn);
    FIGURE figure = posed();
    figure.anim_frame = 1;
    QRCMAT upsideDown = {{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}};
    EXPECT_EQ(ANIM_set_pose2(&figure, &upsideDown), kPosed);
    EXPECT_EQ(figure.frame_offset, (QRCVEC{10, 0, -5}));
    expectRows(figure.part[0].model.mat, {{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}, {1000, 2000, 300}});
    expectRows(figure.part[1].model.mat, {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {900, 2000, 300}});
}

// The cart's figure, of parts that each hang from the one before.
std::string cart(int parts) {
    std::string text = "cart 0 " + std::to_string(parts) + " BOUND_BOX 1 1 1\n";
    for (int k = 0; k < parts; ++k) text += "PART " + std::to_string(k) + " ENDPART\n";
    return text;
}

TEST_F(Figures, ABrokenFileEndsTheProgramNamingIt) {
    struct Case {
        std::string types, animations, reason;
    };
    const std::string good = kTwoParts, turn = kTurn;
    const std::string badType = "Error in Mantype file figs\\beast.dbs",
                      badAnim = "Error in animation file figs\\turn.dbs";
    for (const Case& c : {
             Case{"beast 3 2 BOUND_BOX 1 1 1 PART 0 ENDPART PART 1 OFFSET 0 0 0 FROM 1 ENDPART", turn, badType},
             {"beast 3 2 BOUND_BOX 1 1 1 PART 0 ENDPART PART 1 OFFSET 0 0 0 FROM 20 ENDPART", turn, badType},
             {"beast 3 1 BOUND_BOX 1 1 1 PART 0 MODEL 256 ENDPART", turn, badType},
             {"beast 50 1 BOUND_BOX 1 1 1 PART 0 ENDPART", turn, badType},
             {"beast 3 21 BOUND_BOX 1 1 1", turn, badType},
             {cart(10), turn, badType},  // the cart's record holds 9 parts
             {cart(9), turn, "did not exit"},
             {"beast 3 2 BOUND_BOX 1 1 1 PART 0 ENDPART PART 1", turn, badType},
             {"beast 3 1 BOUND_BOX 1 1 1 part 0 ENDPART", turn, "Unrecognised keyword part in MANTYPE 3"},
             {"beast 3 2 BOUND_BOX 1 1 1 PART 1 ENDPART", turn, "Non sequential part no in MANTYPE 3"},
             {"beast 3 1 BOX 1 1 1", turn, "Missing bounding box in MANTYPE figs\\beast.dbs"},
             {"beast 3 1 BOUND_BOX 1 1 1 PART 0 SCALE 2 ENDPART", turn, "unrecognised keyword SCALE in mantype 3"},
             {good, "turn 4 0 2 10.0", badAnim},
             {good, "turn 4 2 2 10.0 FRAME 0 PART 0 90 0 0 PART 1 0 0", badAnim},
             {good, "turn 4 1 1 10.0 FRAME 1 PART 0 0 0 0", "Non sequential frame 1 in anim 4"},
             {good, "turn 4 1 1 10.0 FRAMES 0", "Invalid anim keyword FRAMES in anim 4, frame 0"},
             {good, "turn 4 1 1 10.0 FRAME 0 BONE 0 0 0 0", "Invalid anim keyword BONE in anim 4 (wanted PART)"},
             {good, "turn 4 1 2 10.0 FRAME 0 PART 1 0 0 0", "Non sequential part 1 in anim 4, frame 0"},
         }) {
        test::inFreshProcess([&] {
            load(c.types, c.animations);
            EXPECT_EQ(reason, c.reason) << c.types << " / " << c.animations;
        });
    }
}

TEST_F(Figures, AFigureNumberTakenTwiceEndsTheProgram) {
    test::inFreshProcess([&] {
        pc.write("c:\\figs\\again.dbs", kTwoParts);
        pc.write("c:\\runfiles\\mantypes.dbs", "figs\\again.dbs figs\\again.dbs\n");
        EXPECT_EQ(exitReasonOf(ANIM_load_all), "attempt to redefine mantype 3 in figs\\again.dbs");
    });
}

}  // namespace
}  // namespace korva
