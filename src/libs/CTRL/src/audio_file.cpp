// The audio settings file: a line for each player, signal, channel and destination.
//
//     PLAYER1                        FX   LEFT        GLOAMCAP    0  200    ON
#include <algorithm>
#include <optional>

#include "cards.h"
#include "pc/file.h"
#include "pc/scan.h"
#include "pc/text.h"
#include "qrcmask.h"

namespace {

constexpr CHAR kDefaultFile[] = "runfiles\\volumes";

struct Setting {
    INT32 player;  // from 1
    UINT32 signal, channel, destination;
    UINT8 min, max;
    UINT32 on;
};

// An unknown name gives 0, which selects nothing.
UINT32 valueOf(std::span<const CTRLMAP> map, std::string_view name) {
    for (const CTRLMAP& entry : map) {
        if (pc::equalsIgnoringCase(entry.name, name)) return entry.value;
    }
    return 0;
}

UINT8 volumeOf(INT32 number) { return static_cast<UINT8>(std::clamp(number, 0, UINT8_MAX)); }

std::optional<Setting> scanSetting(pc::Scanner& text) {
    if (!text.literal("PLAYER")) return std::nullopt;
    const auto player = text.integer();
    const auto signal = text.word();
    const auto channel = text.word();
    const auto destination = text.word();
    const auto min = text.integer();
    const auto max = text.integer();
    const auto on = text.word();
    if (!player || !signal || !channel || !destination || !min || !max || !on) return std::nullopt;
    return Setting{*player,
                   valueOf(CTRLI_signalMap, *signal),
                   valueOf(CTRLI_channelMap, *channel),
                   valueOf(CTRLI_destinationMap, *destination),
                   volumeOf(*min),
                   volumeOf(*max),
                   valueOf(CTRLI_switchMap, *on)};
}

void apply(const Setting& setting) {
    const auto& [player, signal, channel, destination, min, max, on] = setting;
    if (player < 1 || player > static_cast<INT32>(CTRL_MAX_PLAYERS)) return;
    const UINT32 players = 1u << (player - 1);
    CTRL_SetVolume(players, signal, destination, CTRL_LIMIT_MIN, channel, min);
    CTRL_SetVolume(players, signal, destination, CTRL_LIMIT_MAX, channel, max);
    CTRL_SetAudioSwitch(players, signal, destination, channel, on);
}

std::string lineOf(int player, const CTRLMAP& signal, const CTRLMAP& channel, const CTRLMAP& destination) {
    const UINT32 players = 1u << player;
    UINT8 min = 0, max = 0;
    UINT32 on = CTRL_OFF;
    CTRL_GetVolume(players, signal.value, destination.value, CTRL_LIMIT_MIN, channel.value, &min);
    CTRL_GetVolume(players, signal.value, destination.value, CTRL_LIMIT_MAX, channel.value, &max);
    CTRL_GetAudioSwitch(players, signal.value, destination.value, channel.value, &on);
    return pc::format("PLAYER%-3ld %23s %6s %15s %4ld %4ld %5s\n", player + 1, signal.name, channel.name,
                      destination.name, min, max, CTRLI_switchMap[on].name);
}

}  // namespace

INT32 CTRL_SaveAudio(const CHAR* fileName) {
    std::string text;
    for (const int player : qrc::bitsOf(CTRLI_config.activePlayers))
        for (const CTRLMAP& signal : CTRLI_signalMap)
            for (const CTRLMAP& channel : CTRLI_channelMap)
                for (const CTRLMAP& destination : CTRLI_destinationMap)
                    text += lineOf(player, signal, channel, destination);
    return pc::saveTextFile(fileName ? fileName : kDefaultFile, text) ? CTRL_OK : CTRL_ERR_FILE;
}

INT32 CTRL_LoadAudio(const CHAR* fileName) {
    const auto text = pc::readTextFile(fileName ? fileName : kDefaultFile);
    if (!text) return CTRL_ERR_FILE;
    pc::Scanner scanner(*text);
    while (const auto setting = scanSetting(scanner)) apply(*setting);
    return CTRL_OK;
}
