// One player's place in the pod: the boards that serve it, and the body that they sense.
#pragma once

#include <optional>
#include <string>

#include "boards/cd/cd_drive.h"
#include "boards/cd/mitsumi_port.h"
#include "boards/format/format_card.h"
#include "boards/sound/sound_card.h"
#include "boards/tracker/insidetrak.h"
#include "boards/tracker/spacepad.h"

namespace cabinet {

inline constexpr int kSeats = 2;

enum class Sensor { Head, Hand };

// Where a player stands at ease, facing forward.
inline constexpr boards::Pose kHeadAtEase{0, 120, 1400};
inline constexpr boards::Pose kHandAtEase{60, 270, 1000};

class Seat {
public:
    using Button = boards::FormatCard::Button;

    Seat(pc::Machine& machine, int index);

    // Says why not, if the disc can't be read. The name is a folder of the build's discs.
    std::optional<std::string> loadDisc(std::string_view name);

    boards::FormatCard formatCard;
    boards::InsideTrak insideTrak;
    boards::SpacePad spacePad;
    boards::SoundCard soundCard;
    boards::CdDrive cdDrive;

private:
    boards::MitsumiPort cdPort_;
};

}  // namespace cabinet
