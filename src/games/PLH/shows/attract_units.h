// What the attract cycle keeps beside each demo game and for each display unit, shared by the cycle itself, its
// pictures and films, and the starts that end it.
#pragma once

#include <array>

#include "games/PLH/core/game_data.h"
#include "pix.h"

namespace plh {

enum AttractState : INT32 { TitleState, FlicState, HiscoreState, FirstPage, SecondPage, ThirdPage };

struct AttractFields {
    INT32 AttractState = TitleState;
    INT32 DemoStarted = 0;  // the demo level of the high-score state is set up
    INT32 AttractUnit = -1;
};
AttractFields& AttractOf(const GAMEDATA& game);

inline bool BothIdle = true;  // neither unit of this PC is in a running game: films, CD tracks, blended pages
inline bool HighScoreSync = false;
inline INT32 FlicIndex = 0;
inline INT32 FlicOpen = 0;
inline PIXFLICINFO FlicInfo{};
inline INT32 FlicFramesShown = 0;  // of the current film
inline std::array<UINT8, kUnits> FlicCueDone{};
inline INT32 DemoSeatCounter = 0;
inline std::array<INT32, kUnits> TitleShowsNotice{1, 1};
inline std::array<UINT8, kUnits> AttractMusicSlot{255, 255};

// The intro models that are not text: the title (or notice) and the three instruction pages.
enum PageModel : INT32 { TitleModel, FirstPageModel, SecondPageModel, ThirdPageModel, kPageModels };
void ShowPage(PageModel page, INT32 unit);
void HidePage(PageModel page, INT32 unit);
void HideIntroAll(INT32 unit);
// The pictures' records, which the title fade and the pages' blending change before the page is shown again.
PIXBITMAP& TitleBitmap(INT32 unit);  // the title or the notice, as the unit shows it
PIXBITMAP& PageBitmap(PageModel page);
void ShowTitleBitmap(INT32 unit, bool notice);  // swaps the unit's picture when it differs

void InitIntroModels();   // the fonts and pictures loaded and the models allocated, once at start-up
void CheckIntroModels();  // each shown model where the view lists say, with a key wait at a conflict

// Each of the title's two pictures fades in, holds and fades out in its half of the seven seconds: q runs from
// 50 down to 0 over each half.
UINT16 TitleTransparency(FLOAT32 q);

void ClearAttractBackground();
void StartAttractMusic(INT32 unit);
void StopAttractMusic(INT32 unit);
void StartDemoLevel(INT32 unit);
void EndDemo();
// One step of the films, run by the unit that holds them; true once the last has ended.
bool PlayFlics();
void CloseAttractFlic(const char* line);  // "CloseFLIC" or "Last CloseFLIC"
// The unit's demo game closed and its number freed, as a game starts on the unit.
void LeaveAttract(INT32 unit, bool musicLine);

}  // namespace plh
