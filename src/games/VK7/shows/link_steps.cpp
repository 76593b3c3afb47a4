#include "games/VK7/shows/link_steps.h"

#include "games/VK7/core/atoms.h"

namespace vk7 {

bool LINK_pass_step(LinkState step) {
    if (!isFourPlayerGame()) return true;
    linkState = step;
    sendAtom(StepAtom{step});
    return otherLinkState >= step;
}

void LINK_forget() {
    linkState = otherLinkState = LinkState::None;
    waitForFrame = guruDone = partnerLost = false;
}

}  // namespace vk7
