#include "games/PLH/world/world_outside.h"

#include "games/PLH/world/model_table.h"

namespace plh {

void PlayWorldEvent(INT32 event, INT32 seat, int model) {
    if (!world_outside.playWorldSound || model < 0 || model >= kModelEntries) return;
    world_outside.playWorldSound(event, seat, ModelAt(model).model.mat);
}

}  // namespace plh
