// The PC's own 80 x 50 text screen: the status screen of start-up with its loading bars, and the runtime
// statistics of play with both game records' states and the message window.
#pragma once

namespace plh {

enum LoadingBar { TextureBar, SoundBar };

void ShowStatusScreen();
void ShowStatisticsScreen();  // nothing while the experience frame uses the screen
void UpdateStatistics();      // once a second
void ShowGameMode(int record);
void ShowCredits(int row);
void AdvanceSpinner();
void AdvanceLoadingBar(LoadingBar bar);  // one more file loaded

}  // namespace plh
