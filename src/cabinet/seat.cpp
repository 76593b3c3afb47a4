#include "cabinet/seat.h"

#include "cabinet/home/home.h"

namespace cabinet {
namespace {

constexpr char kCdLetters[kSeats] = {'E', 'F'};

}  // namespace

Seat::Seat(pc::Machine& machine, int index)
    : formatCard(machine, boards::FormatCard::kSeatPorts[index], boards::FormatCard::kSeatWindows[index]),
      insideTrak(machine, boards::InsideTrak::kSeatPorts[index]),
      spacePad(machine, boards::SpacePad::kSeatPorts[index]),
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
