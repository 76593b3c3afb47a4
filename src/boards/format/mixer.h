// The format card's audio mixer: eight stereo sources, each channel of which feeds one of two buses,
// and a master level for each bus. It decodes the register port; it carries no samples itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace boards {

class FormatMixer {
public:
    // In the order of their registers. The two buses come back in as sources, ahead of their masters.
    enum class Source { Fx, Aux2, Cd, Aux1, NetworkMic, Mic, HeadsetBus, ExternalBus };
    enum class Output { Headset, External };
    enum class Channel { Left, Right };

    struct Route {
        int level = 0;  // 0 (silent) to 31
        Output output = Output::Headset;

        bool operator==(const Route&) const = default;
    };

    void write(std::uint8_t byte);

    Route route(Source source, Channel channel) const;
    int master(Output output, Channel channel) const;  // headset 0 to 63, external 0 to 15

    // The factor, 0 to 1, by which a source reaches an output, directly or by way of the other bus,
    // with the master level applied. Levels count as linear.
    float gain(Source source, Output output, Channel channel) const;

private:
    static constexpr int kSources = 8;

    struct Side {
        std::array<Route, kSources> routes{};
        std::array<int, 2> masters{};  // by Output
    };

    static void set(Side& side, std::uint8_t number, std::uint8_t value);

    std::array<Side, 2> sides_{};  // by Channel
    std::optional<std::uint8_t> selected_;
};

}  // namespace boards
