// A command for a card's kernel, put together and then sent whole.
#pragma once

#include <span>
#include <vector>

#include "registers/sound_kernel.h"
#include "snd_driver.h"

namespace sndi {

class HostCommand {
public:
    explicit HostCommand(reg::sound_kernel::Command code) : bytes_{code} {}

    HostCommand& byte(UINT8 value);
    HostCommand& number(UINT32 value, int groups);
    HostCommand& record(std::span<const UINT8> bytes);  // each byte as two groups

    // Flushes first, so that whatever arrives next is the answer.
    INT32 send(UINT16 card) const;

private:
    std::vector<UINT8> bytes_;
};

}  // namespace sndi
