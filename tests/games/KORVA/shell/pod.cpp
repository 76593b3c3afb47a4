#include "pod.h"

#include "ctrl.h"
#include "exp.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/shell/main_loop.h"
#include "pc/memory.h"
#include "pc/timing.h"
#include "pix.h"

namespace korva {
namespace {

constexpr std::uint32_t kPassMilliseconds = 10;

}  // namespace

Pod::Pod() {
    for (const char* path : {"config.qrc", "system"}) pc.install(path);
    EXP_Open(EXP_VERSION);
    CTRL_Open(CTRL_VERSION);
    PIX_Open(PIX_VERSION);
    pod_games = 2;
    channel_mask = 3;
    GRAPH_init();
    pc.takeOutput();
}

Pod::~Pod() {
    PIX_Close();
    CTRL_Close();
    EXP_Close();
}

// At least one pass, and as many more as the time allows: a pass also takes the boards' time.
void Pod::run(float seconds) {
    const float end = run_timer().time() + seconds;
    do {
        pc::delay(kPassMilliseconds);
        GAME_pass();
    } while (run_timer().time() < end);
}

float Pod::secondsUntil(const std::function<bool()>& done, float limit) {
    const float start = run_timer().time();
    while (!done()) {
        if (run_timer().time() - start > limit) {
            ADD_FAILURE() << "not done after " << limit << " s";
            break;
        }
        run(0);
    }
    return run_timer().time() - start;
}

std::string Pod::textAt(int column, int row, int count) {
    constexpr std::uint32_t kTextMemory = 0xB8000, kRowBytes = 160;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>(pc::peek16(kTextMemory + row * kRowBytes + (column + i) * 2));
    return text;
}

void Pod::tap(int seat, Button button) {
    hold(seat, button, true);
    run(0.2f);
    hold(seat, button, false);
    run(0.2f);
}

}  // namespace korva
