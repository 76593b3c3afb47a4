#include "games/VK7/core/atom_codec.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "games/VK7/core/atom_layouts.h"

namespace vk7 {
namespace {

// In the order of Atom's alternatives.
constexpr UINT8 kAtomIds[] = {1,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                              18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
static_assert(std::size(kAtomIds) == std::variant_size_v<Atom>);

void carry(games::Wire& wire, Atom& atom) {
    std::visit([&](auto& fields) { layout(wire, fields); }, atom);
}

}  // namespace

std::optional<Atom> decodeAtom(int id, std::span<const UINT8> data) {
    const auto kind = std::ranges::find(kAtomIds, id);
    auto atom = games::BlankAtom<Atom>(static_cast<std::size_t>(kind - std::begin(kAtomIds)));
    if (!atom) return std::nullopt;
    games::Wire wire(data);
    carry(wire, *atom);
    return wire.ok() ? atom : std::nullopt;
}

void sendAtom(Atom atom) {
    if (!atomSink) return;
    games::Wire wire;
    carry(wire, atom);
    atomSink(kAtomIds[atom.index()], wire.bytes());
}

}  // namespace vk7
