#include "cabinet/seat.h"

#include "cabinet/home/home.h"

namespace cabinet {
namespace {

constexpr std::uint16_t kInsideTrakPorts[kSeats] = {0x260, 0x264};
constexpr std::uint16_t kSpacePadPorts[kSeats] = {0x270, 0x278};
constexpr char kCdLetters[kSeats] = {'E', 'F'};

}  // namespace

Seat::Seat(pc::Machine& machine, int index)
    : formatCard(machine, boards::FormatCard::kSeatPorts[index], boards::FormatCard::kSeatWindows[index]),
      insideTrak(machine, kInsideTrakPorts[index]),
      spacePad(machine, kSpacePadPorts[index]),
      soundCard(machine, boards::SoundCard::kSeatPorts[index]),
      cdDrive(machine, kCdLetters[index]),
      cdPort_(machine, boards::MitsumiPort::kSeatPorts[index], cdDrive) {}

std::optional<std::string> Seat::loadDisc(std::string_view name) {
    auto disc = boards::cd::Disc::open(builtFolder("discs") / name);
    if (!disc) return disc.error();
    cdDrive.insert(std::move(*disc));
    return std::nullopt;
}

}  // namespace cabinet
