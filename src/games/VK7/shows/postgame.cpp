#include "games/VK7/shows/postgame.h"

#include <algorithm>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/entry_screen.h"
#include "games/VK7/shows/input.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr float kEntryTime = 30;
constexpr float kFadeTime = 1;
constexpr float kClosingTime = 0.99f;

// Radians from straight ahead to the edges of the cells, the same to either side.
constexpr float kColumnEdges[] = {0.2618f, 0.5236f};
constexpr float kRowEdges[] = {0.3927f, 0.6545f};

constexpr int kEntryFov = 70;
constexpr float kEyeToTheRight = 2400;  // these put the figure beside the grid, at full length
constexpr float kEyeLowered = 600;

struct Entry {
    float timeOut = 0;
    std::size_t lettersEntered = 0;
    EntryScreen screen;
};

PerSeat<Entry> entries;

int edgesPassed(std::span<const float> edges, float angle) {
    return static_cast<int>(std::ranges::count_if(edges, [&](float edge) { return std::fabs(angle) > edge; }));
}

int pointedCell(int row) {
    constexpr int kFirstRightColumn = kGridColumns / 2;
    constexpr int kMiddleRow = kGridRows / 2;
    const float left = ANGLE_wrap(handRec[row].az - headRec[row].az);
    const float up = handRec[row].el - headRec[row].el;
    const int across = edgesPassed(kColumnEdges, left);
    const int along = edgesPassed(kRowEdges, up);
    const int column = left > 0 ? kFirstRightColumn - 1 - across : kFirstRightColumn + across;
    return (up > 0 ? kMiddleRow - along : kMiddleRow + along) * kGridColumns + column;
}

// By now each seat has a slot to itself, so the figure is that slot's first row, whichever row the player was.
void standFigure(int seat, Character character) {
    const int row = firstRowOf(seat);
    PLAYERREC& figure = players[row];
    figure.character = character;
    figure.human = true;
    FIGURE_init(figure, slots::figure(row));
    figure.startAnim(Anim::Still);
    ANIM_set_pose(figure);
    FIGURE_add_to_views(figure, windowView[seat]);

    INPUT_tracker(row);
    PLAYER_set_heading(row);
    GFX_set_fov(seat, kEntryFov);
    VIEW_set_mode(ViewMode::FacingHead, row);
}

void followPlayer(int row) {
    INPUT_tracker(row);
    players[row].heading = headRec[row].az;
    ANIM_set_pose(players[row]);
    HEAD_pose(row);
    ARM_pose(row);

    VIEW_update(row);
    VIEWREC& view = views[row];
    view.setEye(view.eye() + kEyeToTheRight * view.view.mat.row(QRCMAT::Right) - kEyeLowered * kUp);
    VIEW_apply(row);
}

void closeSoon(Entry& entry) {
    if (entry.timeOut > kFadeTime) entry.timeOut = kClosingTime;
}

void countDown(int seat) {
    Entry& entry = entries[seat];
    TIME_count_down(entry.timeOut);
    if (entry.timeOut <= kFadeTime) CDMUSIC_fade(maskOfSeat(seat), entry.timeOut);
    if (autoPlayPresses()) closeSoon(entry);
    entry.screen.showSeconds(static_cast<int>(entry.timeOut));
}

void press(int seat, int cell) {
    Entry& entry = entries[seat];
    auto& letters = hiScoreEntries[seat].letters;
    if (cell == Glyph::End) {
        closeSoon(entry);
    } else if (cell == Glyph::Delete) {
        if (entry.lettersEntered > 0) letters[--entry.lettersEntered] = kNoLetter;
    } else if (entry.lettersEntered < letters.size()) {
        letters[entry.lettersEntered++] = static_cast<Letter>(cell);
    }
    entry.screen.showInitials(hiScoreEntries[seat]);
}

void POSTGAME_clear(int seat) {
    GFX_clear_views(windowView[seat]);
    clearPicture(seat);
}

}  // namespace

bool POSTGAME_setup(int row, int seat) {
    hiScoreEntries[seat] = {.score = playerScore[row]};
    if (!HISCORE_qualifies(playerScore[row]) || shotsFired[row] == 0) return false;

    POSTGAME_clear(seat);
    showSky(windowView[seat]);
    entries[seat] = {.timeOut = kEntryTime};
    entries[seat].screen.open(seat, hiScoreEntries[seat]);
    standFigure(seat, players[row].character);
    return true;
}

bool POSTGAME_process(int seat) {
    Entry& entry = entries[seat];
    if (entry.timeOut == 0) {
        CDMUSIC_pause(seat);
        HISCORE_insert(seat);
        POSTGAME_clear(seat);
        return false;
    }

    entry.screen.bobTitle();
    followPlayer(firstRowOf(seat));
    countDown(seat);
    const int cell = pointedCell(firstRowOf(seat));
    entry.screen.swell(cell);
    if (triggerDown(seat)) press(seat, cell);
    return true;
}

}  // namespace vk7
