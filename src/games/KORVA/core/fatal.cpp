#include "games/KORVA/core/fatal.h"

#include "pc/runtime.h"

namespace korva {

void GAME_exit(std::string_view reason) {
    ++exit_entries;
    if (shutDown && exit_entries <= 2) shutDown(reason, exit_entries == 1);
    pc::exit(reason == kUserBreak ? 0 : 1);
}

}  // namespace korva
