// The effects of one piece, all pictures: the spark where a shot hits, the screen's flash, the fireballs that fly
// at a cart, and the claw's slash across a screen. Beside them, what every effect shares in its making.
#include <cmath>
#include <new>
#include <optional>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/sounds.h"
#include "games/KORVA/play/shrapnel_pieces.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/shared/chance.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

using games::randomBelow;

constexpr FLOAT32 kFrameTime = 0.05f, kFireballFrame = 0.07f;  // seconds a frame
constexpr FLOAT32 kSparkFirst = 0.1f;                          // before the first frame change
constexpr FLOAT32 kSlashLife = 10, kSlashGrowth = 2048;        // seconds; pixels a second
constexpr FLOAT32 kSlashHold = 5, kSlashWipeFrom = 4.5f;       // seconds left: it holds for half a second
constexpr FLOAT32 kFlashScale = 4.5f, kDragonFireScale = 2;
constexpr UINT16 kSparkClear = 200, kFlashClear = 120, kFireballClear = 180;
constexpr FLOAT32 kAimAbove = 1300;  // the fireballs fly at this height over the cart
constexpr INT32 kFlashPriority = 999;

SHRAP* allocate(INT16 type) {
    auto* piece = new (std::nothrow) SHRAP{};
    if (!piece) {
        if (type == kShrapDragonFire) GAME_exit_error("Cannot malloc new_shrap(dragfire)");
        GAME_exit_error("Cannot malloc new_shrap");
    }
    return piece;
}

void animated(SHRAP& piece, FLOAT32 timer, FLOAT32 period, INT16 frames) {
    piece.timer = timer;
    piece.frame_period = period;
    piece.frame = 0;
    piece.frame_count = frames;
}

void seeThrough(PIXBITMAP& picture, UINT16 transparency) {
    picture.mode |= PIX_BLIT_TRANSPARENCY;
    picture.transparency = transparency;
}

void sized(PIXBITMAP& picture, FLOAT32 size) {
    picture.dstdx = picture.dstdy = size;
    picture.dstoffx = picture.dstoffy = size * 0.5f;
}

SHRAP* spark(ShrapMaker& maker, const QRCMAT& record) {
    const QRCVEC at = record.row(QRCMAT::Position);
    maker.playBefore(sound::kBurst, kLoudest, at);
    SHRAP* piece = maker.bitmapPiece(kSceneBitmap, Bitmap::SparkFirst, 1);
    if (!piece) return maker.head;
    piece->object.model.priority = 0;
    seeThrough(*piece->object.bitmap, kSparkClear);
    sized(*piece->object.bitmap, 1000);
    piece->object.model.mat.setRow(QRCMAT::Position, at);
    animated(*piece, kSparkFirst, kFrameTime, kSparkFrames);
    maker.push(piece, PIX_UPDATE_ALL);
    return maker.head;
}

SHRAP* flash(ShrapMaker& maker) {
    SHRAP* piece = maker.bitmapPiece(kScreenBitmap, Bitmap::FlashFirst, kFlashScale);
    if (!piece) return maker.head;
    PIXBITMAP& picture = *piece->object.bitmap;
    seeThrough(picture, kFlashClear);
    picture.dstx = static_cast<INT16>(screen_centre.x - picture.dstdx * 0.5f);
    picture.dsty = static_cast<INT16>(screen_centre.y - picture.dstdy * 0.5f);
    piece->object.model.priority = kFlashPriority;
    animated(*piece, kSparkFirst, kFrameTime, kFlashFrames);
    maker.push(piece, PIX_UPDATE_ALL, true);
    return maker.head;
}

// A fireball or the dragon's fire: it starts at an offset from its cart and closes on a point above it.
SHRAP* fireball(ShrapMaker& maker, const QRCMAT& record, QRCVEC v, bool dragon) {
    const QRCVEC at = record.row(QRCMAT::Position);
    if (dragon) maker.playBefore(sound::kBurst, kLoudest, at);
    SHRAP* piece = maker.bitmapPiece(kSceneBitmap, dragon ? Bitmap::DragonFireFirst : Bitmap::FireballFirst,
                                     dragon ? kDragonFireScale : 1);
    if (!piece) return maker.head;
    piece->object.model.priority = 0;
    seeThrough(*piece->object.bitmap, kFireballClear);
    sized(*piece->object.bitmap, dragon ? 1000 : 100);
    piece->vector = at;
    piece->target_game = static_cast<INT8>(v.x);
    piece->target_seat = static_cast<INT8>(v.y);
    piece->object.model.mat.setRow(QRCMAT::Position, at + SHRAP_target_point(*piece));
    const QRCVEC d{-at.x, -at.y, kAimAbove - at.z};
    const FLOAT32 length = std::trunc(games::VEC_length(&d));
    piece->velocity = length > 0 ? d / length * v.z : QRCVEC{};
    animated(*piece, kFireballFrame, kFireballFrame, kFireballFrames);
    maker.push(piece, PIX_UPDATE_ALL);
    if (!dragon) maker.follow(*piece, sound::kSizzle, sound_volume[volume::kGargoyle], piece->object.model.mat.row(3));
    return maker.head;
}

