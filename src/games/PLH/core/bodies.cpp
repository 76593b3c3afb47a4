#include "games/PLH/core/bodies.h"

#include "games/PLH/core/animation.h"
#include "games/PLH/core/side_table.h"

namespace plh {
BodyTable& BodiesOf(const GAMEDATA& game) {
    static SideTable<BodyTable> tables("bodies (BodiesOf)");
    return tables.of(game);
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
