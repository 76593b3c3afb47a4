// A picture of a sound: its spectrum from 50 Hz to 10 kHz, above its level.
#pragma once

#include "content/kit/audio/sound.h"
#include "content/kit/picture/picture.h"

namespace kit {

Picture sonogram(const Sound& sound, int width);

}  // namespace kit
