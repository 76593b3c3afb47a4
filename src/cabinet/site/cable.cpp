#include "cabinet/site/cable.h"

#include "cabinet/site/free_link.h"
#include "cabinet/site/stepped_link.h"

namespace cabinet {
namespace {

constexpr int kHighestNode = 255;  // one byte of the station address

void checkNode(int node, int highest) {
    if (node < 1 || node > highest) {
        throw SiteError("--node: " + std::to_string(node) + " is not between 1 and " + std::to_string(highest));
    }
}

std::unique_ptr<Link> openLink(pc::Clock& clock, const Site& site, Link::Receiver receiver) {
    checkNode(site.node, kHighestNode);
    if (site.list.empty()) return nullptr;
    const std::vector<Endpoint> pods = parseSiteList(site.list);
    checkNode(site.node, static_cast<int>(pods.size()));
    if (site.pace == Pace::InStep) return std::make_unique<SteppedLink>(clock, pods, site, std::move(receiver));
    return std::make_unique<FreeLink>(clock, pods, site.node, std::move(receiver));
}

}  // namespace

Cable::Cable(pc::Clock& clock, boards::EthernetCard& card, const Site& site)
    : card_(card),
      link_(openLink(clock, site, [this](pc::Bytes frame) { deliver(std::move(frame)); })),
      chance_(site.node) {
    card_.onFrameSent = [this](pc::ByteSpan frame) {
        if (link_ && passes()) link_->send(frame);
    };
}

Cable::~Cable() { card_.onFrameSent = nullptr; }

// Not a standard distribution, whose results differ from one library to the next.
bool Cable::befalls(double share) { return share > 0 && chance_() < share * (std::mt19937::max() + 1.0); }

void Cable::deliver(pc::Bytes frame) {
    if (!passes()) return;
    if (befalls(corruptShare_)) frame.back() = static_cast<std::uint8_t>(~frame.back());
    card_.receive(frame);
}

}  // namespace cabinet
