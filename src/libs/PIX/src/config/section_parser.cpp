#include "config/section_parser.h"

#include <optional>

#include "config/config.h"
#include "pc/format.h"
#include "pc/scan.h"
#include "pc/text.h"

namespace pix {
namespace {

constexpr UINT32 kAnyState = ~0u;
constexpr UINT32 kNoChannel = ~0u;

// The index that the number in "CHANNEL2" or "VIDEO2" stands for.
std::optional<UINT32> indexFrom(std::string_view number, UINT32 count) {
    const UINT32 value = pc::Scanner(number).integer().value_or(0);
    if (value < 1 || value > count) return std::nullopt;
    return value - 1;
}

INT32 valueResult(bool good) { return good ? PIX_OK : PIX_ERR_CONFIG_VALUE; }

}  // namespace

// A keyword matches any token that begins with it, so PROCMEM must come before PROC.
const SectionParser::PIXTOKEN SectionParser::pixTokens[] = {
    {"PIXPATH", TopLevel, &SectionParser::path},
    {"BROADCASTFIFO", TopLevel, &SectionParser::broadcastFifo},
    {"PROCMEM", TopLevel, &SectionParser::procMemory},
    {"VIDEO", TopLevel | Channel, &SectionParser::video},
    {"CHANNEL", kAnyState, &SectionParser::channel},
    {"PROC", Channel | ChannelVideo, &SectionParser::proc},
    {"HIRES", Channel, &SectionParser::resolution<PIX_HIRES>},
    {"MIDRES", Channel, &SectionParser::resolution<PIX_MIDRES>},
    {"LORES", Channel, &SectionParser::resolution<PIX_LORES>},
    {"BUSA", ChannelVideo, &SectionParser::bus<PIX_BUS_A>},
    {"BUSB", ChannelVideo, &SectionParser::bus<PIX_BUS_B>},
    {"IOADDR", VideoBlock | CardBlock, &SectionParser::ioAddress},
    {"PAL", kAnyState, &SectionParser::modeBits<PIX_SYNC_MASK, PIX_PAL>},
    {"NTSC", kAnyState, &SectionParser::modeBits<PIX_SYNC_MASK, PIX_NTSC>},
    {"16BIT", kAnyState, &SectionParser::modeBits<PIX_PIXEL_SIZE_MASK, PIX_16>},
    {"32BIT", kAnyState, &SectionParser::modeBits<PIX_PIXEL_SIZE_MASK, PIX_32>},
    {"WIDE", VideoBlock, &SectionParser::modeBits<0, PIX_WIDE>},
    {"INTERLACED", kAnyState, &SectionParser::modeBits<PIX_NONINTERLACED, 0>},
    {"NONINTERLACED", kAnyState, &SectionParser::modeBits<0, PIX_NONINTERLACED>},
    {"LCD", VideoBlock, &SectionParser::modeBits<0, PIX_LCD>},
    {"MONO", kAnyState, &SectionParser::modeBits<PIX_ROUTE_MASK, PIX_MONO>},
    {"DUAL", kAnyState, &SectionParser::modeBits<PIX_ROUTE_MASK, PIX_DUAL>},
    {"DISPLAY", CardBlock, &SectionParser::display},
    {"ID", CardBlock, &SectionParser::id},
    {"MULTIVIDEO", TopLevel | Channel, &SectionParser::multiVideo},
    {"LOADMANAGEMENT", TopLevel, &SectionParser::loadManagement},
    {"YFLIP", Channel, &SectionParser::flip},
};

INT32 SectionParser::parse(Tokens line) {
    line_ = std::move(line);
    for (const PIXTOKEN& keyword : pixTokens) {
        if (!pc::startsWithIgnoringCase(line_[0], keyword.token)) continue;
        suffix_ = std::string_view(line_[0]).substr(keyword.token.size());
        return keyword.states & state_ ? (this->*keyword.handler)() : PIX_ERR_CONFIG_TOKEN;
    }
    return PIX_OK;
}

bool SectionParser::read(std::size_t token, UINT32& field) const {
    if (token >= line_.size()) return true;
    const auto value = pc::Scanner(line_[token]).integer(pc::Scanner::kBaseByPrefix);
    if (value) field = *value;
    return value.has_value();
}

bool SectionParser::read(std::size_t token, FLOAT32& field) const {
    if (token >= line_.size()) return true;
    const auto value = pc::Scanner(line_[token]).real();
    if (value) field = static_cast<FLOAT32>(*value);
    return value.has_value();
}

// Top-level settings

INT32 SectionParser::path() {
    if (line_.size() < 2) return PIX_ERR_CONFIG_TOKEN_COUNT;
    return valueResult(pc::copyText(config_.binPath, line_[1]));
}

INT32 SectionParser::broadcastFifo() {
    if (line_.size() < 2) return PIX_ERR_CONFIG_TOKEN_COUNT;
    return valueResult(read(1, config_.bcAddr));
}

INT32 SectionParser::procMemory() {
    if (line_.size() < 2) return PIX_ERR_CONFIG_TOKEN_COUNT;
    config_.procMemSize = reg::processor_card::kWindowSize;
    return valueResult(read(1, config_.procMemAddr));
}

INT32 SectionParser::loadManagement() {
    if (line_.size() < 2) return PIX_ERR_CONFIG_TOKEN_COUNT;
    const bool on = pc::equalsIgnoringCase(line_[1], "ON");
    if (!on && !pc::equalsIgnoringCase(line_[1], "OFF")) return PIX_ERR_CONFIG_TOKEN;
    config_.loadManagement = on;
    return PIX_OK;
}

// Video cards: declared at the top level, connected inside a channel

INT32 SectionParser::video() {
    if (const INT32 error = selectVideoCard()) return error;
    if (state_ == Channel) return connectVideoCard(kStandardCardBuses);

    videoCard_->type = PIX_STANDARD_CARD;
    if (line_.size() >= 3) return declareVideoCard();
    videoCard_->videoMode = PIX_PAL | PIX_MONO | PIX_32;
    state_ = VideoBlock;
    return PIX_OK;
}

INT32 SectionParser::multiVideo() {
    if (const INT32 error = selectVideoCard()) return error;
    if (state_ == Channel) return connectVideoCard(std::size(kVideoBuses));

    if (line_.size() < 3) return PIX_ERR_CONFIG_TOKEN;
    if (const INT32 error = declareVideoCard()) return error;
    videoCard_->type = PIX_MULTI_CARD;
    for (const VideoBus& bus : kVideoBuses) videoCard_->*bus.channel = kNoChannel;
    return valueResult(pc::copyText(videoCard_->configFile, line_.size() > 3 ? line_[3] : ""));
}

INT32 SectionParser::selectVideoCard() {
    const auto index = indexFrom(suffix_, PIX_MAX_VIDEO_CARDS);
    if (!index) return PIX_ERR_CONFIG_VALUE;
    videoCard_ = &config_.videoCard[*index];
    if (state_ == TopLevel) {
        videoCard_->control = 0;
        videoCard_->device = reg::video_card::kSelectRamdac;
    }
    return PIX_OK;
}

INT32 SectionParser::declareVideoCard() {
    if (!read(1, videoCard_->ioAddr)) return PIX_ERR_CONFIG_VALUE;
    const INT32 mode = PIXI_TestMode(line_[2]);
    if (mode < 0) return mode;
    videoCard_->videoMode = mode;
    videoCard_->flags |= PIX_DECLARED;
    return PIX_OK;
}

template <INT32 Clear, INT32 Set>
INT32 SectionParser::modeBits() {
    if (state_ == VideoBlock) videoCard_->videoMode = (videoCard_->videoMode & ~Clear) | Set;
    return PIX_OK;
}

INT32 SectionParser::connectVideoCard(UINT32 buses) {
    config_.channel[channel_].videoCard = videoCard_;
    if (line_.size() < 2) {
        state_ = ChannelVideo;
        return PIX_OK;
    }
    for (UINT32 bus = 0; bus < buses; ++bus) {
        if (pc::equalsIgnoringCase(line_[1], pc::format("BUS%c", kVideoBuses[bus].letter))) return connectBus(bus);
    }
    return PIX_ERR_CONFIG_TOKEN;
}

template <UINT32 Bus>
INT32 SectionParser::bus() {
    return connectBus(Bus);
}

INT32 SectionParser::connectBus(UINT32 bus) {
    config_.channel[channel_].videoBus = bus;
    videoCard_->*kVideoBuses[bus].channel = channel_;
    videoCard_->flags |= kVideoBuses[bus].usedFlag;
    return PIX_OK;
}

// Channels

INT32 SectionParser::channel() {
    const auto index = indexFrom(suffix_, PIX_MAX_CHANNELS);
    if (!index) return PIX_ERR_CONFIG_VALUE;
    channel_ = *index;
    config_.channel[channel_].noProc = 0;
    config_.channel[channel_].flags = PIX_DECLARED;
    config_.validChannels |= bit(channel_);
    state_ = Channel;
    return PIX_OK;
}

template <UINT32 Resolution>
INT32 SectionParser::resolution() {
    if (!suffix_.empty()) return PIX_ERR_CONFIG_TOKEN;
    config_.channel[channel_].resolution = Resolution;
    return PIX_OK;
}

INT32 SectionParser::flip() {
    config_.channel[channel_].videoFlags = PIX_YFLIP;
    return PIX_OK;
}

// Processor cards

INT32 SectionParser::proc() {
    PIXCHANNEL& channel = config_.channel[channel_];
    if (channel.noProc == PIX_MAX_PROC_CARDS) return PIX_ERR_CONFIG_VALUE;
    ++channel.noProc;
    PIXPROCCARD& card = newestCard();
    card = {.memAddr = config_.procMemAddr,
            .channel = channel_,
            .id = 1,
            .bottomRatio = 1,
            .farGeometry = 1,
            .flags = PIX_DECLARED};
    if (line_.size() == 1) state_ = CardBlock;
    return valueResult(read(1, card.ioAddr) && read(2, card.id) && read(3, card.topRatio) &&
                       read(4, card.bottomRatio) && read(5, card.nearGeometry) && read(6, card.farGeometry));
}

PIXPROCCARD& SectionParser::newestCard() { return cardsOf(config_.channel[channel_]).back(); }

INT32 SectionParser::ioAddress() {
    if (line_.size() < 2) return PIX_ERR_CONFIG_TOKEN_COUNT;
    return valueResult(read(1, state_ == VideoBlock ? videoCard_->ioAddr : newestCard().ioAddr));
}

INT32 SectionParser::display() {
    if (line_.size() < 3) return PIX_ERR_CONFIG_TOKEN;
    return valueResult(read(1, newestCard().topRatio) && read(2, newestCard().bottomRatio));
}

INT32 SectionParser::id() {
    if (line_.size() < 2) return PIX_ERR_CONFIG_TOKEN;
    return valueResult(read(1, newestCard().id));
}

}  // namespace pix
