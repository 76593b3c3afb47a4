#include "games/VK7/core/atom_codec.h"

#include <utility>

#include "games/VK7/core/atom_layouts.h"

namespace vk7 {
namespace {

// In the order of Atom's alternatives.
constexpr UINT8 kAtomIds[] = {1,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                              18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
static_assert(std::size(kAtomIds) == std::variant_size_v<Atom>);

template <std::size_t... Alternative>
std::optional<Atom> blankAtom(int id, std::index_sequence<Alternative...>) {
    std::optional<Atom> atom;
    ((kAtomIds[Alternative] == id ? (void)atom.emplace(std::in_place_index<Alternative>) : void()), ...);
    return atom;
}

void carry(games::Wire& wire, Atom& atom) {
    std::visit([&](auto& fields) { layout(wire, fields); }, atom);
}

}  // namespace

std::optional<Atom> decodeAtom(int id, std::span<const UINT8> data) {
    auto atom = blankAtom(id, std::make_index_sequence<std::size(kAtomIds)>());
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
