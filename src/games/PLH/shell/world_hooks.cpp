#include "games/PLH/shell/world_hooks.h"

#include "games/PLH/scene/sound.h"
#include "games/PLH/scene/speech.h"
#include "games/PLH/world/world_outside.h"

namespace plh {
namespace {

void playWorldSound(INT32 event, INT32 seat, const QRCMAT& at) {
    if (event < 0 || event >= kSoundEvents) return;
    PlayWorldSound(CurGame->SoundNumbers[event], seat, at);
}

}  // namespace

void HookUpWorld() {
    world_outside.playWorldSound = playWorldSound;
    world_outside.speak = Speak;
}

}  // namespace plh
