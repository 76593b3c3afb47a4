#include "games/VK7/scene/voice_table.h"

#include <algorithm>

#include "games/shared/field_reader.h"
#include "pc/maths.h"

namespace vk7 {
namespace {

constexpr float kEarOffset = 150;  // from the middle of the head
constexpr float kFullPan = 64;
constexpr float kDuckedLevel = 0.6f;

// A pitched sound's value is a note and a bend: (note + 64) * 128 + bend + 63. A pitch offset's is only the bend.
constexpr int kBendsPerNote = 128;
constexpr int kMiddleNote = 64;
constexpr int kNoBend = 63;

bool isPitched(const SOUNDSLOT& sound) { return sound.flags & SoundFlag::Pitched; }
bool isOffset(const SOUNDSLOT& sound) { return sound.flags & SoundFlag::PitchOffset; }
int noteOf(const SOUNDSLOT& sound) { return sound.value / kBendsPerNote - kMiddleNote; }

int bendOf(const SOUNDSLOT& sound) {
    if (isOffset(sound)) return sound.value - kNoBend;
    return isPitched(sound) ? sound.value % kBendsPerNote - kNoBend : 0;
}

}  // namespace

Heard hear(const QRCMAT& listener, QRCVEC source, float range) {
    const QRCVEC offset = source - listener.row(QRCMAT::Position);
    const QRCVEC local{dot(offset, listener.row(QRCMAT::Right)), dot(offset, listener.row(QRCMAT::Forward)),
                       dot(offset, listener.row(QRCMAT::Up))};
    const auto panAt = [&](float ear) { return kFullPan * std::sin(std::atan2(local.x - ear, local.y)); };
    const float distance = length(local);
    return {.volume = distance <= range ? kFullVolume : pc::truncate(range * kFullVolume / distance),
            .pan = pc::truncate((panAt(kEarOffset) + panAt(-kEarOffset)) / 2)};
}

VoiceTable::VoiceTable(int card) : card_(card) { reset(); }

Voice VoiceTable::start(SOUNDSLOT sound) {
    if (sound.channel == kAnyChannel) sound.channel = freeChannel().value_or(kAnyChannel);
    if (!games::isIndex(sound.channel, SND_CHANNELS) || freeVoices_.empty() || (sound.position && !listener_))
        return kNoVoice;

    if (sound.flags & SoundFlag::Dominant) {
        for (int channel = 0; channel < SND_CHANNELS; ++channel) {
            if (channel != sound.channel) channelDuck_[channel] = kDuckedLevel;
        }
    }
    sendLevel(sound);
    if (!sound.position) SND_SetChannelPan(sound.channel, 0, card_);
    startNote(sound);
    sendPitch(sound);

    const Voice voice = freeVoices_.back();
    freeVoices_.pop_back();
    slots_[voice] = sound;
    ++channelUsers_[sound.channel];
    return voice;
}

void VoiceTable::update(float now) {
    for (Voice voice = 0; voice < kVoices; ++voice) {
        SOUNDSLOT* sound = find(voice);
        if (!sound) continue;
        if (!sound->loops && now > sound->endTime) {
            release(voice);
            continue;
        }

        sendLevel(*sound);
        if (isPitched(*sound) && noteOf(*sound) != sound->note) {
            stopNote(*sound);
            startNote(*sound);
        }
        if (isPitched(*sound) || isOffset(*sound)) sendPitch(*sound);
    }
}

void VoiceTable::stop(Voice voice, float now) {
    const SOUNDSLOT* sound = find(voice);
    if (!sound) return;
    if (sound->loops || now < sound->endTime) stopNote(*sound);
    release(voice);
}

void VoiceTable::stopAll(float now) {
    for (Voice voice = 0; voice < kVoices; ++voice) stop(voice, now);
    reset();
}

SOUNDSLOT* VoiceTable::find(Voice voice) { return voice < kVoices && slots_[voice] ? &*slots_[voice] : nullptr; }

std::optional<int> VoiceTable::freeChannel() const {
    const auto unused = std::ranges::find(channelUsers_, 0);
    if (unused == channelUsers_.end()) return std::nullopt;
    return unused - channelUsers_.begin();
}

void VoiceTable::reset() {
    freeVoices_.clear();
    for (int voice = kVoices - 1; voice >= 0; --voice) freeVoices_.push_back(voice);
    channelDuck_.fill(1);
}

void VoiceTable::release(Voice voice) {
    if (slots_[voice]->flags & SoundFlag::Dominant) channelDuck_.fill(1);
    --channelUsers_[slots_[voice]->channel];
    slots_[voice].reset();
    freeVoices_.push_back(voice);
}

void VoiceTable::sendLevel(const SOUNDSLOT& sound) const {
    const Heard heard = sound.position ? hear(*listener_, *sound.position, sound.range) : Heard{kFullVolume, 0};
    SND_SetChannelVolume(sound.channel, pc::truncate(heard.volume * channelDuck_[sound.channel]), card_);
    if (sound.position) SND_SetChannelPan(sound.channel, heard.pan, card_);
}

void VoiceTable::sendPitch(const SOUNDSLOT& sound) const { SND_SetChannelPitch(sound.channel, bendOf(sound), card_); }

void VoiceTable::startNote(SOUNDSLOT& sound) const {
    sound.note = noteOf(sound);
    if (!isPitched(sound)) {
        SND_StartSound(sound.channel, games::numberOf(sound.sound), sound.volume, card_);
    } else if (!isOffset(sound)) {
        SND_StartPitchedSound(sound.channel, games::numberOf(sound.sound), sound.volume, sound.note, card_);
    }
}

void VoiceTable::stopNote(const SOUNDSLOT& sound) const {
    if (isPitched(sound)) {
        SND_StopPitchedSound(sound.channel, games::numberOf(sound.sound), sound.volume, sound.note, card_);
    } else {
        SND_StopSound(sound.channel, games::numberOf(sound.sound), sound.volume, card_);
    }
}

}  // namespace vk7
