// A Mitsumi drive's own port, by which a program can play, pause and watch it without MSCDEX.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "boards/cd/cd_drive.h"
#include "pc/machine/machine.h"

namespace boards {

class MitsumiPort final : private pc::PortDevice {
public:
    static constexpr std::array<std::uint16_t, 2> kSeatPorts = {0x340, 0x344};

    MitsumiPort(pc::Machine& machine, std::uint16_t port, CdDrive& drive);
    MitsumiPort(const MitsumiPort&) = delete;

private:
    enum class Outcome { Done, Failed };

    std::uint8_t in8(std::uint16_t offset) override;
    void out8(std::uint16_t offset, std::uint8_t value) override;

    void obey(std::uint8_t command);
    void play(const std::vector<std::uint8_t>& range);
    void answer(Outcome outcome, pc::Duration wait = {});

    pc::Clock& clock_;
    CdDrive& drive_;
    pc::Claim port_;
    std::optional<std::vector<std::uint8_t>> range_;  // while a play's arguments arrive
    std::optional<pc::Duration> answerAt_;
    bool failed_ = false;
};

}  // namespace boards
