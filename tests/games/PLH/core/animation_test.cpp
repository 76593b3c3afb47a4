#include "games/PLH/core/animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fatal_end.h"
#include "fresh_records.h"
#include "games/shared/geometry.h"
#include "pc/directory.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

constexpr char kDatabase[] = "runfiles\\animdata.dbs";

// A figure of two parts and the stand that its man type plays for every action.
const std::string kFigure =
    "MANTYPE 1 2 PART 0 ENDPART PART 1 OFFSET 0 0 -400 FROM 0 MODEL 7 ENDPART\n"
    "ANIM 0 1 2 10 FRAME 0 PART 0 0 0 0 PART 1 0 0 0\n";

struct Database : FreshRecords {
    Database() { AnimReset(); }
    ~Database() override { AnimFree(); }

    // The reason with which loading ended the program, after the key that the fatal exit waits for.
    std::string fatalOf(const std::string& text) {
        pc.write(kDatabase, text);
        const auto end = fatalEndOf(pc, [] { LoadAnimDatabase(kDatabase); });
        return end ? std::to_string(end->status) + ": " + end->reason() : "went on";
    }

    test::Pc pc;
};

void expectRows(const QRCMAT3& m, const QRCMAT3& wanted) {
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(m[row].x, wanted[row].x, 1e-5) << row;
        EXPECT_NEAR(m[row].y, wanted[row].y, 1e-5) << row;
        EXPECT_NEAR(m[row].z, wanted[row].z, 1e-5) << row;
    }
}