SHRAP* slash(ShrapMaker& maker) {
    SHRAP* piece = maker.bitmapPiece(kScreenBitmap, Bitmap::Slash, 1);
    if (!piece) return maker.head;
    const QRCVEC anchor{FLOAT32(randomBelow(50) + 50), FLOAT32(randomBelow(40) + 40), 0};
    piece->vector = anchor;
    PIXBITMAP& picture = *piece->object.bitmap;
    picture.dstx = static_cast<INT16>(screen_centre.x - anchor.x);
    picture.dsty = static_cast<INT16>(screen_centre.y - anchor.y);
    picture.srcdx = picture.srcdy = 0;
    picture.dstdx = picture.dstdy = 0;
    picture.mode = PIX_BLIT_RAMP;
    picture.startcolor = {255, 0, 0, 0};
    picture.endcolor = {100, 0, 0, 0};
    piece->velocity = {kSlashGrowth, 0, 0};
    piece->object.spare = kSlashGrowing;
    piece->timer = kSlashLife;
    maker.push(piece, PIX_UPDATE_ALL, true);
    return maker.head;
}

// The step of a slash's size toward the whole picture at a speed; null when it gets there.
std::optional<QRCVEC> stepTowards(QRCVEC size, QRCVEC whole, FLOAT32 speed) {
    const QRCVEC d = whole - size;
    const FLOAT32 distance = games::VEC_length(&d);
    const QRCVEC step = distance > 0 ? d / distance * (speed * frame_time) : QRCVEC{};
    if (games::VEC_length(&step) >= distance) return std::nullopt;
    return step;
}

void grow(SHRAP& piece, PIXBITMAP& picture, QRCVEC whole) {
    QRCVEC current{piece.velocity.y, piece.velocity.z, 0};
    const auto step = stepTowards({FLOAT32(picture.srcdx), FLOAT32(picture.srcdy), 0}, whole, piece.velocity.x);
    if (step) {
        current += *step;
        picture.srcdx = INT16(current.x);
        picture.srcdy = INT16(current.y);
    } else {
        picture.srcdx = INT16(whole.x);
        picture.srcdy = INT16(whole.y);
        current = {};
        piece.timer = kSlashHold;
        piece.object.spare = kSlashHolding;
    }
    piece.velocity.y = current.x;
    piece.velocity.z = current.y;
    const QRCVEC& anchor = piece.vector;
    if (piece.type == kShrapSlashRight) {
        picture.dstdx = picture.srcdx;
    } else {
        picture.dstdx = -FLOAT32(picture.srcdx);
        picture.dstx = INT16(screen_centre.x - anchor.x + whole.x - FLOAT32(picture.srcdx));
    }
    picture.dstdy = picture.srcdy;
}

void wipe(SHRAP& piece, PIXBITMAP& picture, QRCVEC whole) {
    QRCVEC current{piece.velocity.y, piece.velocity.z, 0};
    if (const auto step = stepTowards(current, whole, piece.velocity.x * 0.5f)) {
        current += *step;
    } else {
        current = whole;
        piece.timer = 0;
    }
    piece.velocity.y = current.x;
    piece.velocity.z = current.y;
    const QRCVEC& anchor = piece.vector;
    picture.srcx = INT16(current.x);
    picture.srcy = INT16(current.y);
    picture.srcdx = INT16(whole.x - current.x);
    picture.srcdy = INT16(whole.y - current.y);
    picture.dsty = INT16(screen_centre.y - anchor.y + current.y);
    if (piece.type == kShrapSlashRight) {
        picture.dstx = INT16(screen_centre.x - anchor.x + current.x);
        picture.dstdx = picture.srcdx;
    } else {
        picture.dstx = INT16(screen_centre.x - anchor.x + whole.x - current.x - FLOAT32(picture.srcdx));
        picture.dstdx = -FLOAT32(picture.srcdx);
    }
    picture.dstdy = picture.srcdy;
}

}  // namespace

