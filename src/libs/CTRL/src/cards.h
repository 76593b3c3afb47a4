// The library's configuration record, and the ways in which the driver finds and reaches its cards.
#pragma once

#include <cstddef>
#include <span>

#include "ctrl.h"
#include "pc/memory.h"

extern CTRLCONFIG CTRLI_config;

// Restores the defaults, then reads the [CTRL] section. Returns the last error met.
INT32 CTRLI_InitConfig();
// Takes the fields of `wanted` that may change. Returns the last refusal.
INT32 CTRLI_UpdateConfig(const CTRLCONFIG& wanted);

namespace ctrl {

// The cards that serve any of `players` and, if `openOnly`, are open. Written out by hand: clang 14, which
// builds the fuzzers, cannot instantiate std::views::filter over libstdc++ 12.
class CardsServing {
public:
    CardsServing(std::span<const CTRLCARD> cards, UINT32 players, bool openOnly = false)
        : cards_(cards), players_(players), openOnly_(openOnly) {}

    class Iterator {
    public:
        Iterator(const CardsServing& range, std::size_t at) : range_(&range), at_(range.skip(at)) {}
        const CTRLCARD& operator*() const { return range_->cards_[at_]; }
        Iterator& operator++() {
            at_ = range_->skip(at_ + 1);
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const CardsServing* range_;
        std::size_t at_;
    };

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, cards_.size()}; }

private:
    bool serves(const CTRLCARD& card) const {
        return (card.activePlayers & players_) != 0 && (card.open || !openOnly_);
    }
    std::size_t skip(std::size_t at) const {
        while (at < cards_.size() && !serves(cards_[at])) ++at;
        return at;
    }

    std::span<const CTRLCARD> cards_;
    UINT32 players_;
    bool openOnly_;
};

// Every entry of the table. A gap in the numbering leaves a card that opens beyond the cards in use.
inline std::span<const CTRLCARD> allCards() { return CTRLI_config.cardConfig; }

inline CardsServing cardsServing(UINT32 players) { return {allCards().first(CTRLI_config.numCards), players}; }

inline CardsServing openCardsServing(UINT32 players) {
    return {allCards().first(CTRLI_config.numCards), players, true};
}

inline const CTRLCARD* firstCardServing(UINT32 players) {
    for (const CTRLCARD& card : cardsServing(players)) return &card;
    return nullptr;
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
