// The pod's audio cabling: each seat's sound card and CD drive run through its format card's mixer to
// the headset and to an external output. Sound is mixed as the clock moves, a block at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <span>

#include "boards/cd/cd_drive.h"
#include "boards/format/format_card.h"
#include "boards/sound/sound_card.h"
#include "cabinet/audio/limiter.h"
#include "cabinet/audio/seat_mixer.h"
#include "cabinet/audio/siren.h"
#include "pc/machine/claim.h"
#include "pc/machine/clock.h"

namespace cabinet {

// The siren is heard on all of them.
enum class AudioOutput {
    Headset1,
    Headset2,
    Speaker,  // on seat 1's external output; seat 2's goes to seat 1's AUX1

    // For someone with one pair of ears: the seat's headset, or its external output while a program
    // sends neither effects nor music to the headset, as the test program's sound screens do.
    Seat1,
    Seat2,
};

class AudioPath {
public:
    static constexpr int kSampleRate = audio::kSampleRate;

    struct Seat {
        boards::SoundCard& soundCard;
        boards::CdDrive& drive;
        const boards::FormatCard& formatCard;
    };

    // Gets audio::kBlockFrames frames a call, left and right in turn, from within the clock.
    using Listener = std::function<void(std::span<const std::int16_t>)>;

    AudioPath(pc::Clock& clock, Seat first, Seat second);
    AudioPath(const AudioPath&) = delete;

    // Lasts until the claim is dropped, which must be before the path goes and not from within a
    // listener. Without listeners nothing is mixed.
    pc::Claim listen(AudioOutput output, Listener listener);

private:
    struct Tap {
        AudioOutput output;
        Listener listener;
        Limiter limiter;
    };

    void awaitNextBlock();
    void skipBlock();
    void mixBlock();

    std::array<Seat, 2> seats_;
    std::array<SeatMixer, 2> mixers_;
    Siren siren_;
    std::list<Tap> taps_;
    pc::Duration start_;
    std::int64_t blocks_ = 0;
    pc::Alarm alarm_;
};

}  // namespace cabinet
