// The show between two titles: the hi-scores or the credits, written and wiped a letter at a time, or the FLIC.
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/shows/attract_object.h"
#include "games/VK7/shows/attract_scenes.h"
#include "games/VK7/shows/coin_sign.h"
#include "games/VK7/shows/show_pages.h"

namespace vk7 {
namespace {

enum class ShowKind { HiScores, Credits, Flic };
constexpr std::array kShows{ShowKind::HiScores, ShowKind::HiScores, ShowKind::Credits, ShowKind::HiScores,
                            ShowKind::Flic};

enum class ShowStep { Opening, Writing, Reading, Wiping, FlicPlaying, Fading };

constexpr float kOpeningTime = 2;
constexpr float kWriteInterval = 0.1f;
constexpr float kReadingTime = 5;
constexpr float kWipeInterval = 0.05f;
constexpr float kFadeTime = 2;

enum Offset { PictureSlot, HeadingSlot, FirstCellSlot };
static_assert(FirstCellSlot + kMaxPageCells <= slots::kAttractObject);

struct Heading {
    int y;
    Ink ink;
};
constexpr PerSeat<Heading> kHeadings{{{16, kIceInk}, {18, kGoldInk}}};
constexpr int kEmblemMargin = 2;

struct Show {
    ShowKind kind = ShowKind::HiScores;
    ShowStep step = ShowStep::Opening;
    float clock = 0;
    std::vector<Page> pages;
    std::size_t page = 0;
    std::size_t cell = 0;  // the next to be written or wiped

    void goTo(ShowStep next) {
        step = next;
        clock = 0;
        cell = 0;
    }
    bool takeTime(float seconds) {
        if (clock <= seconds) return false;
        clock -= seconds;
        return true;
    }
    bool finishCell() { return ++cell == pages[page].size(); }
};

PerSeat<Show> shows;
std::size_t showIndex = 0;

int cellSlot(int seat) { return slots::overlay(seat, FirstCellSlot + static_cast<int>(shows[seat].cell)); }

void showBackdrop(int seat) {
    ARENAOBJ backdrop;
    placePicture(backdrop, slots::overlay(seat, PictureSlot), priority::kStarField, Bitmap::ShowBackdrop,
                 centred(Bitmap::ShowBackdrop, 0));
    present(backdrop, windowView[seat]);
}

void showHeading(int seat) {
    const auto [y, ink] = kHeadings[seat];
    ARENAOBJ object;
    placeGlyph(object, slots::overlay(seat, HeadingSlot), priority::kOverlay, blits[Bitmap::HiScores],
               centred(Bitmap::HiScores, y), ink.top);
    setInk(object, ink);
    present(object, windowView[seat]);
}

// Shrunk into the screen's corner, clear of the film's action and of the coin sign.
void showFlicEmblem(int seat) {
    const BitmapFile& emblem = kBitmapFiles[Bitmap::Subtitle];
    const int width = emblem.width * 2 / 3, height = emblem.height * 2 / 3;
    ARENAOBJ object;
    placePicture(object, slots::overlay(seat, PictureSlot), priority::kOverlay, Bitmap::Subtitle,
                 {screenWidth - width, screenHeight - height - kEmblemMargin});
    object.setSize(width, height);
    present(object, windowView[seat]);
}

void writeCell(int seat) {
    Show& show = shows[seat];
    const PageCell& cell = show.pages[show.page][show.cell];
    ARENAOBJ letter;
    placeLetter(letter, cellSlot(seat), cell.glyph, cell.middle, cell.ink);
    present(letter, windowView[seat]);
    if (show.finishCell()) show.goTo(ShowStep::Reading);
}

void wipeCell(int seat) {
    Show& show = shows[seat];
    PIX_RemoveModelFromView(cellSlot(seat), windowView[seat]);
    if (!show.finishCell()) return;
    if (++show.page < show.pages.size()) return show.goTo(ShowStep::Writing);
    if (show.kind == ShowKind::HiScores) COIN_SIGN_hide(seat);
    show.goTo(ShowStep::Fading);
}

void endShow(int seat) {
    CDMUSIC_pause(seat);
    FLIC_close();
    COIN_SIGN_show(seat);
    ATTRACT_remove_scene_models(seat);
    ATTRACT_next_scene(seat);
    clearPicture(seat);
}

}  // namespace

void SHOW_choose_next() {
    if (flicDelay <= 0) flicEnabled = true;
    do {
        showIndex = (showIndex + 1) % kShows.size();
    } while (kShows[showIndex] == ShowKind::Flic && !flicEnabled);
}

void SHOW_start(int seat) {
    CDMUSIC_fade(maskOfSeat(seat), 1);
    CDMUSIC_play(seat, Music::HiScores);
    ATTRACT_face_front(seat);
    ATTRACT_OBJECT_remove(seat);
    ATTRACT_remove_scene_models(seat);

    Show& show = shows[seat] = {.kind = kShows[showIndex]};
    if (show.kind == ShowKind::Flic) {
        if (!FLIC_is_open()) FLIC_open();
        showFlicEmblem(seat);
        return show.goTo(ShowStep::FlicPlaying);
    }
    showBackdrop(seat);
    if (show.kind == ShowKind::HiScores) showHeading(seat);
    show.pages = show.kind == ShowKind::HiScores ? hiScorePages() : creditPages();
}

void SHOW_process(int seat) {
    Show& show = shows[seat];
    show.clock += frameTime;
    switch (show.step) {
        case ShowStep::Opening:
            if (show.takeTime(kOpeningTime)) show.goTo(ShowStep::Writing);
            break;
        case ShowStep::Writing:
            if (show.takeTime(kWriteInterval)) writeCell(seat);
            break;
        case ShowStep::Reading:
            if (show.takeTime(kReadingTime)) show.goTo(ShowStep::Wiping);
            break;
        case ShowStep::Wiping:
            if (show.takeTime(kWipeInterval)) wipeCell(seat);
            break;
        case ShowStep::FlicPlaying:
            // The first seat to see it end closes it for both.
            if (!FLIC_is_open() || FLIC_played_through()) endShow(seat);
            break;
        case ShowStep::Fading:
            CDMUSIC_fade(maskOfSeat(seat), kFadeTime - show.clock);
            if (show.takeTime(kFadeTime)) endShow(seat);
            break;
    }
}

void SHOW_restore_display(int seat) {
    if (shows[seat].step == ShowStep::FlicPlaying) showFlicEmblem(seat);
}

}  // namespace vk7
