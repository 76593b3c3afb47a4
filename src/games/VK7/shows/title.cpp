// The title: the emblem turns before the panorama, the maker's logo flies to its corner, and the name lands.
#include <algorithm>
#include <cmath>

#include "ctrl.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/shows/attract_object.h"
#include "games/VK7/shows/attract_scenes.h"
#include "games/VK7/shows/coin_sign.h"
#include "games/VK7/shows/pictures.h"
#include "pc/console.h"
#include "stat.h"
#include "timer.h"

namespace vk7 {
namespace {

enum class TitleStep { Opening, Emblem, LogoFlies, NameGrows, BeforeSubtitle, BeforeCopyright, Standing, Over };

// When each step ends, on a timer that restarts after Opening, NameGrows, BeforeSubtitle and BeforeCopyright.
constexpr float kOpeningEnd = 0.9f;
constexpr float kEmblemEnd = 3;
constexpr float kFlightEnd = 3.5f;
constexpr float kGrowthEnd = 4;
constexpr float kTextDelay = 0.5f;
constexpr float kTitleEnd = 9;

constexpr int kScenesPerShow = 4;
constexpr int kCyclesPerSave = 200;

enum Offset { PanoramaSlot, NameSlot, SubtitleSlot, CopyrightSlot, BadgeSlot, LogoSlot };

constexpr int kNameY = 10;
constexpr int kSubtitleY = 100;
constexpr int kCopyrightY = 187;
constexpr Pixel kBadgeAt{6, 204};
constexpr float kSmallestName = 0.1f;  // of its full size

constexpr QRCVEC kEmblemOffset{0, 3600, 350};
constexpr QRCVEC kLogoStart{-3000, 2000, 600};
constexpr QRCVEC kLogoRest{5200, 10500, -4300};
constexpr QRCVEC kLogoVelocity = (kLogoRest - kLogoStart) / (kFlightEnd - kEmblemEnd);

struct Title {
    QrcTimer timer{0, COUNT_UP, STOPPED};
    PARTOBJ logo;
};

PerSeat<Title> titles;
PerSeat<TitleStep> title_mode{};
int titleCycles = 0;

void playEffect(int seat, Sound sound) {
    SOUND_play_2d(cardOfSeat(seat), sound, kAnyChannel, volumes[Volume::Effects]);
}

void showPicture(int seat, Offset offset, int priority, Bitmap picture, Pixel at) {
    ARENAOBJ object;
    placePicture(object, slots::overlay(seat, offset), priority, picture, at);
    present(object, windowView[seat]);
}

// At 0 it is a speck at the top edge; at 1 it stands in its place.
void showName(int seat, float growth) {
    const BitmapFile& name = kBitmapFiles[Bitmap::Title];
    const float scale = std::lerp(kSmallestName, 1.0f, growth * growth);
    const int width = static_cast<int>(name.width * scale);
    const Pixel at{screenCentreX - width / 2, static_cast<int>(kNameY * growth)};

    ARENAOBJ object;
    placePicture(object, slots::overlay(seat, NameSlot), priority::kOverlay, Bitmap::Title, at);
    object.setSize(width, std::trunc(name.height * scale));
    present(object, windowView[seat]);
}

void moveLogo(int seat, QRCVEC position) {
    titles[seat].logo.setPosition(position);
    present(titles[seat].logo, windowView[seat]);
}

void restartAt(int seat, TitleStep step) {
    titles[seat].timer.time(0);
    title_mode[seat] = step;
}

void endOpening(int seat) {
    PARTOBJ& logo = titles[seat].logo;
    logo.reset(slots::overlay(seat, LogoSlot), objectModels[Model::MakerLogo], priority::kOverlayFace);
    logo.setPosition(kLogoStart);
    COIN_SIGN_hide(seat);
    restartAt(seat, TitleStep::Emblem);
}

void launchLogo(int seat) {
    ATTRACT_OBJECT_fade_out(seat);
    PIX_RemoveModelFromView(slots::overlay(seat, BadgeSlot), windowView[seat]);
    title_mode[seat] = TitleStep::LogoFlies;
}

void flyLogo(int seat, float time) {
    if (time <= kFlightEnd) return moveLogo(seat, titles[seat].logo.position() + kLogoVelocity * frameTime);
    moveLogo(seat, kLogoRest);
    showName(seat, 0);
    COIN_SIGN_show(seat);
    title_mode[seat] = TitleStep::NameGrows;
}

void growName(int seat, float time) {
    showName(seat, std::min((time - kFlightEnd) / (kGrowthEnd - kFlightEnd), 1.0f));
    if (time <= kGrowthEnd) return;
    playEffect(seat, Sound::TitleLands);
    restartAt(seat, TitleStep::BeforeSubtitle);
}

void landSubtitle(int seat) {
    showPicture(seat, SubtitleSlot, priority::kOverlay, Bitmap::Subtitle, centred(Bitmap::Subtitle, kSubtitleY));
    playEffect(seat, Sound::SubtitleLands);
    playEffect(seat, Sound::TitleCall);
    restartAt(seat, TitleStep::BeforeCopyright);
}

void showCopyright(int seat) {
    showPicture(seat, CopyrightSlot, priority::kOverlay, Bitmap::Copyright, centred(Bitmap::Copyright, kCopyrightY));
    restartAt(seat, TitleStep::Standing);
}

void countCycle() {
    if (++titleCycles <= kCyclesPerSave) return;
    titleCycles = 0;
    pc::print("Saving stats !\n");
    STAT_PrintError(STAT_Save());  // the counts that can't be saved are kept for the next time
}

// This is where the two seats fall into step, and where one waits for as long as the other plays.
void awaitOtherSeat(int seat) {
    titleReady[seat] = true;
    if (!edition.spectator) {
        if (!titleReady[otherSeat(seat)]) return;
        attractScene[otherSeat(seat)] = attractScene[seat];
        countCycle();
    }
    title_mode[seat] = TitleStep::Over;
}

void TITLE_end_scene(int seat) {
    ATTRACT_next_scene(seat);
    ATTRACT_remove_scene_models(seat);
    CDMUSIC_fade(maskOfSeat(seat), 0);
    titles[seat].timer.time(0);
}

}  // namespace

void TITLE_start(int seat) {
    if (seat == 0 && attractScene[seat] % kScenesPerShow == 0) SHOW_choose_next();
    titleReady[seat] = false;

    ATTRACT_face_front(seat);
    ATTRACT_OBJECT_init(seat);
    ATTRACT_OBJECT_show(seat, firstRowOf(seat), kEmblemOffset);
    showPicture(seat, PanoramaSlot, priority::kStarField, Bitmap::Panorama, centred(Bitmap::Panorama, 0));
    showPicture(seat, BadgeSlot, priority::kOverlay, Bitmap::MakerLogo, kBadgeAt);

    CDMUSIC_fade(CTRL_ALL_PLAYERS, 1);
    playEffect(seat, Sound::TitleSwell);
    titles[seat].timer.state(RUNNING);
    restartAt(seat, TitleStep::Opening);
}

void TITLE_process(int seat) {
    const float time = titles[seat].timer.time();
    const auto after = [&](float seconds, void (*act)(int seat)) {
        if (time > seconds) act(seat);
    };
    switch (title_mode[seat]) {
        case TitleStep::Opening: return after(kOpeningEnd, endOpening);
        case TitleStep::Emblem: return after(kEmblemEnd, launchLogo);
        case TitleStep::LogoFlies: return flyLogo(seat, time);
        case TitleStep::NameGrows: return growName(seat, time);
        case TitleStep::BeforeSubtitle: return after(kTextDelay, landSubtitle);
        case TitleStep::BeforeCopyright: return after(kTextDelay, showCopyright);
        case TitleStep::Standing: return after(kTitleEnd, awaitOtherSeat);
        case TitleStep::Over: return TITLE_end_scene(seat);
    }
    pc::print("TITLE_process : Invalid title_mode switch\n");
    title_mode[seat] = TitleStep::Opening;
}

}  // namespace vk7
