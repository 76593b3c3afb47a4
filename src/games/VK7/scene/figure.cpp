// Builds the figures, and swaps their models.
#include "games/VK7/scene/figure.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/graphics.h"
#include "games/shared/field_reader.h"
#include "pc/console.h"
#include "pix.h"

namespace vk7 {
namespace {

constexpr float kAcceleration = 1000;
constexpr float kFirstHitTimer = 1;
constexpr float kNearDetailRange = 15000;

constexpr QRCVEC kWyvornStart{0, -40000, 38000};
constexpr int kWyvornGamePriority = -2;
constexpr PerSlot<UINT32> kWyvornLights{PIX_LIGHT2, PIX_LIGHT3};
constexpr Lighting kWyvornLighting{.ambient = 0.6f, .directional = 0.4f, .towards = {1, 1, -1}};

// An unknown character looks like the first.
Character looksOf(const PLAYERREC& figure) {
    return games::isIndex(games::numberOf(figure.character), kCharacterCount) ? figure.character : Character::Sting;
}

INT32 partModel(const PLAYERREC& figure, int part, int detail) {
    return figurePartModels[games::numberOf(looksOf(figure))][part][detail];
}

void buildParts(PLAYERREC& figure, int firstSlot) {
    for (int i = 0; i < kFigureParts; ++i) figure.part[i].reset(firstSlot + i, partModel(figure, i, Detail::Near));
    for (const int i : kColouredParts) figure.part[i].setPen(0, characterColours[looksOf(figure)]);
    for (PARTOBJ& part : figure.part) part.send();
}

void startFigure(PLAYERREC& figure, FigureType type, const FigureValues& values, Anim anim) {
    figure.figureType = type;
    figure.nearRadius = values.nearRadius;
    figure.size = values.size;
    figure.hitBox = values.hitBox;
    figure.state = PlayerState::Walking;
    figure.startAnim(anim);
    figure.animSpeed = 1;
}

void startPlayer(PLAYERREC& figure) {
    startFigure(figure, FigureType::Player, figureValues, Anim::Walk);
    figure.pos = {0, 0, kRootHeight};
    figure.heading = 0;
    figure.speedLimit = kTopWalkingSpeed;
    figure.accel = kAcceleration;
    figure.pushVelocity = {};
    figure.vz = 0;
    figure.onSpecial = false;
    figure.object = 0;
    figure.egg = EggKind::None;
    figure.hitCount = 0;
    figure.hitTimer = kFirstHitTimer;
    figure.CCPstate = CcpState::GoToNest;
    figure.ccpWalking = false;
}

// Both channels have just been given its near models, and they keep them until it is next measured.
void forgetDistances(const PLAYERREC& figure) {
    for (int row = 0; row < kRows; ++row) {
        if (&players[row] != &figure) continue;
        for (PLAYERREC& viewer : players) {
            viewer.nearDetail[row] = true;
            viewer.dist[row] = 0;
        }
    }
}

// The hands are left alone: they may hold an egg or the power gun.
void swapModels(int row, int detail, UINT32 channel) {
    PIX_SelectChannels(channel);
    for (int part = 0; part < kFigureParts; ++part) {
        if (part == Part::EggHand || part == Part::GunHand) continue;
        PIX_ModifyModelID(slots::figure(row) + part, partModel(players[row], part, detail));
    }
    PIX_SelectChannels(channelMask);
}

void setEggHand(int row, INT32 model, Rgb colour) {
    PARTOBJ& hand = players[row].part[Part::EggHand];
    hand.setId(model);
    hand.setPen(0, colour);
    hand.send();
}

}  // namespace

void FIGURE_init(PLAYERREC& figure, int firstSlot) {
    if (looksOf(figure) == figure.character) {
        figure.team = kTeamOf[figure.character];
    } else {
        pc::write("Char error\n");
    }
    buildParts(figure, firstSlot);
    startPlayer(figure);
    forgetDistances(figure);
}

void FIGURE_init_wyvorn(int slot) {
    GFX_set_light(kWyvornLights[slot], kWyvornLighting);

    PLAYERREC& wyvorn = wyvorns[slot];
    const int partPriority = demoRunning[curGame] ? priority::kUnsorted : kWyvornGamePriority;
    for (int i = 0; i < kWyvornParts; ++i) {
        wyvorn.part[i].reset(slots::wyvorn(slot) + i, namedModels[i], partPriority);
        wyvorn.part[i].model.lights = kWyvornLights[slot];
        wyvorn.part[i].send();
    }

    startFigure(wyvorn, FigureType::Wyvorn, creatureValues, Anim::WyvornFly);
    wyvorn.prevState = PlayerState::Walking;
    wyvorn.pos = kWyvornStart;
    wyvorn.heading = kPi;
}

void FIGURE_add_to_views(PLAYERREC& figure, UINT32 viewMask) {
    for (const PARTOBJ& part : figure.parts()) part.addTo(viewMask);
}

void FIGURE_remove_from_views(PLAYERREC& figure, UINT32 viewMask) {
    for (const PARTOBJ& part : figure.parts()) part.removeFrom(viewMask);
}

void FIGURE_set_detail(int viewer, int slot, int window) {
    // The demo's and the spectator's cameras are not where the viewer stands.
    const bool alwaysNear = demoRunning[slot] || edition.spectator;
    for (const int row : rowsOf(slot)) {
        const bool near = alwaysNear || players[viewer].dist[row] < kNearDetailRange;
        if (row == viewer || near == players[viewer].nearDetail[row]) continue;
        swapModels(row, near ? Detail::Near : Detail::Far, maskOfSeat(window));
        players[viewer].nearDetail[row] = near;
    }
}

void FIGURE_hold_egg(int row, Rgb colour) { setEggHand(row, objectModels[Model::EggInHand], colour); }

void FIGURE_empty_hand(int row) { setEggHand(row, figureHeadModel, characterColours[looksOf(players[row])]); }

}  // namespace vk7
