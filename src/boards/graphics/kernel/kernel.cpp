#include "boards/graphics/kernel/kernel.h"

#include "boards/graphics/kernel/monitor_tables.h"

namespace boards::graphics {

using namespace reg::processor_card;

namespace {

constexpr std::uint32_t kLowHalf = 2;

const Command* findCommand(std::uint16_t opcode) {
    static const auto byOpcode = [] {
        std::vector<const Command*> index;
        for (const auto group : {sceneCommands(), modelCommands(), drawingCommands(), frameCommands(), imageCommands()})
            for (const Command& command : group) {
                const auto number = static_cast<std::size_t>(command.opcode);
                index.resize(std::max(index.size(), number + 1));
                index[number] = &command;
            }
        return index;
    }();
    return opcode < byOpcode.size() ? byOpcode[opcode] : nullptr;
}

}  // namespace

Kernel::Kernel(Dram& dram, FrameStore& frames, const ProcessorCardFaults& faults, pc::Clock& clock, int fieldsPerFrame)
    : work_(dram, frames, faults, FieldTimer(clock, fieldsPerFrame)) {
    std::ranges::fill(dram.modify(DrawTime, PixelResult - DrawTime), 0);
    readParameterBlock();
    for (const unsigned buffer : {0, 1}) {
        frames.drawInto(buffer);
        fillRectangle(frames.canvas(), frames.canvas().clip, kBlack);
    }
    frames.display(0);
}

void Kernel::readParameterBlock() {
    const Dram& dram = work_.dram;
    channelBit_ = dram.read32(ChannelBit);
    work_.frames.configure(dram.read16(VideoWord2), dram.read32(TopLine), dram.read32(BottomLine),
                           dram.read32(VideoFlags) & kFlipVertically);
}

void Kernel::takeAndAct(std::uint16_t word) {
    if (stopped_) return;
    try {
        if (command_)
            gather(word);
        else
            begin(word);
        if (gathered_ == wordsWanted_) proceed();
    } catch (const ProcessorException& exception) {
        stop(exception);
    }
}

void Kernel::begin(std::uint16_t opcode) {
    command_ = findCommand(opcode);
    if (!command_) throw ProcessorException{UnknownOpcode, opcode};
    gathered_ = 0;
    wordsWanted_ = maskWords() + command_->words;
}

void Kernel::gather(std::uint16_t word) {
    if (gathered_ == words_.size())
        words_.push_back(word);
    else
        words_[gathered_] = word;
    ++gathered_;
}

std::size_t Kernel::maskWords() const { return command_->audience == Audience::Channels ? kLongWords : 0; }

void Kernel::proceed() {
    const Words parameters = gathered().subspan(maskWords());
    if (command_->length) wordsWanted_ = maskWords() + command_->length(parameters);
    if (gathered_ < wordsWanted_) return;

    const Command& command = *std::exchange(command_, nullptr);
    if (command.audience == Audience::Channels && !(longAt(gathered(), 0) & channelBit_)) return;
    tablesStale_ = true;
    Parameters in(parameters);
    command.run(work_, in);
}

void Kernel::stop(const ProcessorException& exception) {
    constexpr std::uint32_t kCulpritRegister = saved::kGeneral + 2 * sizeof(std::uint32_t);  // R2
    const bool drawing = exception.number == DataAccess;
    const std::uint32_t registers = kSavedRegisters + (drawing ? saved::kSize : 0);

    stopped_ = true;
    Dram& dram = work_.dram;
    std::ranges::fill(dram.modify(registers, saved::kSize), 0);
    dram.write32(registers + kCulpritRegister, exception.culprit);
    dram.write32(drawing ? SavedRegistersB : SavedRegistersA, registers);
    dram.write32(drawing ? ExceptionB : ExceptionA, exception.number);
    work_.signal(Workspace::Signal::None);
}

std::uint16_t Kernel::hostRead(std::uint32_t address) {
    const bool inTables = (address >= ViewTable && address <= PenTable + kLowHalf) ||
                          (address >= kKernelTables && address < kSavedRegisters);
    if (inTables && std::exchange(tablesStale_, false)) publishTables(work_.scene, work_.dram);
    if (address == ChannelStatus) awaitSwap();

    const std::uint16_t value = work_.dram.read16(address);

    // The work is done before the host can look, so the status stays set until the host has seen what it waits for.
    using enum Workspace::Signal;
    if ((work_.signalled == CaptureDrawn && address == ChannelStatus + kLowHalf) ||
        (work_.signalled == PixelReady && address == PixelResult + kLowHalf))
        work_.signal(None);
    return value;
}

void Kernel::hostWrote(std::uint32_t address) {
    if (address >= VideoWord1 && address <= VideoFlags + kLowHalf) readParameterBlock();
    // The exception handler waits for the host to clear both words, and then returns to the command loop.
    const bool exceptionWord = (address & ~kLowHalf) == ExceptionA || (address & ~kLowHalf) == ExceptionB;
    if (exceptionWord && work_.dram.read32(ExceptionA) == NoException && work_.dram.read32(ExceptionB) == NoException)
        stopped_ = false;
}

}  // namespace boards::graphics
