#include "content/korva/voices/voices.h"

#include "content/kit/base/require.h"

namespace voices {

kit::Sound narrate(const std::string& words, double longest) {
    const kit::Sound line = kit::speak(words, kNarrator);
    kit::require(line.seconds() <= longest, words, "too long for its time");
    return line.reverberant(kNarratorRoom, kNarratorWet);
}

}  // namespace voices
