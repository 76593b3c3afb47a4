#include "cabinet/window/loudspeaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace cabinet {
namespace {

using namespace std::chrono_literals;

constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * sizeof(std::int16_t);
constexpr int kDeviceFrames = AudioPath::kSampleRate / 100;  // one tick of the window
constexpr pc::Duration kReserve = 45ms;  // rides out a late frame; with the device's own buffer, the delay
constexpr pc::Duration kLongestQueue = 120ms;

// A host without a sound card has a page to say about it, which is of no use to a player.
class Hush {
public:
    Hush() : standardError_(dup(STDERR_FILENO)) { pointErrorsAt(open("/dev/null", O_WRONLY)); }
    Hush(const Hush&) = delete;
    ~Hush() { pointErrorsAt(standardError_); }

private:
    static void pointErrorsAt(int handle) {
        dup2(handle, STDERR_FILENO);
        close(handle);
    }

    int standardError_;
};

}  // namespace

Loudspeaker::Loudspeaker(AudioPath& audio) : audio_(audio) {
    const SDL_AudioSpec format{
        .freq = AudioPath::kSampleRate, .format = AUDIO_S16SYS, .channels = kChannels, .samples = kDeviceFrames};
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

Loudspeaker::~Loudspeaker() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void Loudspeaker::listenTo(std::optional<int> takenSeat) {
    const auto into = [](Samples& samples) {
        return [&samples](std::span<const std::int16_t> block) {
            samples.insert(samples.end(), block.begin(), block.end());
        };
    };
    seat_ = takenSeat;
    earsTap_ = audio_.listen(earsOf(seat_.value_or(0)), into(ears_));
    speakerTap_ = seat_ ? pc::Claim{} : audio_.listen(AudioOutput::Speaker, into(speaker_));
}

void Loudspeaker::play(std::optional<int> takenSeat) {
    if (!device_) return;
    // The speaker mostly carries what seat 1 hears, so their sum would be twice as loud.
    for (std::size_t i = 0; i < std::min(ears_.size(), speaker_.size()); ++i) ears_[i] = (ears_[i] + speaker_[i]) / 2;

    if (queued() == 0s) ears_.insert(ears_.begin(), kReserve * AudioPath::kSampleRate / 1s * kChannels, 0);
    if (queued() < kLongestQueue) SDL_QueueAudio(device_, ears_.data(), ears_.size() * sizeof(std::int16_t));
    ears_.clear();
    speaker_.clear();
    if (!earsTap_ || takenSeat != seat_) listenTo(takenSeat);
}

pc::Duration Loudspeaker::queued() const {
    return pc::Duration(1s) * (SDL_GetQueuedAudioSize(device_) / kFrameBytes) / AudioPath::kSampleRate;
}

pc::Duration Loudspeaker::surplus() const { return device_ ? queued() - kReserve : 0s; }

}  // namespace cabinet
