// The script language: each line becomes a step or a few.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "cabinet/cabinet.h"
#include "cabinet/script/recording.h"
#include "cabinet/script/words.h"

namespace cabinet {

// What a script works on.
struct Stage {
    Cabinet& pod;
    std::list<Recording> recordings;
    bool switchOff = false;
};

// Does its action, if it has one, and then lets time pass: all of `wait`, or until the text has appeared.
struct Step {
    std::function<void(Stage&)> action;  // may throw ScriptError
    pc::Duration wait{};
    std::string until;
    int line = 0;
};

// Throws ScriptError.
std::vector<Step> parseCommand(std::string_view line);

}  // namespace cabinet
