// A record of the atoms that the game sends, decoded, for a fixture to look into.
#pragma once

#include <span>
#include <variant>
#include <vector>

#include "games/VK7/core/atom_codec.h"
#include "games/VK7/core/atoms.h"

namespace test {

inline std::vector<vk7::Atom> sentAtoms;

// Empties the record and keeps it from now on.
inline void recordSentAtoms() {
    sentAtoms.clear();
    vk7::atomSink = [](UINT8 id, std::span<const UINT8> data) {
        sentAtoms.push_back(vk7::decodeAtom(id, data).value());
    };
}

template <class T>
std::vector<T> sent() {
    std::vector<T> found;
    for (const vk7::Atom& atom : sentAtoms) {
        if (const T* each = std::get_if<T>(&atom)) found.push_back(*each);
    }
    return found;
}

}  // namespace test
