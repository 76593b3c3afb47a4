// The link between free-running pods: a frame leaves at once, and the socket is looked at every
// millisecond. Nobody waits for anybody.
#pragma once

#include "cabinet/site/link.h"
#include "cabinet/site/udp_socket.h"
#include "pc/machine/clock.h"

namespace cabinet {

class FreeLink final : public Link {
public:
    FreeLink(pc::Clock& clock, const std::vector<Endpoint>& pods, int node, Receiver receiver);

    void send(pc::ByteSpan frame) override;

private:
    void takeArrivals();

    UdpSocket socket_;
    std::vector<Endpoint> peers_;
    Receiver receiver_;
    pc::Alarm look_;
};

}  // namespace cabinet
