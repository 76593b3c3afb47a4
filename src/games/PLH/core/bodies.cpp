#include "games/PLH/core/bodies.h"

#include "games/PLH/core/animation.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/games.h"

namespace plh {
namespace {

constexpr int kRecords = 4;  // a camera machine's four; a player PC uses the first two

std::array<BodyTable, kRecords>& tables() {
    static auto* all = new std::array<BodyTable, kRecords>;  // lives as long as the records
    return *all;
}

}  // namespace

BodyTable& BodiesOf(const GAMEDATA& game) {
    for (int index = 0; index < kRecords; ++index)
        if (RecordAt(index) == &game) return tables()[index];
    FatalExitNow("A game record without its bodies (BodiesOf)");
}

void InitBody(Body& body, int manType) {
    body.ManType = static_cast<UINT8>(manType);
    body.Anim = 0;
    body.Action = Stand;
    body.PosedAnim = 0;
    body.NextAction = kNoAction;
    body.PosedFrame = kNotPosed;
    body.AnimTime = 0;
    body.AnimSpeed = 0.5F;
    body.Spin = 0;
    const ManType* type = isIndex(manType, kManTypes) ? ManTypes[manType].get() : nullptr;
    for (int part = 0; type && part < type->PartCount; ++part) body.Landed[part] = 0;
    SetBodyAnim(body, Stand);
}

}  // namespace plh
