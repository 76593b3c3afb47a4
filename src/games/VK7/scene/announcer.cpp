#include "games/VK7/scene/announcer.h"

#include <utility>

#include "games/VK7/scene/sound.h"

namespace vk7 {
namespace {

constexpr int kSpeechChannel = 0;

struct Announcement {
    Voice voice = kNoVoice;
    float endTime = 0;
};

// Flat and placed lines don't wait for each other.
PerSeat<Announcement> announceSound, announceSound3d;

bool announce(int seat, Announcement& last, const auto& start) {
    if (last.voice != kNoVoice && SOUND_clock() <= last.endTime) {
        if (!announceOverride) return false;
        SOUND_stop(seat, last.voice);
    }

    const int card = cardOfSeat(seat);
    last.voice = start(card, volumes[Volume::Announcement]);
    if (last.voice == kNoVoice) return false;
    last.endTime = SOUND_end_time(card, last.voice);
    return true;
}

}  // namespace

bool SOUND_announce(int seat, Speech line) {
    return announce(seat, announceSound[seat], [=](int card, UINT8 volume) {
        return SOUND_play_2d(card, asSound(line), kSpeechChannel, volume, SoundFlag::Dominant);
    });
}

bool SOUND_announce_now(int seat, Speech line) {
    const bool before = std::exchange(announceOverride, true);
    const bool started = SOUND_announce(seat, line);
    announceOverride = before;
    return started;
}

bool SOUND_announce_3d(int seat, Speech line, QRCVEC position) {
    return announce(seat, announceSound3d[seat], [=](int card, UINT8 volume) {
        return SOUND_play_3d(card, asSound(line), kSpeechChannel, volume, position, kArenaRange, SoundFlag::Dominant);
    });
}

}  // namespace vk7
