// The models, textures and bitmaps in the board's heap, by address. Each is decoded when first used, and again
// whenever its memory has been written.
#pragma once

#include <unordered_map>
#include <utility>

#include "boards/graphics/memory/bitmap.h"
#include "boards/graphics/memory/model.h"
#include "boards/graphics/memory/texture.h"

namespace boards::graphics {

template <typename Object>
class DecodedBlocks {
public:
    explicit DecodedBlocks(const Dram& dram) : dram_(dram) {}

    // Null if there is no such object. The pointer holds until board memory is next written.
    const Object* at(std::uint32_t address) {
        if (const auto found = entries_.find(address); found != entries_.end()) {
            Entry& entry = found->second;
            if (stillTrue(entry, address)) return &entry.object;
            entries_.erase(found);
        }
        auto object = Object::read(dram_, address);
        if (!object) return nullptr;
        return &entries_.emplace(address, Entry{std::move(*object), dram_.writeCount()}).first->second.object;
    }

private:
    struct Entry {
        Object object;
        std::uint64_t checkedAt;
    };

    bool stillTrue(Entry& entry, std::uint32_t address) const {
        const std::uint64_t before = std::exchange(entry.checkedAt, dram_.writeCount());
        return before == entry.checkedAt || !dram_.writtenSince(before, address, entry.object.blockSize);
    }

    const Dram& dram_;
    std::unordered_map<std::uint32_t, Entry> entries_;
};

struct Objects {
    explicit Objects(const Dram& dram) : models(dram), textures(dram), bitmaps(dram) {}

    DecodedBlocks<Model> models;
    DecodedBlocks<Texture> textures;
    DecodedBlocks<Bitmap> bitmaps;
};

}  // namespace boards::graphics
