// The kernel's command set: how long each command is, and what carries it out.
#pragma once

#include <bit>
#include <span>

#include "boards/graphics/kernel/workspace.h"
#include "boards/graphics/memory/processor_exception.h"

namespace boards::graphics {

using Words = std::span<const std::uint16_t>;

// A whole command's parameters. Longs and floats come high half first.
class Parameters {
public:
    explicit Parameters(Words words) : words_(words) {}

    std::uint16_t u16() { return position_ < words_.size() ? words_[position_++] : 0; }
    std::int16_t i16() { return u16(); }
    std::uint32_t u32() {
        const std::uint32_t high = u16();
        return high << 16 | u16();
    }
    std::int32_t i32() { return u32(); }
    float f32() { return std::bit_cast<float>(u32()); }

    Vec3 vector() { return {f32(), f32(), f32()}; }
    Mat3 rows() { return {vector(), vector(), vector()}; }
    unsigned opacity() { return std::min<unsigned>(u16(), kOpaque); }
    std::uint32_t colour() { return swapRedAndBlue(u32()); }
    std::uint32_t colourWithFlags() { return swapRedAndBlueUnderFlags(u32()); }

    // The entry of a table that the next word numbers.
    auto& entryOf(auto& table) { return entry(table, u16()); }

    static auto& entry(auto& table, std::uint32_t index) {
        if (index >= table.size()) throw ProcessorException{reg::processor_card::BoundsCheck, index};
        return table[index];
    }

private:
    Words words_;
    std::size_t position_ = 0;
};

enum class Audience {
    AllCards,
    Channels,  // a mask long comes before the parameters, and is not counted among them
};

struct Command {
    reg::kernel::Opcode opcode;
    Audience audience;
    std::size_t words;  // of parameters; the fewest, if there is a `length`
    void (*run)(Workspace&, Parameters&);

    // Given the parameters so far, how many there are, or how many it takes to tell more.
    std::size_t (*length)(Words soFar) = nullptr;
};

constexpr std::size_t kLongWords = 2;
constexpr std::size_t kVectorWords = 3 * kLongWords;
constexpr std::size_t kMatrixWords = 3 * kVectorWords;

inline std::uint32_t longAt(Words words, std::size_t index) { return Parameters(words.subspan(index)).u32(); }

// For a setting that makes no difference to how this kernel draws.
inline void disregard(Workspace&, Parameters&) {}

std::span<const Command> sceneCommands();
std::span<const Command> modelCommands();
std::span<const Command> drawingCommands();
std::span<const Command> frameCommands();
std::span<const Command> imageCommands();

}  // namespace boards::graphics
