// What one sound card is playing: its voices, the channels that they occupy, and who is listening.
#pragma once

#include <optional>
#include <vector>

#include "games/VK7/scene/sound.h"
#include "snd.h"

namespace vk7 {

struct SOUNDSLOT {
    Sound sound{};
    int channel = kAnyChannel;
    UINT8 volume = 0;  // the note's velocity
    UINT8 flags = 0;   // SoundFlag bits
    bool loops = false;
    int value = 0;  // the pitch, as the flags read it
    int note = 0;   // of a pitched sound, in semitones
    float endTime = 0;
    std::optional<QRCVEC> position;  // none for a flat sound
    float range = kArenaRange;
};

// How a placed sound reaches a listener.
struct Heard {
    int volume;  // 0 to 127
    int pan;     // -64, left, to 64
};

Heard hear(const QRCMAT& listener, QRCVEC source, float range);

class VoiceTable {
public:
    static constexpr int kVoices = 32;

    explicit VoiceTable(int card);

    void setListener(const QRCMAT* pose) { listener_ = pose; }

    Voice start(SOUNDSLOT sound);
    void update(float now);  // follows the listener, and frees the voices that have ended
    void stop(Voice voice, float now);
    void stopAll(float now);

    SOUNDSLOT* find(Voice voice);  // null if it is not in use

private:
    std::optional<int> freeChannel() const;
    void reset();
    void release(Voice voice);

    void sendLevel(const SOUNDSLOT& sound) const;
    void sendPitch(const SOUNDSLOT& sound) const;
    void startNote(SOUNDSLOT& sound) const;
    void stopNote(const SOUNDSLOT& sound) const;

    int card_;
    const QRCMAT* listener_ = nullptr;
    std::array<std::optional<SOUNDSLOT>, kVoices> slots_;
    std::vector<Voice> freeVoices_;  // the last is taken first
    std::array<int, SND_CHANNELS> channelUsers_{};
    std::array<float, SND_CHANNELS> channelDuck_{};
};

}  // namespace vk7
