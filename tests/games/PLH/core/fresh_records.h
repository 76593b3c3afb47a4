// The game keeps its state in globals, which the tests of one process share. A fixture built on FreshRecords
// first puts back what those tests change, as the program has it at power-on.
#pragma once

#include <gtest/gtest.h>

#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/program.h"
#include "games/PLH/core/settings.h"
#include "pc/memory.h"
#include "txt.h"

namespace plh {

inline void freshRecords() {
    GameIdx.fill(kNoGame);
    UsedGame.fill(GameFree);
    GameRecords = {};
    FreeCameraGames();
    CameraMachine = PseudoCamera = false;
    MachineBase = 0;
    IsMaster = true;
    IsSlave = false;
    DiagnosticsMode = true;
    MessagesOff = false;
    Running = true;
    PlayMessages = StartupMessages = {};
    Config = kBuiltInConfig;
    TakeConfig();
}

// What the text screen shows in a row, from column 1 of the message window.
inline std::string textRow(int row, int width = 78) {
    std::string text;
    for (int column = 1; column <= width; ++column)
        text += static_cast<char>(pc::peek16(0xB8000 + row * 160 + column * 2) & 0xFF);
    return text.substr(0, text.find_last_not_of(" \0", std::string::npos, 2) + 1);
}

class FreshRecords : public testing::Test {
protected:
    FreshRecords() {
        freshRecords();
        TXT_SetMode(TXT_MODE_80X50);
    }
};

}  // namespace plh
