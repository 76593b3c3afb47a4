#include "content/plh/voices/voices.h"

#include "content/kit/base/require.h"

namespace voices {

kit::Sound say(Who who, const std::string& words, double longest) {
    const bool host = who == Who::Host;
    const kit::Sound line = kit::speak(words, host ? kHost : kAnnouncer);
    kit::require(line.seconds() <= longest, words, "too long for its time");
    return line.reverberant(host ? kHostRoom : kAnnouncerRoom, kWet);
}

}  // namespace voices
