#include "boards/format/mixer.h"

#include "registers/format_card.h"

namespace boards {
namespace {

namespace card = reg::format_card;

constexpr std::size_t index(auto enumerator) { return static_cast<std::size_t>(enumerator); }

float fraction(int level, int most) { return static_cast<float>(level) / static_cast<float>(most); }

}  // namespace

void FormatMixer::write(std::uint8_t byte) {
    if (byte & card::kRegisterMark) {
        selected_ = byte;
        return;
    }
    if (!selected_) return;

    const int channels = *selected_ & (card::kLeftOnly | card::kRightOnly);
    const auto number = static_cast<std::uint8_t>(*selected_ & ~channels);
    if (channels != card::kRightOnly) set(sides_[index(Channel::Left)], number, byte);
    if (channels != card::kLeftOnly) set(sides_[index(Channel::Right)], number, byte);
    selected_.reset();
}

void FormatMixer::set(Side& side, std::uint8_t number, std::uint8_t value) {
    if (number == card::HeadsetMaster) {
        side.masters[index(Output::Headset)] = value & card::kHeadsetMasterMax;
    } else if (number == card::ExternalMaster) {
        side.masters[index(Output::External)] = value & card::kExternalMasterMax;
    } else if (number >= card::Fx && number <= card::ExternalBus) {
        const Output output = value & card::kSourceToExternal ? Output::External : Output::Headset;
        side.routes[number - card::Fx] = {value & card::kSourceMax, output};
    }
}

FormatMixer::Route FormatMixer::route(Source source, Channel channel) const {
    return sides_[index(channel)].routes[index(source)];
}

int FormatMixer::master(Output output, Channel channel) const { return sides_[index(channel)].masters[index(output)]; }

float FormatMixer::gain(Source source, Output output, Channel channel) const {
    const Route direct = route(source, channel);
    float factor = fraction(direct.level, card::kSourceMax);
    if (direct.output != output) {
        const Route bus = route(direct.output == Output::Headset ? Source::HeadsetBus : Source::ExternalBus, channel);
        factor *= bus.output == output ? fraction(bus.level, card::kSourceMax) : 0.0f;
    }
    const int most = output == Output::Headset ? card::kHeadsetMasterMax : card::kExternalMasterMax;
    return factor * fraction(master(output, channel), most);
}

}  // namespace boards
