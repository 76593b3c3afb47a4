// The run line's switches, each shown on the status screen and as a diagnostic line.
#include <array>
#include <string_view>

#include "exp.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/program.h"
#include "games/PLH/shell/start_up.h"
#include "pc/console.h"
#include "pc/text.h"
#include "txt.h"

namespace plh {
namespace {

struct Switch {
    std::string_view name;
    bool* setting;
    bool* also;  // a second setting that the switch sets
    std::string_view option;  // on the status screen, at column 5 of its row
    int row;
    std::string_view diagnostic;
};

const std::array<Switch, 6> kSwitches{{
    {"/vd", &DiagnosticsMode, nullptr, "/vd   Diagnostics mode", 27, "/vd         Diagnostics Mode \n"},
    {"/vc", &CameraMachine, nullptr, "/vc   Camera Machine", 28, "/vc         Selected Camera Machine\n"},
    {"/cam", &CameraMachine, &PseudoCamera, "/cam  4 meg Camera Machine", 29,
     "/cam        Selected Pseudo Camera Machine\n"},
    {"/acc", &AcceptConfig, nullptr, "/acc  Using current configuration", 30,
     "/acc        Using current configuration \n"},
    {"/brix", nullptr, nullptr, "/brix Using bricks in start room", 31, "/brix       Using Bricks in start rooms \n"},
    {"/fixcd", &FixCD, nullptr, "/fixcd CD audio start set by sound.dbs", 33,
     "/fixcd      CD audio start set by sound.dbs\n"},
}};

constexpr std::string_view kHelpPage[] = {
    "\n\n        Pelican Heist implemented arguments :\n\n\n",
    "        /? /h       This Screen\n",
    "        /vc         Select camera machine\n",
    "        /vd         Diagnostics mode\n",
    "        /acc        Accept configuration (No operator screen)\n",
    "        /brix       Swap floor texures. (Bricks in start rooms) \n",
    "        /fixcd      1st CD Audio track set by sound.dbs entry\n",
    "\n\n\n\n\n",
};

bool is(std::string_view argument, std::string_view name) { return pc::equalsIgnoringCase(argument, name); }

void showHelp() {
    EXP_ClearScreen();
    for (const std::string_view line : kHelpPage) pc::print("%s", line);
    OrderlyExit("Only wanted help.");
}

void take(const Switch& option) {
    if (option.setting) *option.setting = true;
    if (option.also) *option.also = true;
    TXT_PrintAt(5, option.row, "%s", option.option);
    DebugPrint("%s", option.diagnostic);
}

void read(std::string_view argument) {
    for (const Switch& option : kSwitches) {
        if (is(argument, option.name)) return take(option);
    }
    if (is(argument, "/?") || is(argument, "/h")) return showHelp();
    if (is(argument, "/d")) {
        OperatorScreenRequested = true;
        return;
    }
    DebugPrint("Non-game specific argument %s ", argument);
}

}  // namespace

void ParseArguments(std::span<char*> arguments) {
    for (const char* argument : arguments.subspan(1)) read(argument);
}

}  // namespace plh
