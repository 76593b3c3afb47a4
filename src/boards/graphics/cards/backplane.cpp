#include "boards/graphics/cards/backplane.h"

namespace boards::graphics {

Backplane::Backplane(pc::Machine& machine, std::uint16_t broadcastPort, std::uint32_t windowAddress)
    : port_(machine.ports.claim(broadcastPort, sizeof(std::uint16_t), *this)),
      window_(machine.memory.claim(windowAddress, reg::processor_card::kWindowSize, *this)) {}

void Backplane::out16(std::uint16_t, std::uint16_t word) {
    for (ProcessorCard* card : cards_) card->pushFifo(word);
}

// The window is a halfword wide, and to the PC a halfword's low byte comes first.
std::uint8_t Backplane::read8(std::uint32_t offset) { return read16(offset) >> (offset % 2 * 8); }

void Backplane::write8(std::uint32_t offset, std::uint8_t value) {
    const unsigned shift = offset % 2 * 8;
    write16(offset, (read16(offset) & ~(0xFF << shift)) | value << shift);
}

// Cards that are mapped together answer together, their bits ORed.
std::uint16_t Backplane::read16(std::uint32_t offset) {
    std::uint16_t value = 0;
    bool answered = false;
    for (ProcessorCard* card : cards_) {
        if (!card->mapped()) continue;
        value |= card->readWindow(offset);
        answered = true;
    }
    return answered ? value : pc::kFloatingWord;
}

void Backplane::write16(std::uint32_t offset, std::uint16_t value) {
    for (ProcessorCard* card : cards_)
        if (card->mapped()) card->writeWindow(offset, value);
}

}  // namespace boards::graphics
