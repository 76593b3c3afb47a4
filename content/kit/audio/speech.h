// Spoken lines. Punctuation shapes the melody, and [[phon'i:mz]] mend a word that comes out wrong.
#pragma once

#include <string>

#include "content/kit/audio/sound.h"

namespace kit {

struct Speaker {
    std::string voice = "en-us";  // an eSpeak NG language, with a variant if wanted: "en+m3", "en-us+f3"
    int wordsPerMinute = 155;
    int pitch = 45;       // 0 to 100
    int liveliness = 60;  // 0, a monotone, to 100
};

// Trimmed, and at a loudness of 0.2. Call it from one thread only, so not inside inParallel: the
// synthesizer carries state from line to line, and every build must say them in the same order.
Sound speak(const std::string& text, const Speaker& speaker = {});

}  // namespace kit
