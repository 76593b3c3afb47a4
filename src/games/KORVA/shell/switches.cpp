#include "games/KORVA/shell/switches.h"

#include <string_view>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/options.h"
#include "pc/text.h"

namespace korva {
namespace {

bool isSwitch(std::string_view argument) {
    return !argument.empty() && (argument[0] == '/' || argument[0] == '\\' || argument[0] == '-');
}

// The character at `at` in lower case, or 0 past the end.
char letterAt(std::string_view argument, std::size_t at) {
    return at < argument.size() ? pc::toLower(argument[at]) : '\0';
}

void setRole(INT16 master) {
    networked = 1;
    is_master = master;
    link_established = 1;
    role_decided = 1;
}

void readCredits(std::string_view argument) {
    switch (letterAt(argument, 2)) {
        case '1': one_credit_column = 1; return;
        case '2': one_credit_column = 0; return;
        case 'a':
            if (letterAt(argument, 3) != 'm') GAME_exit_error("Illegal runline switch /ca?");
            camera_build = 1;
            networked = 0;
            return;
        default: GAME_exit_error("Illegal runline switch /c?");
    }
}

void readFlics(std::string_view argument) {
    switch (letterAt(argument, 2)) {
        case '+': flics_on = 1; return;
        case '-': flics_on = 0; return;
        case 't': free_time = 1; return;
        default: GAME_exit_error("Illegal runline switch /f?");
    }
}

void readNetwork(std::string_view argument) {
    switch (letterAt(argument, 2)) {
        case 'm': return setRole(1);
        case 's': return setRole(0);
        case 'l': link_wait = 1; return;
        default: return;  // any other /N is no switch of this game
    }
}

void readStats(std::string_view argument) {
    switch (letterAt(argument, 2)) {
        case '-': show_stats = 0; return;
        case 't': auto_play = 1; return;
        default: sound_list = 1; return;
    }
}

void readSwitch(std::string_view argument) {
    switch (letterAt(argument, 1)) {
        case 'c': return readCredits(argument);
        case 'd': use_last_settings = 0; return;
        case 'f': return readFlics(argument);
        case 'j': joystick_forward = 1; return;
        case 'k': keyboard_mode = 1; return;
        case 'n': return readNetwork(argument);
        case 's': return readStats(argument);
        default: GAME_exit_error("Illegal runline switch");
    }
}

}  // namespace

void SWITCH_read_all(std::span<char*> arguments) {
    for (const char* argument : arguments.subspan(1)) {
        if (isSwitch(argument)) readSwitch(argument);
    }
}

}  // namespace korva
