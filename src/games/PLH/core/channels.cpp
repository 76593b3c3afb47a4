#include "games/PLH/core/channels.h"

#include "pix.h"

namespace plh {

bool WaitForChannels(UINT32 channels) {
    for (PollCount = 0; PollCount < kChannelPolls; ++PollCount)
        if (PIX_GetChannelStatus(channels) == 0) return true;
    return false;
}

}  // namespace plh
