// The host's sound device. It plays the seat that is taken, or else seat 1 and the external speaker.
// Without a device the pod runs silent.
#pragma once

#include <optional>
#include <vector>

#include "cabinet/cabinet.h"
#include "cabinet/window/sdl.h"

namespace cabinet {

class Loudspeaker {
public:
    explicit Loudspeaker(AudioPath& audio);
    Loudspeaker(const Loudspeaker&) = delete;
    ~Loudspeaker();

    // Hands the device what has been mixed since the last call.
    void play(std::optional<int> takenSeat);

    // How much more sound is waiting than should be. The device's clock and the wall's drift apart,
    // and the pod's pace has to follow the device's.
    pc::Duration surplus() const;

private:
    using Samples = std::vector<std::int16_t>;

    pc::Duration queued() const;
    void listenTo(std::optional<int> takenSeat);

    AudioPath& audio_;
    SDL_AudioDeviceID device_ = 0;
    std::optional<int> seat_;
    Samples ears_, speaker_;
    pc::Claim earsTap_, speakerTap_;
};

}  // namespace cabinet
