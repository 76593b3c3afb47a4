// The two who speak in PELICAN HEIST, from the sound cards and from the disc alike, so that each sounds the same on
// both: Orvel, who hosts the start room, and the announcer in the players' earpieces.
#pragma once

#include "content/kit/audio/speech.h"

namespace voices {

// A warm, bouncy showman in a bank lobby.
inline const kit::Speaker kHost{.voice = "en+m4", .wordsPerMinute = 165, .pitch = 62, .liveliness = 95};
inline constexpr double kHostRoom = 0.9;  // seconds of reverberation: the marble hall
// A clipped voice in the earpiece, from somewhere out in the van.
inline const kit::Speaker kAnnouncer{.voice = "en-us+m3", .wordsPerMinute = 172, .pitch = 38, .liveliness = 70};
inline constexpr double kAnnouncerRoom = 0.25;
inline constexpr double kWet = 0.12;

enum class Who { Host, Announcer };

// The words in the speaker's room. Fails the build if they take longer than `longest` seconds. One thread only.
kit::Sound say(Who who, const std::string& words, double longest);

}  // namespace voices