TEST_F(Database, FilesNamedWithinFilesAreReadInPlaceAndEveryRecordKeepsWhatItSays) {
    pc.write("runfiles\\arms.dbs",
             "mantype 0 2 PART 0 ENDPART\n"
             "  part 1 offset 10 20 30 FROM 0 MODEL 12 TEXTURE PEN 3 255 0 0 ENDPART\n"
             "File runfiles\\legs.dbs\n");
    pc.write("runfiles\\legs.dbs", "MATANIM 10 1 2 0 frame 0 PART 0 2 0 0 0 1 0 0 0 1 PART 1 1 0 0 0 1 0 0 0 1\n");
    pc.write(kDatabase,
             "FILE runfiles\\arms.dbs\n"
             "ANIM 19 2 2 12.5\n"
             " FRAME 0 OFFSET 1 2 3 PART 0 90 0 0 PART 1 0 0 0\n"
             " FRAME 1 PART 0 0 0 0 OFFSET 4 5 6 PART 1 -30 45 10\n"
             "anim 0 1 2 8 FRAME 0 PART 0 0 0 0 PART 1 0 0 0 anim 1 1 2 8 FRAME 0 PART 0 0 0 0 PART 1 0 0 0\n"
             "anim 2 1 2 8 FRAME 0 PART 0 0 0 0 PART 1 0 0 0 anim 3 1 2 8 FRAME 0 PART 0 0 0 0 PART 1 0 0 0\n");
    ASSERT_EQ(fatalOf(pc.read(kDatabase)), "went on");

    const ManType& type = *ManTypes[0];
    EXPECT_EQ(type.PartCount, 2);
    EXPECT_EQ(type.parts[1].Offset, (QRCVEC{10, 20, 30}));
    EXPECT_EQ(type.parts[1].ModelNumber, 12);
    EXPECT_EQ(type.parts[0].Offset, QRCVEC{});

    const Anim& anim = *Anims[19];
    EXPECT_EQ(anim.FrameCount, 2);
    EXPECT_FLOAT_EQ(anim.FrameRate, 12.5F);
    EXPECT_EQ(anim.pose(0, 0).offset, (QRCVEC{1, 2, 3}));
    EXPECT_EQ(anim.pose(0, 1).offset, QRCVEC{});  // a part without its OFFSET keeps none
    EXPECT_EQ(anim.pose(1, 1).offset, (QRCVEC{4, 5, 6}));
    expectRows(anim.pose(0, 0).rotation, {{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}});  // a quarter turn about the vertical
    QRCMAT3 wanted;
    constexpr float kDegree = std::numbers::pi_v<float> / 180;
    games::MAT_from_euler(&wanted, -30 * kDegree, 45 * kDegree, 10 * kDegree);
    expectRows(anim.pose(1, 1).rotation, wanted);
    // Matrix rows are taken as written, however long.
    expectRows(Anims[10]->pose(0, 0).rotation, {{{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
}

TEST_F(Database, ADamagedFileEndsTheProgramWithItsReason) {
    pc.write("runfiles\\self.dbs", "FILE runfiles\\self.dbs\n");
    pc.write("runfiles\\ping.dbs", "FILE runfiles\\pong.dbs\n");
    pc.write("runfiles\\pong.dbs", "FILE runfiles\\ping.dbs\n");
    const std::string anim0 = "ANIM 0 1 1 8 FRAME 0 PART 0 0 0 0\n";
    const struct {
        std::string text, reason;
    } cases[] = {
        {"BONES 3", "unrecognised keyword BONES"},
        {"ANIM 20 1 1 8 FRAME 0 PART 0 0 0 0", "error in database file"},
        {"ANIM -1 1 1 8 FRAME 0 PART 0 0 0 0", "error in database file"},
        {"ANIM 4 1 19 8 FRAME 0", "error in database file"},
        {"ANIM 4 1 1 eight FRAME 0 PART 0 0 0 0", "error in database file"},
        {"ANIM 4 2 1 8 FRAME 0 PART 0 0 0 0", "error in database file"},  // the file ends before frame 1
        {"FILE", "error in filename"},
        {"ANIM 4 1 1 8 FRAME 0 PART 0 0 0", "error in database file"},
        {"ANIM 4 1 1 8 FRAME 1 PART 0 0 0 0", "Non sequential frame 0 in anim 4"},
        {"ANIM 4 1 1 8 SCENE 0 PART 0 0 0 0", "Invalid anim keyword SCENE in anim 4, frame 0"},
        {"ANIM 4 1 2 8 FRAME 0 PART 0 0 0 0 PART 2 0 0 0", "Non sequential part 1 in anim 4, frame 0"},
        {"ANIM 4 1 1 8 FRAME 0 BONE 0 0 0 0", "Invalid anim keyword BONE in anim 4 (wanted PART)"},
        {"ANIM 4 1 1 8 FRAME 0 OFFSET 1 2 PART 0 0 0 0", "Invalid OFFSET in anim"},
        {"ANIM 4 1 1 8 FRAME 0 OFFSET 1 2", "Invalid OFFSET in anim"},
        {anim0 + anim0, "Attempt to redefine animation 0"},
        {kFigure + "MANTYPE 1 1 PART 0 ENDPART", "attempt to redefine mantype 1"},
        {"MANTYPE 10 1 PART 0 ENDPART", "error in database file"},
        {"MANTYPE 1 19", "error in database file"},
        {"MANTYPE 1 2 PART 0 ENDPART PART 1 OFFSET 0 0 1 FROM 1 ENDPART", "error in database file"},
        {"MANTYPE 1 2 PART 0 ENDPART PART 1 OFFSET 0 0 1 ENDPART", "error in database file"},
        {"MANTYPE 1 1 PART 0 OFFSET 0 0 1 from 0 ENDPART", "error in database file"},
        {"MANTYPE 1 1 PART 0 endpart", "unrecognised keyword endpart in mantype 1"},
        {"MANTYPE 1 1 LIMB 0 ENDPART", "Unrecognised keyword LIMB in MANTYPE 1"},
        {"MANTYPE 1 2 PART 0 ENDPART PART 0 ENDPART", "Non sequential part no in MANTYPE 1"},
        {"MANTYPE 1 1 PART 0 PEN 8 1 2 3 ENDPART", "Illegal localpen number in part 0 mantype 1"},
        {"MODEL", "error in database file"},
        {"texture", "error in database file"},
        {"MANTYPE 1 1 PART 0 ENDPART", "error in database file"},  // its stand was never defined
        {"FILE runfiles\\self.dbs", "error in database file"},
        {"FILE runfiles\\ping.dbs", "error in database file"},
        {"FILE runfiles\\none.dbs", "Unable to open database file runfiles\\none.dbs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AnimReset();
        EXPECT_EQ(fatalOf(c.text), "1: " + c.reason);
    }
    AnimReset();
    EXPECT_EQ(fatalOf(kFigure), "went on");
}

TEST_F(Database, AModelOrATextureRecordSaysThatItIsNotSupported) {
    const auto shown = [](std::string_view text) {
        for (int row = 0; row < 50; ++row)
            if (textRow(row).find(text) != std::string::npos) return true;
        return false;
    };
    fatalOf("MODEL");
    EXPECT_TRUE(shown("*** MODELS NOT SUPPORTED ***"));
    fatalOf("TEXTURE");
    EXPECT_TRUE(shown("*** TEXTURES NOT SUPPORTED ***"));
}

// The shipped database: each figure the game plays, and each of the animations that its actions play, with as
// many parts as its man type.
TEST_F(Database, TheShippedDatabaseHoldsEveryFigureAndItsMoves) {
    pc.install("PLH/runfiles");
    pc::changeDirectory("c:\\PLH");
    ASSERT_EQ(fatalOf(pc.read(std::string("c:\\PLH\\") + kDatabase)), "went on");
    const struct {
        int type, parts;
        std::vector<int> anims;
    } figures[] = {{0, 15, {0, 1, 2, 3, 10}}, {3, 6, {12, 13, 14}}, {4, 1, {5}}, {6, 4, {15}}, {7, 3, {11}}};
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.type);
        ASSERT_TRUE(ManTypes[figure.type]);
        const ManType& type = *ManTypes[figure.type];
        EXPECT_EQ(type.PartCount, figure.parts);
        for (int part = 1; part < type.PartCount; ++part) EXPECT_LT(type.parts[part].FromPart, part);
        for (const int anim : figure.anims) {
            ASSERT_TRUE(Anims[anim]) << anim;
            EXPECT_EQ(Anims[anim]->PartCount, figure.parts) << anim;
            EXPECT_GT(Anims[anim]->FrameRate, 0) << anim;
        }
    }
    EXPECT_GE(Anims[2]->FrameCount, 22);
    EXPECT_EQ(Anims[5]->FrameCount, 24);  // one frame for each row of the droid's bob
    // What each action shows: a seat's fire raises the gun arm through the frames that a computer player shoots
    // from, its walk swings the legs and its stand leaves the arm down; a robot's fire raises both arms.
    const auto turn = [](int anim, int frame, int part) {  // in degrees from the part's rest
        const QRCMAT3& m = Anims[anim]->pose(frame, part).rotation;
        return std::acos(std::clamp((m[0].x + m[1].y + m[2].z - 1) / 2, -1.0F, 1.0F)) * 180 / std::numbers::pi;
    };
    constexpr int kGunArm = 3, kGunForearm = 4, kGunHand = 5, kRightThigh = 9, kRobotRightArm = 4;
    // Each part is turned by its own angles alone, so the forearm carries the raised arm's turn and the hand holds
    // the barrel level.
    for (int frame = 5; frame <= 20; ++frame) {
        EXPECT_GT(turn(ActionAnims[0][Fire], frame, kGunArm), 60) << frame;
        EXPECT_GT(turn(ActionAnims[0][Fire], frame, kGunForearm), 60) << frame;
        EXPECT_LT(turn(ActionAnims[0][Fire], frame, kGunHand), 20) << frame;
    }
    for (int frame = 0; frame < Anims[0]->FrameCount; ++frame) EXPECT_LT(turn(0, frame, kGunArm), 20) << frame;
    double stride = 0;
    for (int frame = 0; frame < Anims[ActionAnims[0][Walk]]->FrameCount; ++frame)
        stride = std::max(stride, turn(ActionAnims[0][Walk], frame, kRightThigh));
    EXPECT_GT(stride, 20);
    for (int frame = 0; frame < Anims[ActionAnims[3][Fire]]->FrameCount; ++frame)
        EXPECT_GT(turn(ActionAnims[3][Fire], frame, kRobotRightArm), 60) << frame;

    const ManType& crew = *ManTypes[0];
    EXPECT_EQ(crew.parts[4].Offset, (QRCVEC{0, 0, -400}));  // the forearm hangs from the upper arm's end
    EXPECT_EQ(crew.parts[5].Offset, (QRCVEC{0, 0, -150}));
}

}  // namespace
}  // namespace plh
