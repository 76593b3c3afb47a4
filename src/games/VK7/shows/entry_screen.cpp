#include "games/VK7/shows/entry_screen.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr std::string_view kTitle = "YOUR INITIALS";
constexpr int kTimeDigits = 2;

// A row of letters: its first model slot, and the middle of its first letter, with x from the middle of the screen.
struct Line {
    int slot;
    Pixel first;
    int pitch;
    float scale = 1;

    Pixel middleOf(int index) const { return {screenCentreX + first.x + index * pitch, first.y}; }
};
constexpr Line kScoreLine{0, {-43, 52}, 18};
constexpr Line kInitialsLine{5, {72, 52}, 32, 1.5f};
constexpr Line kTitleLine{8, {-114, 19}, 19};
constexpr Line kTimeLine{21, {-130, 52}, 18};
constexpr Line kGridLine{23, {-43, 94}, 36};
constexpr int kGridRowPitch = 32;

constexpr float kBobHeight = 3;         // pixels
constexpr float kBobStagger = kPi / 4;  // from one letter to the next

constexpr float kOpeningScale = 1.2f;
constexpr float kRestScale = 1;
constexpr float kPointedScale = 2;
constexpr float kSwellRate = 5;

void showLetter(int seat, const Line& line, int index, int glyph, Ink ink, int drop = 0) {
    const auto [x, y] = line.middleOf(index);
    ARENAOBJ letter;
    placeLetter(letter, slots::overlay(seat, slots::kEntryScreen + line.slot + index), glyph, {x, y + drop}, ink,
                line.scale);
    present(letter, windowView[seat]);
}

void showNumber(int seat, const Line& line, int number, int digits, Ink ink) {
    for (int i = 0; i < digits; ++i) showLetter(seat, line, i, digitGlyph(number, digits - 1 - i), ink);
}

}  // namespace

void EntryScreen::open(int seat, const HiScore& entry) {
    seat_ = seat;
    cellScale_.fill(kOpeningScale);
    showNumber(seat, kScoreLine, entry.score, kScoreDigits, kGoldInk);
    showInitials(entry);
    for (int cell = 0; cell < kGridCells; ++cell) showCell(cell);
}

void EntryScreen::showInitials(const HiScore& entry) const {
    for (int index = 0; const Letter letter : entry.letters) {
        showLetter(seat_, kInitialsLine, index++, letter, kSilverInk);
    }
}

void EntryScreen::showSeconds(int seconds) const { showNumber(seat_, kTimeLine, seconds, kTimeDigits, kFireInk); }

void EntryScreen::bobTitle() {
    bobPhase_ = ANGLE_wrap(bobPhase_ - kTwoPi * frameTime);
    for (int index = 0; index < std::ssize(kTitle); ++index) {
        if (kTitle[index] == ' ') continue;
        const float drop = std::floor(kBobHeight * std::sin(bobPhase_ + index * kBobStagger));
        showLetter(seat_, kTitleLine, index, glyphOf(kTitle[index]), kFireInk, static_cast<int>(drop));
    }
}

void EntryScreen::swell(int pointedCell) {
    pointedCell_ = pointedCell;
    for (int cell = 0; cell < kGridCells; ++cell) {
        const float scale =
            VALUE_step_towards(cell == pointedCell ? kPointedScale : kRestScale, cellScale_[cell], kSwellRate);
        if (std::exchange(cellScale_[cell], scale) != scale) showCell(cell);
    }
}

void EntryScreen::showCell(int cell) const {
    const bool pointed = cell == pointedCell_;
    Pixel middle = kGridLine.middleOf(cell % kGridColumns);
    middle.y += cell / kGridColumns * kGridRowPitch;

    ARENAOBJ letter;
    placeLetter(letter, slots::overlay(seat_, slots::kEntryScreen + kGridLine.slot + cell), cell, middle,
                pointed ? kGoldInk : kIceInk, cellScale_[cell]);
    if (pointed) letter.setPriority(priority::kOverlayFace);
    present(letter, windowView[seat_]);
}

}  // namespace vk7
