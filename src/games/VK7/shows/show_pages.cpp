#include "games/VK7/shows/show_pages.h"

#include <string_view>

#include "games/VK7/core/hiscores.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/bitmaps.h"

namespace vk7 {
namespace {

constexpr int kRowsPerPage = 5;
constexpr int kFirstRowY = 58;
constexpr int kRowPitch = 28;
constexpr int kDigitPitch = 18;
constexpr int kInitialPitch = 24;

// A column's first letter, from the middle of the screen.
constexpr int kRankX = -122;
constexpr int kInitialsX = -56;
constexpr int kScoreX = 50;

constexpr int kRankDigits = 2;

struct Credit {
    std::string_view role, name;
};
constexpr Credit kCredits[] = {
    {"PRESENTED BY", "QUILLOTANE"}, {"PROGRAMMING", "THE POD AUTHORS"}, {"ART AND MUSIC", "THE POD AUTHORS"},
    {"AND STARRING", "THE WYVORN"}, {"THANK YOU", "FOR PLAYING"},
};
constexpr int kRoleY = 80;
constexpr int kNameY = 116;
constexpr int kLetterGap = 1;
constexpr int kSpaceWidth = 10;

void writeNumber(Page& page, int number, int digits, Pixel at, Ink ink) {
    for (int place = digits - 1; place >= 0; --place, at.x += kDigitPitch) {
        page.push_back({digitGlyph(number, place), at, ink});
    }
}

void writeHiScore(Page& page, int row) {
    const HiScore& entry = hiScoreTables[0][row];
    const int y = kFirstRowY + row % kRowsPerPage * kRowPitch;
    writeNumber(page, row + 1, kRankDigits, {screenCentreX + kRankX, y}, kFireInk);
    for (int x = screenCentreX + kInitialsX; const Letter letter : entry.letters) {
        page.push_back({letter, {x, y}, kSilverInk});
        x += kInitialPitch;
    }
    writeNumber(page, entry.score, kScoreDigits, {screenCentreX + kScoreX, y}, kGoldInk);
}

int advanceOf(char letter) { return letter == ' ' ? kSpaceWidth : charBlits[glyphOf(letter)].srcdx + kLetterGap; }

void writeCentred(Page& page, std::string_view text, int y, Ink ink) {
    int width = 0;
    for (const char letter : text) width += advanceOf(letter);
    for (int x = screenCentreX - width / 2; const char letter : text) {
        if (letter != ' ') page.push_back({glyphOf(letter), {x + advanceOf(letter) / 2, y}, ink});
        x += advanceOf(letter);
    }
}

}  // namespace

std::vector<Page> hiScorePages() {
    std::vector<Page> pages(kHiScoreRows / kRowsPerPage);
    for (int row = 0; row < kHiScoreRows; ++row) writeHiScore(pages[row / kRowsPerPage], row);
    return pages;
}

std::vector<Page> creditPages() {
    std::vector<Page> pages;
    for (const Credit& credit : kCredits) {
        Page& page = pages.emplace_back();
        writeCentred(page, credit.role, kRoleY, kIceInk);
        writeCentred(page, credit.name, kNameY, kGoldInk);
    }
    return pages;
}

}  // namespace vk7
