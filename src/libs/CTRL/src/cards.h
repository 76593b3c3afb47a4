// The library's configuration record, and the ways in which the driver finds and reaches its cards.
#pragma once

#include <ranges>
#include <span>

#include "ctrl.h"
#include "pc/memory.h"

extern CTRLCONFIG CTRLI_config;

// Restores the defaults, then reads the [CTRL] section. Returns the last error met.
INT32 CTRLI_InitConfig();
// Takes the fields of `wanted` that may change. Returns the last refusal.
INT32 CTRLI_UpdateConfig(const CTRLCONFIG& wanted);

namespace ctrl {

inline auto serving(UINT32 players) {
    return std::views::filter([players](const CTRLCARD& card) { return (card.activePlayers & players) != 0; });
}

// Every entry of the table. A gap in the numbering leaves a card that opens beyond the cards in use.
inline std::span<const CTRLCARD> allCards() { return CTRLI_config.cardConfig; }

inline auto cardsServing(UINT32 players) { return allCards().first(CTRLI_config.numCards) | serving(players); }

inline auto openCardsServing(UINT32 players) { return cardsServing(players) | std::views::filter(&CTRLCARD::open); }

inline const CTRLCARD* firstCardServing(UINT32 players) {
    auto cards = cardsServing(players);
    return cards.empty() ? nullptr : &cards.front();
}

inline UINT32 indexOf(const CTRLCARD& card) { return static_cast<UINT32>(&card - CTRLI_config.cardConfig); }

// Without these tests a missing address would send the driver into the BIOS's data or the DMA controller.
inline bool hasWindow(const CTRLCARD& card) { return card.formatType == CTRL_FORMAT_CARD && card.memAddress != 0; }
inline bool hasPorts(const CTRLCARD& card) { return card.formatType == CTRL_FORMAT_CARD && card.ioAddress != 0; }

// A byte of the card's window; a card that is not open reads as `otherwise`.
inline UINT8 readByte(const CTRLCARD& card, UINT32 offset, UINT8 otherwise = 0) {
    return card.open ? pc::peek8(card.memAddress + offset) : otherwise;
}

inline void setBits(const CTRLCARD& card, UINT32 offset, UINT32 bits, bool on) {
    const UINT8 byte = pc::peek8(card.memAddress + offset);
    pc::poke8(card.memAddress + offset, static_cast<UINT8>(on ? byte | bits : byte & ~bits));
}

}  // namespace ctrl
