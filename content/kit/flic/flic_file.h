// Films, as FLC files. Some of each film's frames are put on the contact sheet "films".
#pragma once

#include "content/kit/output/output.h"

namespace kit {

// drawFrame(0) to drawFrame(frameCount - 1) give pictures of one size, and are called from several
// threads at once. A frame must pack into 64 KB, as one of up to 319 x 199 always does.
// Each picture is held for `hold` frames of the file, which slows a film whose player sets its own pace.
void saveFlic(Output& out, const std::string& name, int frameCount, int millisecondsPerFrame,
              const std::function<Picture(int frame)>& drawFrame, int hold = 1);

}  // namespace kit
