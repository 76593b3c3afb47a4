#include "games/VK7/scene/flic.h"

#include <optional>

#include "games/VK7/core/edition.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/render.h"
#include "pc/console.h"
#include "pc/maths.h"
#include "pix.h"
#include "timer.h"

namespace vk7 {
namespace {

constexpr int kSecondsPerMinute = 60;

struct Playback {
    PIXFLICINFO info{};
    QrcTimer sinceFrame;
    bool started = false;  // the screen has been given over to it
};

std::optional<Playback> playback;
bool playedThrough = false;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The FLIC's colours need 32-bit pixels.
void takeOverScreen() {
    GFX_blank_screen(PIX_32);
    playback->started = true;
    if (!hooks.restoreAttractDisplay) return;
    for (int seat = 0; seat < kSeats; ++seat) hooks.restoreAttractDisplay(seat);
}

}  // namespace

void FLIC_read_switch(std::string_view argument) {
    constexpr std::size_t kSwitchLength = 2, kMostDigits = 3;
    const auto after = [argument](std::size_t i) {
        return kSwitchLength + i < argument.size() ? argument[kSwitchLength + i] : '\0';
    };

    int minutes = after(0) - '0';
    for (std::size_t i = 1; i < kMostDigits && isDigit(after(i)); ++i) minutes = minutes * 10 + (after(i) - '0');

    flicEnabled = false;
    flicDelay = after(1) == 'n' || after(1) == 'N' ? kFlicNever : minutes * kSecondsPerMinute;
}

void FLIC_report_delay() {
    if (flicDelay == kFlicNever) {
        pc::write("No Flic \n");
    } else if (flicDelay > 0) {
        pc::print("Flic delay = %d minutes \n", pc::truncate(flicDelay / kSecondsPerMinute));
    }
}

void FLIC_count_down_delay() {
    if (flicDelay < kFlicNever) TIME_count_down(flicDelay);
}

void FLIC_open() {
    if (playback) return;
    playback.emplace();
    playedThrough = false;
    const INT32 result = PIX_OpenFlic(std::string(kFlicFile).c_str(), PIX_FLIC_SCREEN, &playback->info);
    if (result >= 0) return;

    PIX_PrintError(result);
    PIX_CloseFlic();  // the player counts as active even after a failed open
    playback.reset();
    playedThrough = true;
}

bool FLIC_is_open() { return playback.has_value(); }

bool FLIC_played_through() { return playedThrough; }

void FLIC_close() {
    if (!playback) return;
    PIX_CloseFlic();
    playback->started ? GFX_blank_screen(PIX_16) : GFX_clear_views(kBothViews);
    playback.reset();
    playedThrough = true;
}

void FLIC_show_frame() {
    if (!playback->started) takeOverScreen();
    if (paused || playback->sinceFrame.time() <= flicInterval) return;

    playback->sinceFrame.time(0);
    const INT32 result = PIX_ShowFlicFrame((screenWidth - kFlicWidth) / 2, 0, false, &playback->info);
    if (result == PIX_ERR_FLIC_FRAME) PIX_PrintError(result);  // and the film has ended
    if (result < 0 || playback->info.loopCount > 0) playedThrough = true;
}

}  // namespace vk7
