#include "games/PLH/scene/poses.h"

#include <cmath>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/world/model_table.h"
#include "games/shared/geometry.h"

namespace plh {
namespace {

constexpr UINT8 kTurnedAndMoved = PIX_MODEL_MATRIX;
constexpr UINT8 kMoved = PIX_MODEL_POSITION;

QRCMAT& partMatrix(const Body& body, int part) { return ModelAt(body.PartModels[part]).model.mat; }

void markDirty(int model, UINT8 bits) { CurGame->ModelDirty[model] |= bits; }

void poseWhole(Body& body, const Anim& anim, const ManType& type, int frame) {
    const FLOAT32 s = std::sin(body.PoseHeading);
    const FLOAT32 c = std::cos(body.PoseHeading);
    for (int part = 0; part < type.PartCount; ++part) {
        if (!isIndex(body.PartModels[part], kModelEntries)) continue;
        QRCMAT& mat = partMatrix(body, part);
        games::MAT_rotate_sincos(&anim.pose(frame, part).rotation, s, c, mat.m);
        QRCVEC at = body.PosePosition;
        const ManPart& entry = type.parts[part];
        if (part != 0 && isIndex(body.PartModels[entry.FromPart], kModelEntries)) {
            const QRCMAT& parent = partMatrix(body, entry.FromPart);
            const QRCVEC from = parent.row(QRCMAT::Position);
            games::MAT_transform_point(parent.m, &entry.Offset, &at, &from);
        }
        mat.setRow(QRCMAT::Position, at);
        markDirty(body.PartModels[part], kTurnedAndMoved);
    }
}

void moveWhole(const Body& body, const ManType& type) {
    const QRCVEC by = body.PosePosition - body.PosedPosition;
    for (int part = 0; part < type.PartCount; ++part) {
        if (!isIndex(body.PartModels[part], kModelEntries)) continue;
        QRCMAT& mat = partMatrix(body, part);
        mat.setRow(QRCMAT::Position, mat.row(QRCMAT::Position) + by);
        markDirty(body.PartModels[part], kMoved);
    }
}

// At either end of the animation the body goes on with the action it was asked for next.
void takeNextAction(Body& body) {
    if (body.NextAction == kNoAction) return;
    body.Action = body.NextAction;
    body.Anim = static_cast<UINT8>(ActionAnims[body.ManType][body.Action]);
    body.NextAction = kNoAction;
}

}  // namespace

int PoseBody(Body& body) {
    if (!isIndex(body.ManType, kManTypes) || !isIndex(body.Anim, kAnims)) FatalExitNow("error in database file");
    const ManType* type = ManTypes[body.ManType].get();
    const Anim* anim = Anims[body.Anim].get();
    if (!type || !anim) FatalExitNow("error in database file");
    const int frame = std::min(static_cast<int>(body.AnimTime), anim->FrameCount - 1);
    if (frame != body.PosedFrame || body.Anim != body.PosedAnim || body.PoseHeading != body.PosedHeading) {
        if (type->PartCount != anim->PartCount) {
            DebugPrint("m->noparts = %i,  anims[p->animno]->no_parts] %i\n", type->PartCount, anim->PartCount);
            return PartsDisagree;
        }
        poseWhole(body, *anim, *type, std::max(frame, 0));
    } else if (body.PosePosition != body.PosedPosition) {
        moveWhole(body, *type);
    }
    body.AnimTime += anim->FrameRate * body.AnimSpeed * FrameTime;
    if (body.AnimTime < 0) {
        takeNextAction(body);
        body.AnimTime = static_cast<FLOAT32>(anim->FrameCount - 1);
        return AnimEnded;
    }
    if (body.AnimTime < anim->FrameCount) {
        body.PosedAnim = body.Anim;
        body.PosedFrame = static_cast<INT8>(frame);
        body.PosedHeading = body.PoseHeading;
        body.PosedPosition = body.PosePosition;
        return FrameKept;
    }
    body.AnimTime = 0;
    takeNextAction(body);
    return AnimEnded;
}

}  // namespace plh
