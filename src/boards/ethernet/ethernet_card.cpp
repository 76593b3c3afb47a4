#include "boards/ethernet/ethernet_card.h"

#include <bit>
#include <numeric>

namespace boards {
namespace {

using namespace reg::ethernet_card;

constexpr std::uint8_t kSerialPrefix = 0x50;
constexpr std::uint8_t kRevision = 2;

// The node goes in the fifth byte: the network library tells addresses apart by their first five.
std::array<std::uint8_t, kRomBytes> stationRom(int node) {
    std::array<std::uint8_t, kRomBytes> rom{kStationPrefix[0],
                                            kStationPrefix[1],
                                            kStationPrefix[2],
                                            kSerialPrefix,
                                            static_cast<std::uint8_t>(node),
                                            0,
                                            kRevision << std::countr_zero<unsigned>(RevisionBits) | ThickEthernet};
    rom.back() = static_cast<std::uint8_t>(kRomSum - std::accumulate(rom.begin(), rom.end(), 0));
    return rom;
}

}  // namespace

EthernetCard::EthernetCard(pc::Machine& machine, int node)
    : rom_(stationRom(node)),
      controller_(machine.clock, ram_,
                  [this](pc::ByteSpan frame) {
                      if (onFrameSent) onFrameSent(frame);
                  }),
      ports_(machine.ports.claim(kPort, kPortCount, *this)),
      window_(machine.memory.claim(kWindow, kRamBytes, *this)) {}

std::uint8_t EthernetCard::in8(std::uint16_t offset) {
    if (offset >= Cr) return controller_.read(offset);
    if (offset >= StationRom) return rom_[offset - StationRom];
    if (offset == BoardControl) return control_;
    return offset == BoardConfig ? config_ : pc::kFloatingBus;
}

void EthernetCard::out8(std::uint16_t offset, std::uint8_t value) {
    if (offset >= Cr) controller_.write(offset, value);
    if (offset == BoardConfig) config_ = value & SixteenBitSlot;
    if (offset == BoardControl) control_ = value;
    if (control_ & BoardReset) controller_.reset();
}

std::uint8_t EthernetCard::read8(std::uint32_t offset) { return memoryEnabled() ? ram_[offset] : pc::kFloatingBus; }

void EthernetCard::write8(std::uint32_t offset, std::uint8_t value) {
    if (memoryEnabled()) ram_[offset] = value;
}

}  // namespace boards
