#include "tests/play/linked/wiretap.h"

#include "games/VK7/core/atom_codec.h"

namespace linked {
namespace {

constexpr std::uint8_t kGroup[] = {1, 'W', 'Y', 'V', '2', 0};
constexpr std::uint8_t kOwnAddress[] = {0, 0, 0xC0, 0x50, 99, 0};
constexpr std::size_t kSendersNodeAt = 10, kLengthAt = 14;
constexpr std::size_t kShortestFrame = 60;

}  // namespace

void Traffic::record(double time, pc::ByteSpan frame) {
    const int node = frame[kSendersNodeAt];
    ++frames_[node];
    digest = digest * 31 + std::hash<std::string_view>()(pc::charactersOf(frame));

    pc::ByteReader header(frame.subspan(kLengthAt));
    for (pc::ByteReader in(header.take(header.u16())); in.remaining() > 0;) {
        const int id = in.u8();
        if (const auto atom = vk7::decodeAtom(id, in.take(in.u16()))) {
            atoms_[node].push_back({time, *atom});
        } else {
            ++refusedAtoms;
        }
    }
}

std::vector<vk7::GameMode> Traffic::modesOf(Node node) const {
    std::vector<vk7::GameMode> modes;
    for (const auto& [time, atom] : from<vk7::GameModeAtom>(node)) {
        if (atom.slot == 0 && (modes.empty() || modes.back() != atom.mode)) modes.push_back(atom.mode);
    }
    return modes;
}

vk7::GameMode Traffic::modeAt(Node node, double time) const {
    auto mode = vk7::GameMode::Attract;
    for (const auto& heard : from<vk7::GameModeAtom>(node)) {
        if (heard.atom.slot == 0 && heard.time <= time) mode = heard.atom.mode;
    }
    return mode;
}

Wiretap::Wiretap(const std::string& siteList, int node)
    : link_(clock_, cabinet::parseSiteList(siteList), {.node = node},
            [this](const pc::Bytes& frame) { traffic.record(now(), frame); }) {}

void Wiretap::send(pc::ByteSpan atoms) {
    pc::ByteWriter frame;
    frame.append(kGroup).append(kOwnAddress).u16(0).u16(atoms.size()).append(atoms);
    if (frame.size() < kShortestFrame) frame.zeros(kShortestFrame - frame.size());
    link_.send(frame.bytes());
}

}  // namespace linked
