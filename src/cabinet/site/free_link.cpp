#include "cabinet/site/free_link.h"

#include <algorithm>

#include "cabinet/site/datagram.h"

namespace cabinet {
namespace {

constexpr pc::Duration kLookEvery = std::chrono::milliseconds(1);
constexpr int kMostPerLook = 16;  // more than the wire could carry; a flood must not stop the pod

}  // namespace

FreeLink::FreeLink(pc::Clock& clock, const std::vector<Endpoint>& pods, int node, Receiver receiver)
    : socket_(pods[node - 1]), peers_(pods), receiver_(std::move(receiver)), look_(clock, [this] { takeArrivals(); }) {
    std::erase(peers_, pods[node - 1]);
    look_.setEvery(kLookEvery);
}

void FreeLink::send(pc::ByteSpan frame) {
    const pc::Bytes bytes = encode({.frames = {{.bytes = {frame.begin(), frame.end()}}}});
    for (const Endpoint& peer : peers_) socket_.send(peer, bytes);
}

void FreeLink::takeArrivals() {
    for (int taken = 0; taken < kMostPerLook; ++taken) {
        const auto received = socket_.receive();
        if (!received) return;
        if (std::ranges::find(peers_, received->from) == peers_.end()) continue;
        auto datagram = decode(received->bytes);
        if (!datagram || datagram->kind != Datagram::Kind::Loose) continue;
        for (TimedFrame& frame : datagram->frames) receiver_(std::move(frame.bytes));
    }
}

}  // namespace cabinet
