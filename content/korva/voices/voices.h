// The ride's narrator, who speaks from the sound cards and from the disc, and must sound the same on both.
#pragma once

#include "content/kit/audio/speech.h"

namespace voices {

// A slow, low voice from the dark.
inline const kit::Speaker kNarrator{.voice = "en+m3", .wordsPerMinute = 140, .pitch = 28, .liveliness = 55};
inline constexpr double kNarratorRoom = 0.6;  // seconds of reverberation around it
inline constexpr double kNarratorWet = 0.12;

// The words in the narrator's room. Fails the build if they take longer than `longest` seconds. One thread only.
kit::Sound narrate(const std::string& words, double longest);

}  // namespace voices
