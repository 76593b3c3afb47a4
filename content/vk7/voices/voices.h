// The game's two speakers. They talk from the sound card and from the disc, and must sound the same on both.
#pragma once

#include <string>

#include "content/kit/audio/sound.h"

namespace temple {

enum class Voice {
    Announcer,  // the temple itself: instructions, prompts and results
    Guide,      // the teacher in the lesson
};

// Fails the build if the words can't be said clearly within `longest` seconds. One thread only.
kit::Sound say(Voice voice, const std::string& words, double longest);

}  // namespace temple
