#include "games/PLH/shows/hiscore_pages.h"

#include <algorithm>
#include <string>

#include "games/PLH/core/hiscores.h"
#include "games/PLH/play/level_start.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/world/model_table.h"

namespace plh {
namespace {

constexpr INT32 kRowsAPage = 5;
constexpr std::array<INT32, kHiscoreEntries> kRowSlot{0, 9, 18, 27, 36, 0, 9, 18, 27, 36};
constexpr INT32 kScoreOffset = 3, kRankOffset = 8;
constexpr INT32 kNameX = 120, kScoreX = 300, kRankX = 70, kFirstRowY = 40, kRowGap = 30;
constexpr INT32 kHeadingX = 170, kHeadingY = 10;
constexpr INT16 kDemoViewSlots = kAttractSlots, kDemoViewLimit = 166;
constexpr UINT8 kLastDemoLevel = 3;

void drawRow(INT32 row, INT32 unit) {
    const HiscoreEntry& entry = HiscoreTable[row];
    const INT32 y = row % kRowsAPage * kRowGap + kFirstRowY;
    const INT32 slot = kRowSlot[row];
    DrawAttractText(kNameX, y, std::string(HiscoreName(entry)).c_str(), AlignLeft, slot, unit);
    DrawAttractText(kScoreX, y, std::to_string(entry.score).c_str(), AlignRight, slot + kScoreOffset, unit);
    DrawAttractText(kRankX, y, std::to_string(row + 1).c_str(), AlignRight, slot + kRankOffset, unit);
}

}  // namespace

std::string_view HiscoreName(const HiscoreEntry& entry) {
    const auto end = std::find(entry.name.begin(), entry.name.end() - 1, '\0');
    return {entry.name.data(), static_cast<std::size_t>(end - entry.name.begin())};
}

void ShowHighScores(INT32 unit) {
    const FLOAT32 since = Now - (CurGame->AttractTime - kHiscorePageSeconds);
    INT32 second = std::max(0, static_cast<INT32>(since));
    DrawAttractText(kHeadingX, kHeadingY, "HIGH SCORES", AlignCentre, kHeadingSlot, unit);
    while (second > 10) second -= 10;
    if (second == 5 || second == 10) HideAttractText(HiscoreRowText, unit);
    if (second == 10) second = 0;
    drawRow(second, unit);
}

void ShowInstructionPage(PageModel page, INT32 unit) {
    PIXBITMAP& picture = PageBitmap(page);
    picture.mode = BothIdle && !CameraMachine ? PIX_BLIT_TRANSPARENCY : 0;
    picture.update = PIX_UPDATE_ALL;
    ShowPage(page, unit);
}

void StartDemoLevel(INT32 unit) {
    GAMEDATA& game = *CurGame;
    game.Level = game.Level >= kLastDemoLevel ? 1 : game.Level + 1;
    for (INT32 seat = 0; seat < kSeats; ++seat) {
        game.SeatFlags[seat] &= ~(SeatInGame | SeatAtOtherPc);
        game.Console[seat] = seat == game.DebugEntity ? static_cast<INT8>(unit + MachineBase) : kNoConsole;
    }
    StopAttractMusic(unit);
    game.Attract = 1;
    game.NetworkGame = 0;
    game.GameMachineBase = 0;
    game.Playing = 1;
    ModelTable& models = CurModels();
    models.ViewSlots = kDemoViewSlots;
    models.ViewLimit = kDemoViewLimit;
    InitGame();
    game.LevelInitStep = 0;
    InitLevel();
}

void EndDemo() {
    RemoveAllModels();
    CurGame->Playing = 0;
}

}  // namespace plh
