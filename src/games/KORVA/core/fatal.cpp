#include "games/KORVA/core/fatal.h"

#include "pc/runtime.h"

namespace korva {

void GAME_exit(std::string_view reason) {
    static int entries = 0;
    ++entries;
    if (shutDown && entries <= 2) shutDown(reason, entries == 1);
    pc::exit(reason == kUserBreak ? 0 : 1);
}

}  // namespace korva
