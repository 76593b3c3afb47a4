// A corridor of full tunnels along +y from (5, 3) to (5, 6), its far end a dead end, with seat 0 at (5, 4) and
// whatever a test stands in it. Shots leave from a gun model of their own.
#pragma once

#include "games/PLH/core/bodies.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/play/shots.h"
#include "games/PLH/scene/effects.h"
#include "games/PLH/world/placement.h"
#include "level_fixture.h"

namespace plh {

struct ShotFixture : LevelFixture {
    ShotFixture() {
        build({section(Straight, FullTunnel, 5, 3), section(Straight, FullTunnel, 5, 4),
               section(Straight, FullTunnel, 5, 5), section(DeadEnd, FullTunnel, 5, 6, 2)});
        game().GameNumber = 0;
        game().SeatFlags[0] = SeatInGame;
        game().Console[0] = 0;
        Now = 100;
        HitsOf(game()) = HitState{};
        EffectsOf(game()) = EffectState{};
        gun = place({25000, 22000, 2000});
    }

    // A model entry at a point, in the section of its cell.
    int place(QRCVEC at, std::string_view model = "target01") {
        return PlaceModel(world(), {model, "test", at, 0, world().sectionAt(gridOf(at.x), gridOf(at.y)), 0});
    }
    // A hit object on a model of its own at the point; its slot.
    INT16 standing(GObjectType type, int sub, QRCVEC at, int flags = 0) {
        const int model = place(at);
        CreateHitObject(type, sub, model, gridOf(at.x), gridOf(at.y), 1, flags);
        return CurHitObjects().LastHitObject;
    }
    // An enemy's body and its object, linked as its entity would link it.
    INT16 enemy(int type, QRCVEC at) {
        const int body = game().BodyCount++;
        BodyAt(body).BodyPos = at;
        BodyAt(body).MainModel = INT16(place(at, "mechbody"));
        BodyAt(body).BodySection = world().sectionAt(gridOf(at.x), gridOf(at.y));
        CreateHitObject(HitEnemy, type, BodyAt(body).MainModel, gridOf(at.x), gridOf(at.y), 1, 0);
        const INT16 object = CurHitObjects().LastHitObject;
        HitObjectAt(object).BodyIndex = INT8(body);
        AddHitObject(object);
        return object;
    }

    // A seat's shot from the gun along the heading, climbing at the elevation.
    void fire(FLOAT32 azimuth, FLOAT32 elevation = 0, INT32 real = 1, INT32 seat = 0) {
        TraceShot({0, 0, 0, azimuth, elevation, 0}, kSeatShot, seat, gun, real);
    }
    static const HitObject& object(INT16 slot) { return HitObjectAt(slot); }

    int gun = -1;
};

}  // namespace plh
