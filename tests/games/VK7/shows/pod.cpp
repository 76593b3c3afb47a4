#include "pod.h"

#include <algorithm>

#include "exp.h"
#include "games/VK7/core/animation.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/render.h"
#include "games/VK7/shows/attract.h"
#include "games/VK7/shows/attract_scenes.h"
#include "games/VK7/shows/credits.h"
#include "games/VK7/shows/difficulty_scene.h"
#include "games/VK7/shows/input.h"
#include "games/VK7/shows/pregame.h"
#include "games/VK7/shows/pregame_modes.h"
#include "games/VK7/shows/seat_lights.h"
#include "games/VK7/shows/training.h"
#include "pc/directory.h"
#include "pc/timing.h"
#include "pix.h"
#include "trk.h"

namespace vk7 {
namespace {

constexpr float kPassTime = 0.01f;

void runMode(int slot) {
    if (game_mode[slot] == GameMode::Attract) {
        ATTRACT_process(slot);
    } else {
        PREGAME_run_mode(slot);
    }
}

// What the tests change of the shows' own state, put back as the program starts with it.
void clearShows() {
    attract_mode = {};
    attractScene = {};
    titleReady = {};
    choiceSigns = {};
    flicEnabled = true;
    flicDelay = 0;
    flicInterval = 0.01f;
    announceOverride = false;
    cdUsable = {};
    gameMusic = {};
}

}  // namespace

Pod::Pod() {
    clearShows();
    for (const char* path : {"config.qrc", "system", "VK7"}) pc.install(path);
    pc::changeDirectory("c:\\VK7");
    EXP_Open(EXP_VERSION);
    CTRL_Open(CTRL_VERSION);
    PIX_Open(PIX_VERSION);
    GFX_count_channels();
    GFX_init();
    ANIM_load_all();
    ARENA_load_database();
    GFX_load_bitmaps();
    noCD = true;

    test::recordSentAtoms();
    for (int seat = 0; seat < kSeats; ++seat) {
        game_mode[seat] = GameMode::Attract;
        ATTRACT_start(seat);
    }
    pc.takeOutput();
}

// The seats' lamps are set only when they change, so they are put out as start-up leaves them.
Pod::~Pod() {
    for (const Light light : {Light::SinglePlay, Light::LinkUp}) INPUT_set_both_lights(light, Lit::Off);
    TRK_Close();
    PIX_Close();
    CTRL_Close();
    EXP_Close();
    test::sentAtoms.clear();
}

// The game loop's pass as far as the shows go: the program's own modes, from the start of a game on, are not here.
// Nor is the demo, which the program's attract mode runs beside ATTRACT_process, nor the operator's keys and pause.
void Pod::runPass() {
    frameTime = kPassTime;
    pc::delay(10);
    INPUT_joystick();
    for (curGame = 0; curGame < slotsToRun; ++curGame) {
        curPlayer = firstRowOf(curGame);
        runMode(curGame);
        if (slotsToRun == 1) game_mode[1] = game_mode[0];
    }
    curGame = curPlayer = 0;
}

void Pod::run(float seconds) {
    for (long passes = std::lround(seconds / kPassTime); passes > 0; --passes) runPass();
}

float Pod::secondsUntil(const std::function<bool()>& done, float limit) {
    int passes = 0;
    for (; !done() && passes * kPassTime < limit; ++passes) runPass();
    EXPECT_TRUE(done()) << "not within " << limit << " s";
    return passes * kPassTime;
}

float Pod::secondsUntil(GameMode mode, int slot) {
    return secondsUntil([=] { return game_mode[slot] == mode; });
}

void Pod::tap(int seat, Button button) {
    for (const bool down : {true, false}) {
        cards[seat].setButton(button, down);
        run(0.03f);
    }
}

void Pod::startAlone(int seat) {
    cards[seat].insertCoin();
    tap(seat, Button::Start);
}

void Pod::startTogether() {
    for (auto& card : cards) card.insertCoin();
    tap(0, Button::Link);
}

void Pod::startLinked(Role role) {
    isLinked = true;
    isMaster = role == Role::Master;
    otherPodWaits();
    startTogether();
    LINK_on_answer(true);
    LINK_on_request();
    run(0.03f);
}

int Pod::litPixels(int seat) {
    for (int pass = 0; pass < 4; ++pass) {
        GFX_render_frame();
        pc::delay(30);
    }
    return static_cast<int>(
        std::ranges::count_if(graphics.picture(seat).pixels, [](auto pixel) { return pixel != 0; }));
}

void otherPodWaits() {
    creditWaiting[2] = creditWaiting[3] = true;
    game_mode[2] = game_mode[3] = GameMode::Attract;
}

}  // namespace vk7
