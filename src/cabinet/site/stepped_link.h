// The link between pods that keep in step. At the end of every step each pod sends the others one
// datagram with that step's frames, and waits for theirs. A frame arrives exactly one step after it
// left, the lower node's first, so what a pod hears does not depend on how the host schedules it.
#pragma once

#include <chrono>
#include <deque>
#include <map>

#include "cabinet/site/cable.h"
#include "cabinet/site/datagram.h"
#include "cabinet/site/link.h"
#include "cabinet/site/udp_socket.h"

namespace cabinet {

class SteppedLink final : public Link {
public:
    SteppedLink(pc::Clock& clock, const std::vector<Endpoint>& pods, const Site& site, Receiver receiver);
    ~SteppedLink() override;

    void send(pc::ByteSpan frame) override;

private:
    using HostClock = std::chrono::steady_clock;

    struct Peer {
        int node;
        Endpoint endpoint;
        std::optional<HostClock::time_point> lastHeard;
        std::map<std::uint32_t, Datagram> steps;  // this step's and the next: a peer is never further ahead
    };

    void endStep();
    void exchange(Datagram::Kind kind);
    void awaitPeers();
    bool listen(std::chrono::milliseconds longestWait);
    void repeatTo(const Peer& peer);
    void giveUpSilentPeers(HostClock::time_point waitingSince);
    void queueArrivals();
    void deliverDueFrames();

    pc::Clock& clock_;
    Site site_;
    Receiver receiver_;
    UdpSocket socket_;
    std::vector<Peer> peers_;  // those still running, in node order

    std::uint32_t step_ = 0;
    pc::Duration stepStart_;
    std::vector<TimedFrame> outgoing_;  // timed from the step's start
    pc::Bytes latest_;                  // the last two datagrams sent: a peer may still lack either
    pc::Bytes previous_;
    std::deque<TimedFrame> incoming_;  // timed by the clock

    pc::Alarm arrival_;
    pc::Alarm stepOver_;
};

}  // namespace cabinet
