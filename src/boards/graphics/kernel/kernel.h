// The program of a running processor card. It gathers FIFO words into commands, carries each out as soon as it is
// whole, and keeps the words of page 0 that the host watches.
#pragma once

#include <vector>

#include "boards/graphics/kernel/command.h"

namespace boards::graphics {

class Kernel {
public:
    Kernel(Dram& dram, FrameStore& frames, const ProcessorCardFaults& faults, pc::Clock& clock, int fieldsPerFrame);

    // Most words only join the command being gathered, so that path is kept short and inline.
    void take(std::uint16_t word) {
        if (command_ && !stopped_ && gathered_ + 1 < wordsWanted_ && gathered_ < words_.size())
            words_[gathered_++] = word;
        else
            takeAndAct(word);
    }

    // The host's accesses to main memory, at even addresses.
    std::uint16_t hostRead(std::uint32_t address);
    void hostWrote(std::uint32_t address);

    void awaitSwap() { work_.timer.awaitSwap(); }

private:
    void takeAndAct(std::uint16_t word);
    void gather(std::uint16_t word);
    Words gathered() const { return Words(words_).first(gathered_); }
    void begin(std::uint16_t opcode);
    void proceed();
    std::size_t maskWords() const;
    void readParameterBlock();
    void stop(const ProcessorException& exception);

    Workspace work_;
    std::uint32_t channelBit_ = 0;
    const Command* command_ = nullptr;  // the one being gathered
    std::vector<std::uint16_t> words_;  // holds the command's first `gathered_` words; it only grows
    std::size_t gathered_ = 0;
    std::size_t wordsWanted_ = 0;
    bool tablesStale_ = true;  // they are written only when the host looks
    bool stopped_ = false;     // by an exception, until the host clears it; the FIFO drains meanwhile, its words lost
};

}  // namespace boards::graphics
