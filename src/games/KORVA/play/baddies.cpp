#include "games/KORVA/play/baddies.h"

#include <algorithm>
#include <new>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/play/baddy_frame.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"

namespace korva {
namespace {

using baddy::Maker;
using baddy::Process;
namespace type = baddy_type;

// What a placement's type makes, and what it tells the maker: which of its kind's variants it is.
enum class Variant { None, TypeInB, TypeInA, RockEntry0, RockEntry1, RockEntry2 };
struct TypeEntry {
    Maker maker;
    Variant variant;
};

constexpr TypeEntry typeEntry(int t) {
    using namespace baddy;
    switch (t) {
        case type::kSkeleton: return {makeSkeleton, Variant::None};
        case type::kBat: return {makeBat, Variant::None};
        case type::kDragon: return {makeDragon, Variant::None};
        case type::kBarrier: return {makeBarrier, Variant::None};
        case type::kGargoyle: return {makeGargoyle, Variant::None};
        case type::kRock: return {makeRock, Variant::None};
        case type::kSwitchMiddleRight:
        case type::kSwitchMiddleLeft:
        case type::kSwitchThreeWay: return {makeSwitch, Variant::TypeInB};
        case type::kGhoul:
        case type::kSecondGhoul: return {makeGhoul, Variant::TypeInB};
        case type::kPileRight:
        case type::kPileLeft: return {makeRockPile, Variant::TypeInB};
        case type::kRockman: return {makeRockman, Variant::None};
        case type::kSkeletonBarrier: return {makeSkeletonBarrier, Variant::None};
        case type::kBonusTime: return {makeBonusTime, Variant::None};
        case type::kRockEntry: return {makeRockEntry, Variant::RockEntry0};
        case type::kTunnelEntry: return {makeRockEntry, Variant::RockEntry1};
        case type::kRearEntry: return {makeRockEntry, Variant::RockEntry2};
        case type::kCobwebLeft:
        case type::kCobwebRight: return {makeCobweb, Variant::TypeInA};
        case type::kDemon: return {makeDemon, Variant::None};
        case type::kWaterfall: return {makeWaterfall, Variant::None};
        case type::kDevil: return {makeDevil, Variant::None};
        case type::kBuffer: return {makeBuffer, Variant::None};
        case type::kGoblin: return {makeGoblin, Variant::None};
        case type::kPowerGun:
        case type::kShield:
        case type::kExtraTime: return {makePowerUp, Variant::TypeInA};
        case type::kKorva: return {makeKorva, Variant::None};
        case type::kQuake: return {makeQuake, Variant::None};
        default:
            if (t >= type::kFirstWolf && t <= type::kLastWolf) return {makeWolf, Variant::TypeInA};
            return {nullptr, Variant::None};
    }
}

constexpr Process processOf(BaddyKind kind) {
    using namespace baddy;
    switch (kind) {
        case BaddyKind::Skeleton: return processSkeleton;
        case BaddyKind::Bat:
        case BaddyKind::Gargoyle: return processFlier;
        case BaddyKind::Barrier: return processBarrier;
        case BaddyKind::Rock: return processRock;
        case BaddyKind::Switch: return processSwitch;
        case BaddyKind::Ghoul:
        case BaddyKind::SecondGhoul: return processGhoul;
        case BaddyKind::PileRight:
        case BaddyKind::PileLeft: return processRockPile;
        case BaddyKind::Rockman: return processRockman;
        case BaddyKind::SkeletonBarrier: return processSkeletonBarrier;
        case BaddyKind::BonusTime: return processBonusTime;
        case BaddyKind::RockEntry: return processRockEntry;
        case BaddyKind::Dragon: return processDragon;
        case BaddyKind::CobwebLeft:
        case BaddyKind::CobwebRight: return processCobweb;
        case BaddyKind::Demon: return processDemon;
        case BaddyKind::Waterfall: return processWaterfall;
        case BaddyKind::Wolf: return processWolf;
        case BaddyKind::Devil: return processDevil;
        case BaddyKind::Buffer: return processBuffer;
        case BaddyKind::Goblin: return processGoblin;
        case BaddyKind::PowerUp: return processPowerUp;
        case BaddyKind::Korva: return processKorva;
        case BaddyKind::Quake: return processQuake;
        default: return nullptr;
    }
}

// The kinds whose hits fill a damage bar, by kind when a baddy is found and by type when it is made.
bool hasBar(BaddyKind kind) {
    return kind == BaddyKind::Ghoul || kind == BaddyKind::Dragon || kind == BaddyKind::Devil ||
           kind == BaddyKind::SecondGhoul;
}
bool typeHasBar(int t) {
    return t == type::kDragon || t == type::kGhoul || t == type::kDevil || t == type::kSecondGhoul;
}

int ownSideOf(int game, int seat) {
    const CART* cart = cartOf(game, seat & 1);
    return cart ? cart->track_side & 1 : 0;
}

void showParts(BADDY& b, INT32 channels) {
    for (int k = 0; k < b.part_count; ++k)
        for (int channel = 0; channel < kSeats; ++channel)
            if (b.part[k].defined && (channels & (1 << channel))) OBJ_show(&b.part[k], channel);
}

void freeRecord(BADDY* b) {
    for (GAMEOBJ& part : b->part)
        if (part.defined) OBJ_free(&part);
    delete b;
}

BADDY* findId(BADDY* head, INT32 id, BADDY** before) {
    *before = nullptr;
    for (BADDY* b = head; b; *before = b, b = b->next)
        if (b->id == id) return b;
    return nullptr;
}

BADDY* unlink(BADDY* head, BADDY* b, BADDY* before) {
    if (before) {
        before->next = b->next;
        return head;
    }
    return b->next;
}

// Hides the parts on the channels that leave, and answers whether any part was freed for being shown nowhere.
// With no channel, a removal entry frees every part and BADDY_remove leaves them.
bool releaseParts(BADDY& b, INT32 channels, bool freeWithoutChannel) {
    bool freed = false;
    for (int k = 0; k < b.part_count; ++k) {
        GAMEOBJ& part = b.part[k];
        if (!part.defined) continue;
        bool release = false;
        if ((channels & 3) == 3) {
            release = true;
        } else if (channels & 1) {
            OBJ_hide(&part, 0);
            release = !part.shown[1];
        } else if (channels & 2) {
            OBJ_hide(&part, 1);
            release = !part.shown[0];
        } else {
            release = freeWithoutChannel;
        }
        if (release) {
            OBJ_free(&part);
            freed = true;
        }
    }
    return freed;
}

void wake(BADDY& b, INT8 seat, INT32 channels, int sideBit, int game) {
    b.side_mask = static_cast<INT8>(b.side_mask | sideBit);
    if (channels == 0) return;
    b.dormant = 0;
    b.seat = seat;
    showParts(b, channels);
    if (hasBar(b.kind()) && b.actsOnSide(ownSideOf(game, seat))) baddy::damageBarShow(b, channels);
}

void presetVariant(BADDY& b, int t, Variant variant) {
    switch (variant) {
        case Variant::TypeInB: b.param_b = static_cast<FLOAT32>(t); break;
        case Variant::TypeInA: b.param_a = static_cast<FLOAT32>(t); break;
        case Variant::RockEntry0: b.param_a = 0; break;
        case Variant::RockEntry1: b.param_a = 1; break;
        case Variant::RockEntry2: b.param_a = 2; break;
        case Variant::None: break;
    }
}

BADDY* make(const CCPENTRY& entry, INT8 game, INT8 seat, INT8 stage, int sideBit) {
    const TypeEntry what = typeEntry(entry.type);
    if (!what.maker) {
        MSG_print("Unknown bad guy reference(Very Bad)");
        return nullptr;
    }
    auto* b = new (std::nothrow) BADDY{};
    if (!b) GAME_exit_error("Cannot allocate memory for baddy");
    b->stage = stage;
    b->side_mask = static_cast<INT8>(sideBit);
    b->prev_anim = -1;
    b->position = entry.position;
    b->heading = entry.angle;
    b->priority = static_cast<INT8>(entry.priority);
    b->id = entry.section;
    b->active = 1;
    b->game = game;
    b->seat = seat;
    presetVariant(*b, entry.type, what.variant);
    if (what.maker(*b) != 0) {
        freeRecord(b);
        return nullptr;
    }
    return b;
}

BADDY* add(BADDY* head, const CCPENTRY& entry, INT8 game, INT8 seat, INT8 stage, INT32 channels, INT16 ownSide) {
    if (BADDY_is_used(game, stage, entry.section)) return head;
    const int own = ownSideOf(game, seat);
    const int sideBit = 1 << (ownSide ? own : (own + 1) & 1);
    BADDY* before = nullptr;
    if (BADDY* found = findId(head, entry.section, &before)) {
        wake(*found, seat, channels, sideBit, game);
        return head;
    }
    BADDY* b = make(entry, game, seat, stage, sideBit);
    if (!b) return head;
    b->next = head;
    if (channels == 0) {
        b->dormant = 1;
        return b;
    }
    if (typeHasBar(entry.type) && b->actsOnSide(own)) baddy::damageBarShow(*b, channels);
    b->dormant = 0;
    showParts(*b, channels);
    return b;
}

BADDY* removeEntry(BADDY* head, const CCPENTRY& entry, INT32 channels) {
    BADDY* before = nullptr;
    BADDY* b = findId(head, entry.section, &before);
    if (!b || (channels == 0 && !b->dormant)) return head;
    const bool quake = b->kind() == BaddyKind::Quake;
    if (!releaseParts(*b, channels, true) && !quake) return head;
    if (hasBar(b->kind())) baddy::damageBarFree(*b);
    head = unlink(head, b, before);
    freeRecord(b);
    return head;
}

bool skipped(const CCPENTRY& entry, INT32 channels, INT16 ownSide) {
    const bool sideOnly = entry.type == type::kBat || entry.type == type::kGargoyle || entry.type == type::kQuake;
    return (sideOnly && ownSide == 0) || (entry.type == type::kQuake && channels == 0);
}

}  // namespace

BADDY* BADDY_create(const WORLDNODE* owner, INT8 game, INT8 seat, INT8 stage, INT32 channels, INT32 which,
                    INT16 ownSide) {
    if (game < 0 || game >= kGames) return nullptr;
    BADDY* head = baddy_list[game];
    if (!owner) return head;
    for (const CCPENTRY& entry : owner->enemies) {
        if (skipped(entry, channels, ownSide)) continue;
        if (entry.add != 0 && which < kRemoveOnly) head = add(head, entry, game, seat, stage, channels, ownSide);
        if (entry.add == 0 && which != kAddOnly) head = removeEntry(head, entry, channels);
    }
    return head;
}

BADDY* BADDY_remove(BADDY* head, INT32 channels) {
    const bool both = (channels & 3) == 3;
    BADDY* before = nullptr;
    for (BADDY* b = head; b;) {
        BADDY* next = b->next;
        bool release = b->kind() == BaddyKind::Quake &&
                       (both || ((channels & 1) && b->seat == 0) || ((channels & 3) == 2 && b->seat == 1));
        release = releaseParts(*b, channels, false) || release;
        if (hasBar(b->kind()) && !camera_build && baddy_outside.damageBarHide)
            baddy_outside.damageBarHide(b->id, channels);
        if (release) {
            head = unlink(head, b, before);
            freeRecord(b);
        } else {
            before = b;
        }
        b = next;
    }
    return head;
}

void BADDY_process_all(BADDY* head) {
    for (BADDY* b = head; b; b = b->next) {
        current_baddy = b;
        const Process process = b->mantype < kBaddyKinds ? processOf(b->kind()) : nullptr;
        if (!process) {
            MSG_print("Default BAD GUY process");
        } else if (b->active) {
            process(*b);
        }
    }
    current_baddy = nullptr;
}

void BADDY_add_used(INT32 game, const BADDY* baddy) {
    if (game < 0 || game >= kGames || baddy->stage < 0 || baddy->stage >= kMaxStages) return;
    INT16& count = used_baddy_count[game][baddy->stage];
    count = std::clamp<INT16>(count, 0, kUsedBaddies - 1);
    used_baddy_id[game][baddy->stage][count] = baddy->id;
    count = static_cast<INT16>(count + 1);
    if (count >= kUsedBaddies) {
        MSG_print("used baddy list overflow");
        count = kUsedBaddies - 1;
    }
}

void BADDY_set_sound_pos(INT32 card, INT32 slot, QRCVEC at) {
    if (slot < 0 || slot >= kSoundSlots) {
        MSG_print("I'm not doing anything to sound number %d (move)!!", static_cast<int>(slot));
        return;
    }
    if (ride_outside.soundPosition) ride_outside.soundPosition(card & 1, static_cast<INT8>(slot), at);
}

void BADDY_join_ride() {
    ride_outside.createBaddies = [](const WORLDNODE* node, int game, int slot, int stage, int channels, int which,
                                    int ownSide) {
        if (game < 0 || game >= kGames) return;
        baddy_list[game] = BADDY_create(node, static_cast<INT8>(game), static_cast<INT8>(slot),
                                        static_cast<INT8>(stage), channels, which, static_cast<INT16>(ownSide));
    };
    ride_outside.removeBaddies = [](int game, UINT32 seats) {
        if (game >= 0 && game < kGames) baddy_list[game] = BADDY_remove(baddy_list[game], static_cast<INT32>(seats));
    };
    ride_outside.hasBaddies = [](int game) { return game >= 0 && game < kGames && baddy_list[game] != nullptr; };
}

}  // namespace korva
