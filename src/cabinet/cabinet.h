// The whole pod: a PC with every board plugged in at its own address, wired to two seats and to the
// site's cable. c:\config.qrc chooses which of the boards the libraries use.
#pragma once

#include <array>

#include "boards/cd/mscdex.h"
#include "boards/ethernet/ethernet_card.h"
#include "boards/graphics/graphics_boards.h"
#include "cabinet/audio/audio_path.h"
#include "cabinet/profile.h"
#include "cabinet/seat.h"
#include "cabinet/site/cable.h"

namespace cabinet {

// Seats count from 0 here.
class Cabinet {
public:
    // Throws if the site's cable can't be connected.
    Cabinet(pc::Machine& machine, Profile profile, const Site& site);

    void move(int seat, Sensor sensor, const boards::Pose& pose);
    void setStick(int seat, float right, float forward);

    // Black while the headset has no signal. Its backlight is not taken into account.
    const pc::Image& headsetPicture(int seat);

    pc::Machine& machine;
    const Profile profile;
    std::array<Seat, kSeats> seats;
    boards::Mscdex mscdex;
    boards::GraphicsBoards graphics;  // a seat's headset shows the video bus of the same number
    boards::EthernetCard ethernet;
    Cable cable;
    AudioPath audio;
};

constexpr AudioOutput earsOf(int seat) { return seat == 0 ? AudioOutput::Seat1 : AudioOutput::Seat2; }

// Ends the process with a status, from wherever the program happens to be. It doesn't return.
using PowerSwitch = void (*)(int status);

// Whoever works the pod: a script, or a person at the window.
class Attendant {
public:
    virtual ~Attendant() = default;

    // Called when the program has ended by itself. Gives the pod's own status.
    virtual int finish(int programStatus) = 0;
};

}  // namespace cabinet
