// Inside the effects module: how one effect's pieces are made, shown and given their sounds.
#pragma once

#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/sound.h"

namespace korva {

inline constexpr FLOAT32 kShrapSoundRange = kGameRange;
inline constexpr UINT32 kSendMatrix = PIX_MODEL_MATRIX;
inline constexpr UINT32 kSendColoured = PIX_MODEL_MATRIX | PIX_MODEL_PENS;
inline constexpr UINT32 kSendGrown = PIX_MODEL_MATRIX | PIX_MODEL_DATA;

// The pieces of one effect, pushed onto the list whose head it keeps.
struct ShrapMaker {
    INT16 game;
    SHRAP* head;
    INT16 type;

    // A new piece with its display object, or null when no model slot was free.
    SHRAP* modelPiece(INT32 model);
    SHRAP* bitmapPiece(INT32 kind, INT32 bitmap, FLOAT32 scale);
    // Pushes the piece at the head, sends it and shows it where the game's effects are seen, or on its own channel.
    void push(SHRAP* piece, UINT32 send, bool ownChannel = false);
    // On the cards where the game's effects are heard.
    void playByRule(int sound, UINT8 volume, QRCVEC at, bool positional) const;
    void playBefore(int sound, UINT8 volume, QRCVEC at) const;  // on the game's own card
    // A sound that follows the piece, on each channel it is shown on.
    void follow(SHRAP& piece, int sound, UINT8 volume, QRCVEC at) const;
};

// The truncated length of v, and 1 for a shorter one.
int spreadOf(QRCVEC v);
// About v: x and y spread by its length on either side, z by its length upwards.
QRCVEC randomSpread(QRCVEC v);

// The point of the cart that a fireball, the dragon's fire or a missile flies at; the origin for no cart.
QRCVEC SHRAP_target_point(const SHRAP& piece);
CART* SHRAP_target(const SHRAP& piece);

// A slash grows from its anchor to its full size, holds, and is wiped away from the same corner.
void SHRAP_slash_step(SHRAP& piece);

SHRAP* singlePiece(ShrapMaker& maker, const QRCMAT& record, QRCVEC v, INT16 type);

}  // namespace korva
