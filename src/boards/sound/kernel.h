// The sound card's kernel, as the host channel sees it: commands and sample data in, replies out.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "boards/sound/sound_bank.h"
#include "pc/bytes.h"

namespace boards::sound {

class Kernel {
public:
    using Bytes = pc::Bytes;

    // Null unless the image is a whole kernel file.
    static std::unique_ptr<Kernel> boot(std::span<const std::uint8_t> image);

    Kernel(std::uint8_t major, std::uint8_t minor);

    // Takes the next byte of a command. The last one brings the reply.
    Bytes receive(std::uint8_t byte);
    void abandonCommand() { command_ = nullptr; }

    // The next part of the sample that was announced last.
    void receiveSampleData(std::span<const std::uint8_t> data);

    const SoundBank& bank() const { return bank_; }

private:
    class Arguments;

    struct Command {
        std::uint8_t code;
        std::size_t length;  // of the arguments
        Bytes (Kernel::*run)(Arguments&);
    };

    struct Download {
        std::size_t number;
        SampleHeader header;
        Bytes data;
    };

    static const Command* find(std::uint8_t code);

    Bytes downloadSample(Arguments& in);
    Bytes downloadPatch(Arguments& in);
    Bytes downloadProgram(Arguments& in);
    Bytes uploadHeader(Arguments& in);
    Bytes uploadPatch(Arguments& in);
    Bytes uploadProgram(Arguments& in);
    Bytes reportFirmware(Arguments& in);
    Bytes reportFreeMemory(Arguments& in);
    Bytes setControl(Arguments& in);
    Bytes getControl(Arguments& in);
    Bytes setPriority(Arguments& in);
    Bytes getPriority(Arguments& in);
    Bytes acknowledge(Arguments& in);
    Bytes setSetting(Arguments& in);
    Bytes getSetting(Arguments& in);

    std::uint8_t major_;
    std::uint8_t minor_;
    SoundBank bank_;
    std::optional<Download> download_;

    const Command* command_ = nullptr;  // whose arguments are arriving
    Bytes arguments_;

    // These are kept for the host to read back; the synthesizer has no use for them.
    std::array<std::uint8_t, reg::sound_kernel::kControls> controls_{};
    std::array<std::uint8_t, reg::sound_kernel::kChannels> priorities_{};
    std::map<std::uint8_t, Bytes> settings_;  // by the command that reads them
};

}  // namespace boards::sound
