#include "ride_fixture.h"

#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/core/track_files.h"
#include "games/KORVA/play/track_display.h"
#include "games/KORVA/scene/display_object.h"
#include "pc/format.h"

namespace korva {

namespace {

constexpr std::string_view kAimPoints = R"(
line.bin
  MIDDLE 2
    -500 0 0   500 0 0
    -500 2000 0   500 2000 0
  LEFT 0
  RIGHT 0
veer.bin
  MIDDLE 2
    -500 0 0   500 0 0
    -500 2000 0   500 2000 0
  LEFT 2
    -1500 0 0   -500 0 0
    -2500 2000 0   -1500 2000 0
  RIGHT 2
    500 0 0   1500 0 0
    1500 2000 0   2500 2000 0
)";

void track(std::string& text, std::string& adds, std::string_view base, std::string_view group, double x, int count,
           int split) {
    text += pc::format("ASSEMBLY %s\n", group);
    std::string parent(group);
    for (int i = 1; i <= count; ++i) {
        const std::string name = pc::format("%s::%03d", base, i);
        text += pc::format("ASSEMBLY %s \"%s\"\n", name, i == split ? "veer.bin" : "line.bin");
        text += pc::format("POSITION %s AT %d %d 0 ANGLES 0 0 0\n", name, i == 1 ? int(x) : 0, i == 1 ? 0 : 4000);
        adds += pc::format("ADD %s TO %s\n", name, parent);
        parent = name;
    }
}

// The sounds a card starts: slot 1 on card 0, slot 2 on card 1.
INT8 soundStartAt(int card, int sound, int voice, int volume, QRCVEC, FLOAT32 range) {
    ride_calls.push_back(
        pc::format("sound %d on card %d voice %d volume %d range %.0f", sound, card, voice, volume, range));
    return INT8(card + 1);
}

INT8 soundStart(int game, int sound, int, int volume) {
    ride_calls.push_back(pc::format("speech %d on card %d volume %d", sound, game & 1, volume));
    return INT8((game & 1) + 1);
}

void createBaddies(const WORLDNODE* node, int game, int slot, int stage, int channels, int which, int own) {
    ride_calls.push_back(pc::format("baddies of %s for game %d slot %d stage %d channels %d which %d own %d",
                                    node->name, game, slot, stage, channels, which, own));
}

void createEffect(int game, const QRCMAT*, const QRCVEC* v, int type) {
    ride_calls.push_back(v ? pc::format("effect %d for game %d moving %.0f %.0f %.0f", type, game, v->x, v->y, v->z)
                           : pc::format("effect %d for game %d", type, game));
}

}  // namespace

std::string straightStage(std::string_view world, int count, int split) {
    std::string text = pc::format("THIS %s\nASSEMBLY %s\n", world, world), adds;
    adds += pc::format("ADD TRACK_1 TO %s\nADD TRACK_2 TO %s\n", world, world);
    track(text, adds, "ONE", "TRACK_1", 0, count, split);
    track(text, adds, "TWO", "TRACK_2", 4000, count, split);
    if (split > 0) {
        text += pc::format("ASSEMBLY SPLIT_R_L_xTWO_%03d\nASSEMBLY SPLIT_L_R_xONE_%03d\n", split + 1, split + 1);
        adds += pc::format("ADD SPLIT_R_L_xTWO_%03d TO ONE::%03d\n", split + 1, split);
        adds += pc::format("ADD SPLIT_L_R_xONE_%03d TO TWO::%03d\n", split + 1, split);
    }
    return text + adds;
}

Ride::Ride() {
    ride_calls.clear();
    OBJ_reset_ids();
    for (SceneList& list : scene_lists) list.reset();
    player_sound_slot = {kNoSound, kNoSound};
    ride_outside = {};
    ride_outside.soundStartAt = soundStartAt;
    ride_outside.soundStart = soundStart;
    ride_outside.soundEnd = [](int, INT8) { return 1.0f; };
    ride_outside.soundClock = [] { return 0.5f; };
    ride_outside.volume = [](int entry) { return 100 + entry; };
    ride_outside.createBaddies = createBaddies;
    ride_outside.createEffect = createEffect;
    ride_outside.figureParts = [](int) { return 4; };
    ride_outside.figureModel = [](int, int part) { return INT32(part); };
    ride_outside.figureOffset = [](int, int part) { return QRCVEC{0, 0, 100.0f * FLOAT32(part)}; };
    ride_outside.figureParent = [](int, int part) { return part == 3 ? 1 : 0; };
}

Ride::~Ride() { ride_outside = {}; }

void Ride::load(std::initializer_list<std::string> stages) {
    pc.write("runfiles\\path.dbs", kAimPoints);
    std::string list;
    int n = 0;
    for (const std::string& stage : stages) {
        const std::string name = pc::format("runfiles\\s%d.dbs", n++);
        pc.write(name, stage);
        list += name + "\n";
    }
    pc.write("runfiles\\track.dbs", list);
    const TrackHooks hooks{.loadModel = [](const CHAR*) { return INT32(7); }};
    ASSERT_EQ(TRACK_load_all(kTrackListFile, hooks), "");
    stage_time.fill(60);
    game_setup[0].slot[0] = {CartMode::Rider, 0};
    game_setup[0].slot[1] = {CartMode::Driven, kNoOwner};
    cartOf(0, 0) = &carts[0];
    cartOf(0, 1) = &carts[1];
    carts[1].track_side = 1;
    carts[1].rider = 5;
    ASSERT_EQ(CART_init(&carts[0], 1), 0);
    ASSERT_EQ(CART_init(&carts[1], 1), 0);
}

void Ride::ride(CART& cart, int passes, INT8 stick) {
    for (int i = 0; i < passes; ++i) {
        joy_input[0][0].yval = stick;
        CART_step_human(0, &cart == &carts[0] ? 0 : 1);
    }
}

}  // namespace korva
