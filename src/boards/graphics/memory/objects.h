// The models, textures and bitmaps in the board's heap, by address. Each is decoded when first used, and again
// whenever its memory has been written.
#pragma once

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "boards/graphics/memory/bitmap.h"
#include "boards/graphics/memory/model.h"
#include "boards/graphics/memory/texture.h"

namespace boards::graphics {

template <typename Object>
class DecodedBlocks {
public:
    explicit DecodedBlocks(const Dram& dram) : dram_(dram) {}
    // A copy's table of recent finds would point into the other's entries.
    DecodedBlocks(const DecodedBlocks&) = delete;
    DecodedBlocks& operator=(const DecodedBlocks&) = delete;

    // Null if there is no such object. The pointer holds until board memory is next written.
    const Object* at(std::uint32_t address) {
        Recent& recent = recent_[recentPlace(address)];
        Entry* const known = recent.entry && recent.address == address ? recent.entry : find(address);
        if (known && stillTrue(*known, address)) {
            recent = {address, known};
            return &known->object;
        }
        if (known) entries_.erase(address);
        if (recent.entry == known) recent = {};

        auto object = Object::read(dram_, address);
        if (!object) return nullptr;
        const pc::ByteSpan head = firstPage(address, object->blockSize);
        Entry& entry =
            entries_.emplace(address, Entry{std::move(*object), dram_.writeCount(), {head.begin(), head.end()}})
                .first->second;
        recent = {address, &entry};
        return &entry.object;
    }

private:
    struct Entry {
        Object object;
        std::uint64_t checkedAt;
        std::vector<std::uint8_t> head;  // the block's bytes in its first page, as they were decoded
    };

    // The entry last found at an address, kept in a small table of its own: the map's own search waits on loads from
    // all over the heap. The map's entries stay where they are until erased, and an address has one place here, so
    // erasing an entry need only clear that place.
    struct Recent {
        std::uint32_t address = 0;
        Entry* entry = nullptr;
    };
    static constexpr int kRecentBits = 8;  // more places than the blocks that a frame mostly uses

    // Multiplying by 2^32 over the golden ratio spreads addresses that lie close together, or a power of two apart,
    // across the top bits.
    static std::size_t recentPlace(std::uint32_t address) {
        constexpr std::uint32_t kSpreader = 0x9E3779B9;
        return std::uint32_t(address * kSpreader) >> (32 - kRecentBits);
    }

    Entry* find(std::uint32_t address) {
        const auto found = entries_.find(address);
        return found == entries_.end() ? nullptr : &found->second;
    }

    // A block's bytes from its address to the end of that page, if the block goes on past it; otherwise none.
    pc::ByteSpan firstPage(std::uint32_t address, std::uint32_t blockSize) const {
        const std::uint32_t headEnd = Dram::pageEnd(address);
        if (address + std::uint64_t{blockSize} <= headEnd || headEnd > Dram::kSize) return {};
        return dram_.from(address).first(headEnd - address);
    }

    // Blocks lie end to end, so the page where one begins is often the page where the one before it ends, and a
    // write to that one must not throw this one away. A block that runs on past its first page therefore has that
    // page compared byte for byte; the rest, and a block within one page, go by the pages written.
    bool stillTrue(Entry& entry, std::uint32_t address) const {
        const std::uint64_t before = std::exchange(entry.checkedAt, dram_.writeCount());
        if (before == entry.checkedAt) return true;
        if (entry.head.empty()) return !dram_.writtenSince(before, address, entry.object.blockSize);
        const std::uint32_t headEnd = Dram::pageEnd(address);
        return !dram_.writtenSince(before, headEnd, address + entry.object.blockSize - headEnd) &&
               (!dram_.writtenSince(before, address, 1) ||
                std::ranges::equal(entry.head, firstPage(address, entry.object.blockSize)));
    }

    const Dram& dram_;
    std::unordered_map<std::uint32_t, Entry> entries_;
    std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
};

struct Objects {
    explicit Objects(const Dram& dram) : models(dram), textures(dram), bitmaps(dram) {}

    DecodedBlocks<Model> models;
    DecodedBlocks<Texture> textures;
    DecodedBlocks<Bitmap> bitmaps;
};

}  // namespace boards::graphics
