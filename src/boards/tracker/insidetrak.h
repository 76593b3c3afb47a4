// The InsideTRAK card: two sensors, a seat's head and hand. It measures from its transmitter, so its
// records are the poses that were set only once it has been sent the alignment that suits the mounting.
#pragma once

#include <array>
#include <numbers>
#include <span>
#include <string>

#include "boards/tracker/tracker_card.h"
#include "pc/machine/machine.h"
#include "registers/insidetrak.h"

namespace boards {

class InsideTrak final : public TrackerCard, pc::PortDevice {
public:
    static constexpr std::array<std::uint16_t, 2> kSeatPorts = {0x260, 0x264};

    // The middle of the floor as the transmitter sees it, in the pods of console types BR and SV.
    static constexpr Pose kStandUpMounting{-60, 380, 890, std::numbers::pi, 0, std::numbers::pi};
    static constexpr Pose kSitDownMounting{0, -500, 1250};

    InsideTrak(pc::Machine& machine, std::uint16_t port, const Pose& mounting = kStandUpMounting);

    void setMounting(const Pose& mounting) { mounting_ = Frame::of(mounting); }
    // A sensor without a plug is missing from the station state, and its records carry an error.
    void setPlugged(int sensor, bool plugged) { plugged_.at(sensor) = plugged; }

private:
    struct Station {
        bool on = true;
        Frame alignment;  // the frame of the records, as the transmitter sees it
        Frame boresight;
    };

    std::uint8_t in8(std::uint16_t offset) override;
    std::uint16_t in16(std::uint16_t offset) override;
    void out8(std::uint16_t offset, std::uint8_t value) override;

    void receive(char c);
    void runLine(std::string_view line);
    void runStationCommand(char command, Station& station, std::span<const double> values);
    void reset();
    bool isActive(int sensor) const { return stations_[sensor].on && plugged_[sensor]; }
    void sendText(std::string text, int words);
    void sendStatus();
    void sendStationState();
    void sendRecord(int sensor);

    Frame mounting_;
    std::array<Station, reg::insidetrak::kStations> stations_{};
    std::array<bool, reg::insidetrak::kStations> plugged_{true, true};
    std::string line_;
    pc::Claim claim_;
};

}  // namespace boards
