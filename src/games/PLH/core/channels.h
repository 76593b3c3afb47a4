// Waiting for the graphics channels, never for ever: a channel that stays busy is given up after a bound.
#pragma once

#include "qrctypes.h"

namespace plh {

inline constexpr INT32 kChannelPolls = 50000;

inline INT32 PollCount = 0;  // of the last wait, which the statistics screen shows as spare time

// True once the channels of the mask are ready; false when they were still busy after kChannelPolls polls.
bool WaitForChannels(UINT32 channels);

}  // namespace plh
