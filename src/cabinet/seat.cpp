#include "cabinet/seat.h"

#include "cabinet/home/home.h"

namespace cabinet {
namespace {

struct Addresses {
    std::uint16_t formatPort;
    std::uint32_t formatWindow;
    std::uint16_t insideTrakPort;
    std::uint16_t spacePadPort;
    char cdLetter;
};

constexpr Addresses kAddresses[kSeats] = {
    {0x300, 0xC8000, 0x260, 0x270, 'E'},
    {0x308, 0xC8800, 0x264, 0x278, 'F'},
};

}  // namespace

Seat::Seat(pc::Machine& machine, int index)
    : formatCard(machine, kAddresses[index].formatPort, kAddresses[index].formatWindow),
      insideTrak(machine, kAddresses[index].insideTrakPort),
      spacePad(machine, kAddresses[index].spacePadPort),
      soundCard(machine, boards::SoundCard::kSeatPorts[index]),
      cdDrive(machine, kAddresses[index].cdLetter),
      cdPort_(machine, boards::MitsumiPort::kSeatPorts[index], cdDrive) {}

std::optional<std::string> Seat::loadDisc(std::string_view name) {
    auto disc = boards::cd::Disc::open(builtFolder("discs") / name);
    if (!disc) return disc.error();
    cdDrive.insert(std::move(*disc));
    return std::nullopt;
}

}  // namespace cabinet
