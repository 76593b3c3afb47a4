#include "cabinet/site/stepped_link.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace cabinet {
namespace {

// Repeating makes up for lost datagrams, and shows the others that this pod is only waiting.
constexpr std::chrono::milliseconds kRepeatEvery{50};
constexpr int kLongestBacklog = 256;

void reportOnStandardError(const std::string& message) { std::fprintf(stderr, "pod: %s\n", message.c_str()); }

}  // namespace

SteppedLink::SteppedLink(pc::Clock& clock, const std::vector<Endpoint>& pods, const Site& site, Receiver receiver)
    : clock_(clock),
      site_(site),
      receiver_(std::move(receiver)),
      socket_(pods[site.node - 1]),
      stepStart_(clock.now()),
      arrival_(clock, [this] { deliverDueFrames(); }),
      stepOver_(clock, [this] { endStep(); }) {
    if (!site_.report) site_.report = reportOnStandardError;
    for (int node = 1; node <= std::ssize(pods); ++node) {
        if (node != site.node) peers_.push_back({node, pods[node - 1]});
    }
    stepOver_.setEvery(kStep);
}

SteppedLink::~SteppedLink() { exchange(Datagram::Kind::LastStep); }

void SteppedLink::send(pc::ByteSpan frame) {
    outgoing_.push_back({clock_.now() - stepStart_, {frame.begin(), frame.end()}});
}

void SteppedLink::endStep() {
    exchange(Datagram::Kind::Step);
    stepStart_ = clock_.now();
    queueArrivals();
    ++step_;
    deliverDueFrames();
}

void SteppedLink::exchange(Datagram::Kind kind) {
    previous_ = std::exchange(latest_, encode({kind, step_, std::exchange(outgoing_, {})}));
    for (const Peer& peer : peers_) socket_.send(peer.endpoint, latest_);
    awaitPeers();
}

void SteppedLink::awaitPeers() {
    const auto start = HostClock::now();
    auto nextRepeat = start + kRepeatEvery;
    while (!std::ranges::all_of(peers_, [&](const Peer& peer) { return peer.steps.contains(step_); })) {
        listen(kRepeatEvery);
        if (HostClock::now() < nextRepeat) continue;
        // It may be this pod that the host has held up: hear everybody out before judging.
        for (int heard = 0; heard < kLongestBacklog && listen({});) ++heard;
        giveUpSilentPeers(start);
        for (const Peer& peer : peers_) repeatTo(peer);
        nextRepeat = HostClock::now() + kRepeatEvery;
    }
}

// False if nothing at all came.
bool SteppedLink::listen(std::chrono::milliseconds longestWait) {
    const auto received = socket_.receive(longestWait);
    if (!received) return false;
    const auto peer = std::ranges::find(peers_, received->from, &Peer::endpoint);
    if (peer == peers_.end()) return true;
    auto datagram = decode(received->bytes);
    if (!datagram || datagram->kind == Datagram::Kind::Loose || datagram->step > step_ + 1) return true;

    if (!peer->lastHeard) repeatTo(*peer);  // it may have started since this pod last spoke
    peer->lastHeard = HostClock::now();
    if (datagram->step >= step_) peer->steps.try_emplace(datagram->step, std::move(*datagram));
    return true;
}

void SteppedLink::repeatTo(const Peer& peer) {
    if (!previous_.empty()) socket_.send(peer.endpoint, previous_);
    socket_.send(peer.endpoint, latest_);
}

void SteppedLink::giveUpSilentPeers(HostClock::time_point waitingSince) {
    const auto now = HostClock::now();
    std::erase_if(peers_, [&](const Peer& peer) {
        const auto silentSince = std::max(waitingSince, peer.lastHeard.value_or(waitingSince));
        if (peer.steps.contains(step_) || now - silentSince < site_.patience) return false;
        site_.report("node " + std::to_string(peer.node) + " (" + peer.endpoint.text() + ") " +
                     (peer.lastHeard ? "has stopped answering" : "never came") + "; going on without it");
        return true;
    });
}

void SteppedLink::queueArrivals() {
    for (auto peer = peers_.begin(); peer != peers_.end();) {
        Datagram datagram = std::move(peer->steps.extract(step_).mapped());
        for (TimedFrame& frame : datagram.frames)
            incoming_.push_back({stepStart_ + frame.time, std::move(frame.bytes)});
        peer = datagram.kind == Datagram::Kind::LastStep ? peers_.erase(peer) : peer + 1;
    }
    std::ranges::stable_sort(incoming_, {}, &TimedFrame::time);
}

void SteppedLink::deliverDueFrames() {
    for (; !incoming_.empty() && incoming_.front().time <= clock_.now(); incoming_.pop_front()) {
        receiver_(std::move(incoming_.front().bytes));
    }
    if (!incoming_.empty()) arrival_.setAt(incoming_.front().time);
}

}  // namespace cabinet