void SHRAP_slash_step(SHRAP& piece) {
    PIXBITMAP& picture = *piece.object.bitmap;
    const BITMAPDEF& entry = bitmap_table[Bitmap::Slash];
    const QRCVEC whole{FLOAT32(entry.width), FLOAT32(entry.height), 0};
    switch (piece.object.spare) {
        case kSlashGrowing: grow(piece, picture, whole); break;
        case kSlashHolding:
            if (piece.timer < kSlashWipeFrom) piece.object.spare = kSlashWiping;
            return;
        case kSlashWiping: wipe(piece, picture, whole); break;
        default: MSG_print("Invalid switch in SLASH anim"); return;
    }
    OBJ_send_bitmap(&piece.object, PIX_UPDATE_ALL);
}

int spreadOf(QRCVEC v) {
    const int s = static_cast<int>(games::VEC_length(&v));
    return s > 0 ? s : 1;
}

QRCVEC randomSpread(QRCVEC v) {
    const int s = spreadOf(v);
    const FLOAT32 half = FLOAT32(s) * 0.5f;
    const FLOAT32 x = FLOAT32(randomBelow(s)) + v.x - half;
    const FLOAT32 y = FLOAT32(randomBelow(s)) + v.y - half;
    return {x, y, FLOAT32(randomBelow(s))};
}

SHRAP* singlePiece(ShrapMaker& maker, const QRCMAT& record, QRCVEC v, INT16 type) {
    switch (type) {
        case kShrapSpark: return spark(maker, record);
        case kShrapFlash: return flash(maker);
        case kShrapFireball: return fireball(maker, record, v, false);
        case kShrapDragonFire: return fireball(maker, record, v, true);
        case kShrapSlashLeft:
        case kShrapSlashRight: return slash(maker);
        default: MSG_print("Unknown shrapnel type"); return maker.head;
    }
}

UINT32 SHRAP_channels(int game) {
    const CART* one = cartOf(game, 0);
    const CART* two = cartOf(game, 1);
    const bool together = game_setup[game].view == 3 && one && two && one->section == two->section;
    return together ? 3u : 1u << seatOf(game);
}

CART* SHRAP_target(const SHRAP& piece) {
    if (piece.target_game < 0 || piece.target_game >= kGames || piece.target_seat < 0 || piece.target_seat >= kSeats)
        return nullptr;
    return cartOf(piece.target_game, piece.target_seat);
}

QRCVEC SHRAP_target_point(const SHRAP& piece) {
    const CART* cart = SHRAP_target(piece);
    return cart ? cart->riderPoint() : QRCVEC{};
}

SHRAP* ShrapMaker::modelPiece(INT32 model) {
    SHRAP* piece = allocate(type);
    if (OBJ_define_model(&piece->object, model) != 0) {
        delete piece;
        return nullptr;
    }
    return piece;
}

SHRAP* ShrapMaker::bitmapPiece(INT32 kind, INT32 bitmap, FLOAT32 scale) {
    SHRAP* piece = allocate(type);
    if (OBJ_define_bitmap(kind, &piece->object, bitmap, scale) != 0) {
        delete piece;
        return nullptr;
    }
    return piece;
}

void ShrapMaker::push(SHRAP* piece, UINT32 send, bool ownChannel) {
    piece->type = type;
    piece->next = head;
    head = piece;
    // The whole model, also for a picture: one placed in the scene goes to the boards with its position.
    OBJ_set_model(&piece->object, send);
    const UINT32 channels = ownChannel ? 1u << seatOf(game) : SHRAP_channels(game);
    for (int channel = 0; channel < kSeats; ++channel)
        if (channels & (1u << channel)) OBJ_show(&piece->object, channel);
}

void ShrapMaker::playByRule(int sound, UINT8 volume, QRCVEC at, bool positional) const {
    const UINT32 cards = SHRAP_channels(game);
    for (int card = 0; card < kSeats; ++card) {
        if ((cards & (1u << card)) == 0) continue;
        if (positional) {
            SOUND_start_at(UINT8(card), sound, kAnyVoice, volume, &at, kShrapSoundRange);
        } else {
            SOUND_start(UINT8(card), sound, kAnyVoice, volume);
        }
    }
}

void ShrapMaker::playBefore(int sound, UINT8 volume, QRCVEC at) const {
    SOUND_start_at(UINT8(game), sound, kAnyVoice, volume, &at, kShrapSoundRange);
}

void ShrapMaker::follow(SHRAP& piece, int sound, UINT8 volume, QRCVEC at) const {
    for (int channel = 0; channel < kSeats; ++channel) {
        if (!piece.object.shown[channel]) continue;
        const UINT8 slot = SOUND_start_at(UINT8(channel), sound, kAnyVoice, volume, &at, kShrapSoundRange);
        if (slot == kNoSlot) continue;
        piece.sound_slot[channel] = static_cast<INT8>(slot);
        piece.sound_end[channel] = sound_card[channel].slot[slot].end_time;
    }
}

}  // namespace korva
