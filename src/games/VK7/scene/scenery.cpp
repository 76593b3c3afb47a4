#include "games/VK7/scene/scenery.h"

#include <algorithm>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/settings.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/priorities.h"

namespace vk7 {
namespace {

constexpr float kQuarterTurn = kPi / 2;
constexpr float kEighthTurn = kPi / 4;

constexpr float kStarFieldScale = 0.005f;
constexpr float kSpinRate = 1.2566f;  // a turn in five seconds
constexpr float kScoreBoardWidth = 400;
constexpr float kScoreBoardUnitsPerRow = 12;  // of its picture

PerSlot<float> spinAngle{};

void buildStarField() {
    PARTOBJ stars;
    stars.reset(slots::kStarField, objectModels[Model::StarField], priority::kStarField);
    stars.setScale({kStarFieldScale, kStarFieldScale, kStarFieldScale});
    stars.send();
}

void buildBillboard(int slot, int corner) {
    PARTOBJ billboard;
    billboard.reset(billboardModelNumbers[slot][corner], billboardModel, priority::kBillboard);
    billboard.setPosition(kBillboards[corner]);
    billboard.setRotation(orientation(corner * kQuarterTurn - kEighthTurn));
    billboard.setPen(0, {.red = UINT8(billboardTexture[corner])});
    billboard.send();
}

void forEachObject(int slot, const auto& action) {
    for (int zone = 0; zone < platformCount[slot]; ++zone) std::ranges::for_each(objectsOf(slot, zone), action);
}

void setPresent(ARENAOBJ& object, bool present) {
    object.active = present;
    object.setViewStates(present ? ViewState::Shown : ViewState::KeptOut);
}

void colourPit(int slot, ZoneSlot place, Rgb colour) {
    ARENAOBJ& pit = arenaObjects[slot][place.zone][place.slot];
    pit.setPen(0, colour);
    pit.send();
}

ARENAOBJ& centreObject(int slot, int index) { return arenaObjects[slot][Zone::Centre][index]; }

void sendCentreObject(int slot, int index) {
    centreObject(slot, index).send();
    PRIORITY_requeue(slot, index);
}

void placeOnCircle(ARENAOBJ& object, float angle, float radius) {
    object.setPosition(facing(angle) * radius + kUp * object.position().z);
}

}  // namespace

void SCENE_init(int slot) {
    buildStarField();
    for (int corner = 0; corner < kBillboardCount; ++corner) {
        if (billboardTexture[corner] > 0) buildBillboard(slot, corner);
    }
}

void SCENE_add_to_view(int slot, int window) {
    forEachObject(slot, [](ARENAOBJ& object) {
        const bool isEgg = isTeamEgg(object.kind) || object.kind == ObjectKind::GoldenEgg;
        if (isEgg || object.kind == ObjectKind::InnerPit) setPresent(object, true);
    });

    const UINT32 view = windowView[window];
    PIX_AddModelToView(slots::kStarField, view);
    addSlotsToViews(slots::wyvorn(slot), kWyvornParts, view);
    if (!showBillboards) return;
    for (int corner = 0; corner < kBillboardCount; ++corner) {
        if (billboardTexture[corner] > 0) PIX_AddModelToView(billboardModelNumbers[slot][corner], view);
    }
}

void SCENE_remove_from_views(int slot, UINT32 viewMask) {
    forEachObject(slot, [viewMask](const ARENAOBJ& object) { object.removeFrom(viewMask); });
    for (const int row : rowsOf(slot)) {
        removeSlotsFromViews(slots::figure(row), kFigureParts, viewMask);
        removeSlotsFromViews(slots::debris(row), kDebrisPieces, viewMask);
        PIX_RemoveModelFromView(slots::bullet(row), viewMask);
    }
    removeSlotsFromViews(slots::wyvorn(slot), kWyvornParts, viewMask);
    for (const int billboard : billboardModelNumbers[slot]) PIX_RemoveModelFromView(billboard, viewMask);
    PIX_RemoveModelFromView(slots::kStarField, viewMask);
}

void ARENA_colour_player_objects(int slot) {
    for (int row = 0; row < kRows; ++row) {
        colourPit(slot, type11List[row], kPlayerColours[row]);
        colourPit(slot, type16List[row], kPlayerColours[mirroredRow(row)]);
    }
    spinAngle[slot] = 0;
}

void ARENA_spin_objects(int slot) {
    float& spin = spinAngle[slot];
    spin += kSpinRate * frameTime;
    if (spin > kTwoPi) spin -= kTwoPi;

    for (int place = 0; place < kPlayableCharacters; ++place) {
        const float angle = spin + place * kQuarterTurn;
        const int board = scoreBoardSlots[Character(place)], cup = type40Slots[place];
        placeOnCircle(centreObject(slot, board), angle, kScoreBoardRadius);
        placeOnCircle(centreObject(slot, cup), angle, kDeliveryRadius);
        centreObject(slot, cup).setRotation(orientation(angle - kEighthTurn));
        sendCentreObject(slot, board);
        sendCentreObject(slot, cup);
    }
    centreObject(slot, type18Slot).setRotation(orientation(spin));
    sendCentreObject(slot, type18Slot);
}

void ARENA_set_pits(int slot, bool open) {
    forEachObject(slot, [=](ARENAOBJ& object) {
        if (!isPit(object.kind)) return;
        setPresent(object, open);
        if (!open) object.removeFrom(kBothViews);
    });
    beaconsMuted[slot] = !open;
}

void ARENA_show_score_boards(int slot) {
    for (int number = 0; number < kPlayableCharacters; ++number) {
        const auto character = Character(number);
        const bool inGame =
            std::ranges::any_of(rowsOf(slot), [=](int row) { return players[row].character == character; });
        ARENAOBJ& board = scoreBoard(slot, character);
        board.setViewStates(inGame ? ViewState::Shown : ViewState::KeptOut);
        if (inGame) {
            board.addTo(viewsOf(slot));
        } else {
            board.removeFrom(viewsOf(slot));
        }
    }
}

void SCORE_BOARD_set(int slot, Character character, int level, float foot) {
    if (character == Character::Guide) return;  // he has none

    const BLITDESC& stack = scoreBoardBlits[std::clamp(level, 0, kTopScoreLevel)];
    const float height = kScoreBoardUnitsPerRow * stack.srcdy;
    ARENAOBJ& board = scoreBoard(slot, character);
    board.bitmap.paletteNumber = kEggPalettes + games::numberOf(character);
    board.makeWorldBlit(stack, PIX_BLIT_PALETTE | PIX_BLIT_PERSPECTIVE, kScoreBoardWidth, height);
    board.setHeight(foot + height / 2);
    sendCentreObject(slot, scoreBoardSlots[character]);
    zoneBoxes[slot][Zone::Centre][scoreBoardSlots[character]].halfSize.z = height / 2;
}

}  // namespace vk7
