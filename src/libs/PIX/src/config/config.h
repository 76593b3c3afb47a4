// The library's own configuration record, which is also its state, and the walks over its cards.
#pragma once

#include <span>
#include <string_view>

#include "bits.h"
#include "pix.h"

PIXCONFIG* PIXI_GetConfigAddress();

// Reads the [PIX] section into a record set back to its defaults, unless that has been done since the last
// PIXI_ConfigReset.
INT32 PIXI_ReadConfig();
VOID PIXI_ConfigReset();

VOID PIXI_PrintConfig();

// The code of a video mode's name, or PIX_ERR_CONFIG_TOKEN.
INT32 PIXI_TestMode(std::string_view token);

namespace pix {

inline PIXCONFIG& config() { return *PIXI_GetConfigAddress(); }

inline UINT32 declared(UINT32 channels) { return channels & config().validChannels; }
inline UINT32 active(UINT32 channels) { return channels & config().activeChannels; }

inline std::span<PIXPROCCARD> cardsOf(PIXCHANNEL& channel) { return {channel.procCard, channel.noProc}; }
inline std::span<PIXPROCCARD> cardsOf(UINT32 channelIndex) { return cardsOf(config().channel[channelIndex]); }

// Visits the cards of the mask's declared channels; it is an error if there are none.
INT32 forEachCard(UINT32 channels, auto visit) {
    if (!declared(channels)) return PIX_ERR_NO_CHANNEL;
    for (const UINT32 index : bitsOf(declared(channels))) {
        for (PIXPROCCARD& card : cardsOf(index)) visit(card);
    }
    return PIX_OK;
}

// False for a channel that was declared without a video card.
inline bool isOnCard(const PIXCHANNEL& channel, UINT32 type) {
    return channel.videoCard && channel.videoCard->type == type;
}

struct VideoBus {
    CHAR letter;
    UINT32 usedFlag;
    UINT32 PIXVIDEOCARD::*channel;
};

inline constexpr VideoBus kVideoBuses[] = {
    {'A', PIX_VIDEO_BUS_A_USED, &PIXVIDEOCARD::busAChannel},
    {'B', PIX_VIDEO_BUS_B_USED, &PIXVIDEOCARD::busBChannel},
    {'C', PIX_VIDEO_BUS_C_USED, &PIXVIDEOCARD::busCChannel},
    {'D', PIX_VIDEO_BUS_D_USED, &PIXVIDEOCARD::busDChannel},
};
inline constexpr UINT32 kStandardCardBuses = 2;

}  // namespace pix
