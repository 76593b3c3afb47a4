// The grammar of the [PIX] section. A line's meaning depends on the lines before it: top-level
// settings and video cards come first, then each channel with its bus and its processor cards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pix_config.h"

namespace pix {

class SectionParser {
public:
    using Tokens = std::vector<std::string>;

    explicit SectionParser(PIXCONFIG& config) : config_(config) {}

    // Takes a line of one token or more. One that begins with no keyword is ignored.
    INT32 parse(Tokens line);

private:
    enum State : UINT32 { TopLevel = 0x1, VideoBlock = 0x2, Channel = 0x4, ChannelVideo = 0x8, CardBlock = 0x10 };

    struct PIXTOKEN {
        std::string_view token;
        UINT32 states;  // in which it may stand
        INT32 (SectionParser::*handler)();
    };
    static const PIXTOKEN pixTokens[];

    INT32 path();
    INT32 broadcastFifo();
    INT32 procMemory();
    INT32 loadManagement();
    INT32 video();
    INT32 multiVideo();
    INT32 channel();
    INT32 proc();
    INT32 ioAddress();
    INT32 display();
    INT32 id();
    INT32 flip();
    template <UINT32 Resolution>
    INT32 resolution();
    template <UINT32 Bus>
    INT32 bus();
    template <INT32 Clear, INT32 Set>
    INT32 modeBits();

    INT32 selectVideoCard();
    INT32 declareVideoCard();
    INT32 connectVideoCard(UINT32 buses);
    INT32 connectBus(UINT32 bus);
    PIXPROCCARD& newestCard();

    // These leave the field alone if the line is too short.
    bool read(std::size_t token, UINT32& field) const;
    bool read(std::size_t token, FLOAT32& field) const;

    PIXCONFIG& config_;
    State state_ = TopLevel;
    PIXVIDEOCARD* videoCard_ = nullptr;
    UINT32 channel_ = 0;
    Tokens line_;
    std::string_view suffix_;  // what follows the keyword in the first token
};

}  // namespace pix
