#include "games/PLH/scene/poses.h"

#include <gtest/gtest.h>

#include "fresh_records.h"
#include "games/PLH/core/animation.h"
#include "games/PLH/world/model_table.h"
#include "pc/runtime.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

// Three parts in a row: each hangs 100 from its parent along the parent's first or second axis. Frame 0 turns the
// root a quarter left and the middle a quarter right; frame 1 turns nothing.
constexpr char kChain[] =
    "MANTYPE 1 3 PART 0 ENDPART PART 1 OFFSET 0 100 0 FROM 0 ENDPART PART 2 OFFSET 100 0 0 FROM 1 ENDPART\n"
    "ANIM 0 2 3 10 FRAME 0 PART 0 90 0 0 PART 1 -90 0 0 PART 2 0 0 0\n"
    "  FRAME 1 OFFSET 5 5 5 PART 0 0 0 0 PART 1 0 0 0 PART 2 0 0 0\n"
    "ANIM 3 4 2 10 FRAME 0 PART 0 0 0 0 PART 1 0 0 0 FRAME 1 PART 0 0 0 0 PART 1 0 0 0\n"
    "  FRAME 2 PART 0 0 0 0 PART 1 0 0 0 FRAME 3 PART 0 0 0 0 PART 1 0 0 0\n";

struct Poses : FreshRecords {
    Poses() {
        CurGame = &GameRecords[0];
        CurModels() = ModelTable();
        pc.write("chain.dbs", kChain);
        AnimReset();
        LoadAnimDatabase("chain.dbs");
        FrameTime = 0.05F;  // a quarter frame a tick at the animation's 10 a second and half speed
        for (int part = 0; part < 3; ++part) body.PartModels[part] = 10 + part;
        InitBody(body, 1);
        body.PosePosition = {1000, 2000, 1460};
    }
    ~Poses() override { AnimFree(); }

    static QRCVEC at(int part) { return ModelAt(10 + part).model.mat.row(QRCMAT::Position); }
    static QRCVEC axis(int part, int row) { return ModelAt(10 + part).model.mat.row(row); }

    test::Pc pc;
    Body body;
};

void expectNear(QRCVEC got, QRCVEC wanted) {
    EXPECT_NEAR(got.x, wanted.x, 1e-3);
    EXPECT_NEAR(got.y, wanted.y, 1e-3);
    EXPECT_NEAR(got.z, wanted.z, 1e-3);
}

TEST_F(Poses, EachPartHangsFromItsParentAsTheParentIsTurnedAndTheHeadingTurnsTheWhole) {
    ASSERT_EQ(PoseBody(body), FrameKept);
    expectNear(axis(0, 0), {0, 1, 0});  // the root's own turn, a quarter to the left
    expectNear(at(0), {1000, 2000, 1460});
    expectNear(at(1), {900, 2000, 1460});  // (0, 100, 0) turned a quarter left
    expectNear(at(2), {900, 1900, 1460});  // (100, 0, 0) turned a quarter right; the frame's own offset is unused
    EXPECT_EQ(CurGame->ModelDirty[12], 6);

    body.PoseHeading = std::numbers::pi_v<float> / 2;
    ASSERT_EQ(PoseBody(body), FrameKept);
    expectNear(axis(0, 0), {-1, 0, 0});  // half a turn now
    expectNear(at(1), {1000, 1900, 1460});
    expectNear(axis(1, 0), {1, 0, 0});
    expectNear(at(2), {1100, 1900, 1460});
}

TEST_F(Poses, AMoveAloneShiftsThePartsAndTheEndOfTheAnimationGoesOnWithTheNextAction) {
    PoseBody(body);
    CurGame->ModelDirty = {};
    body.PosePosition = {1000, 2500, 1460};
    EXPECT_EQ(PoseBody(body), FrameKept);  // still frame 0
    expectNear(at(2), {900, 2400, 1460});
    EXPECT_EQ(CurGame->ModelDirty[12], 4);

    SetBodyAnim(body, Walk);  // the walk is animation 0 too, for this man type
    EXPECT_EQ(body.NextAction, Stand);
    body.AnimTime = 1.9F;
    EXPECT_EQ(PoseBody(body), AnimEnded);
    EXPECT_EQ(body.AnimTime, 0);
    EXPECT_EQ(body.Action, Stand);
    EXPECT_EQ(body.NextAction, kNoAction);
}

TEST_F(Poses, AnAnimationPlayedBackwardsWrapsToItsLastFrameAndOneAtRestStaysOnItsFrame) {
    body.AnimSpeed = -0.5F;
    EXPECT_EQ(PoseBody(body), AnimEnded);
    EXPECT_EQ(body.AnimTime, 1);
    body.AnimSpeed = 0;
    for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(PoseBody(body), FrameKept);
    EXPECT_EQ(body.AnimTime, 1);
}

TEST_F(Poses, ABodyWhoseAnimationDisagreesOrWasNeverDefinedIsNotPosed) {
    body.Anim = 3;  // two parts against the man type's three
    EXPECT_EQ(PoseBody(body), PartsDisagree);
    EXPECT_EQ(at(0), QRCVEC{});

    for (const UINT8 anim : {UINT8(7), UINT8(20)}) {
        body.Anim = anim;
        pc.type("x");
        EXPECT_THROW(PoseBody(body), pc::ProgramExit);
        EXPECT_NE(pc.takeOutput().find("***** error in database file *****"), std::string::npos);
    }
}

TEST_F(Poses, AnActionAskedForAgainRepeatsAndSomeFiguresKeepTheirOwn) {
    struct Case {
        int manType, action, asked;
        int anim, wantedAction, next;
    } cases[] = {
        {0, Stand, Walk, 1, Walk, Stand},       // a new action plays, then back to standing
        {0, Walk, Walk, 0, Walk, Walk},         // the one already running repeats
        {0, HitLeft, Walk, 0, HitLeft, -1},     // a seat's hit reaction is not cut short
        {3, Stand, TurnLeft, 13, Walk, Stand},  // the security robot walks for any other action
        {3, Walk, Fire, 14, Fire, Stand},       // but it fires with its fire animation
        {7, Stand, TurnLeft, 11, TurnLeft, Stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manType * 10 + c.asked);
        Body b;
        b.ManType = UINT8(c.manType);
        b.Action = INT8(c.action);
        b.AnimTime = 2;
        SetBodyAnim(b, c.asked);
        EXPECT_EQ(b.Anim, c.anim);
        EXPECT_EQ(b.Action, c.wantedAction);
        EXPECT_EQ(b.NextAction, c.next);
    }
}

}  // namespace
}  // namespace plh
