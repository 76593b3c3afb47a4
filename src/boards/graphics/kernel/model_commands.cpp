// The commands that set model slots.
#include "boards/graphics/kernel/blit_parameters.h"

namespace boards::graphics {

using namespace reg::kernel;

namespace {

constexpr std::size_t kSlotAndIdWords = 1 + kLongWords;
constexpr std::size_t kOtherWords = 4 * kLongWords;
constexpr std::size_t kPenWords = kLocalPens * kLongWords;

void id(ModelSlot& slot, Parameters& in) { slot.id = in.u32(); }
void rotation(ModelSlot& slot, Parameters& in) { slot.rotation = in.rows().transposed(); }  // sent by column
void position(ModelSlot& slot, Parameters& in) { slot.position = in.vector(); }
void scale(ModelSlot& slot, Parameters& in) { slot.scale = in.vector(); }
void priority(ModelSlot& slot, Parameters& in) { slot.priority = in.i32(); }

void other(ModelSlot& slot, Parameters& in) {
    priority(slot, in);
    slot.fade = in.u32();
    slot.mask = in.u32();
    slot.lights = in.u32();
}

void pens(ModelSlot& slot, Parameters& in) {
    for (std::uint32_t& pen : slot.pens) pen = in.colourWithFlags();
}

BlitUse useOf(std::uint32_t id) { return isWorldBlit(id) ? BlitUse::InWorld : BlitUse::OnScreen; }

void blitData(ModelSlot& slot, Parameters& in) {
    if (!isBlit(slot.id)) return;
    if (isWorldBlit(slot.id)) position(slot, in);
    priority(slot, in);
    slot.blit = readBlit(in, useOf(slot.id));
}

void everything(ModelSlot& slot, Parameters& in) {
    if (isBlit(slot.id)) return blitData(slot, in);
    for (const auto field : {rotation, position, scale, other, pens}) field(slot, in);
}

template <auto... fields>
void set(Workspace& work, Parameters& in) {
    ModelSlot& slot = in.entryOf(work.scene.models);
    (fields(slot, in), ...);
}

std::size_t dataLength(Words soFar) {
    const std::uint32_t id = longAt(soFar, 1);
    if (!isBlit(id)) return kSlotAndIdWords;
    const std::size_t modeAt = kSlotAndIdWords + (isWorldBlit(id) ? kVectorWords : 0) + kLongWords;
    return modeAt + (soFar.size() > modeAt ? blitWords(soFar[modeAt], useOf(id)) : 1);
}

std::size_t wholeLength(Words soFar) {
    if (isBlit(longAt(soFar, 1))) return dataLength(soFar);
    return kSlotAndIdWords + kMatrixWords + 2 * kVectorWords + kOtherWords + kPenWords;
}

using enum Audience;

constexpr Command kCommands[] = {
    {Opcode::WholeModel, AllCards, kSlotAndIdWords, set<id, everything>, wholeLength},
    {Opcode::ModelData, AllCards, kSlotAndIdWords, set<id, blitData>, dataLength},
    {Opcode::ModelId, AllCards, kSlotAndIdWords, set<id>},
    {Opcode::ModelMatrix, AllCards, 1 + kMatrixWords + kVectorWords, set<rotation, position>},
    {Opcode::ModelRotation, AllCards, 1 + kMatrixWords, set<rotation>},
    {Opcode::ModelPosition, AllCards, 1 + kVectorWords, set<position>},
    {Opcode::ModelScale, AllCards, 1 + kVectorWords, set<scale>},
    {Opcode::ModelPens, AllCards, 1 + kPenWords, set<pens>},
    {Opcode::ModelOther, AllCards, 1 + kOtherWords, set<other>},
    {Opcode::ModelPriority, Channels, 1 + kLongWords, set<priority>},
    {Opcode::ChangeModelId, Channels, kSlotAndIdWords, set<id>},
};

}  // namespace

std::span<const Command> modelCommands() { return kCommands; }

}  // namespace boards::graphics
