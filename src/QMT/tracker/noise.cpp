// The background noise that a SpacePad hears on each of its frequencies, from which a quiet one is chosen.
#include <algorithm>
#include <array>

#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/sensor_list.h"
#include "pc/bytes.h"
#include "pc/maths.h"
#include "registers/spacepad.h"
#include "timer.h"

namespace {

namespace sp = reg::spacepad;

constexpr FLOAT32 kDrainSeconds = 1, kUsualSeconds = 17, kPatienceSeconds = 20;
constexpr UINT32 kReplyBytes = sp::kFrequencies * sizeof(UINT16);
constexpr INT32 kMessageY = 128, kProgressY = 160;

// Longer than the reply, so that a card which says too much is found out.
using ReplyBuffer = std::array<UINT8, 20>;

void dropReplies(UINT32 card) {
    ReplyBuffer dropped;
    for (const QrcTimer timer; timer.time() < kDrainSeconds;) TRK_GetRawData(card, dropped.size(), dropped.data());
}

UINT32 awaitReply(UINT32 card, ReplyBuffer& reply) {
    SCR_PrintAt(kCentred, kMessageY, ink::kText, "Calculating noise statistics");
    UINT32 received = 0;
    for (const QrcTimer timer; received < kReplyBytes && timer.time() < kPatienceSeconds;) {
        received += TRK_GetRawData(card, reply.size() - received, &reply[received]);
        const INT32 percent = std::min(pc::truncate(timer.time() * 100 / kUsualSeconds), 100);
        SCR_PrintAt(kCentred, kProgressY, ink::kText, "%ld %%", percent);
    }
    SCR_PrintAt(kCentred, kMessageY, ink::kText, "%28s", "");
    SCR_PrintAt(kCentred, kProgressY, ink::kText, "%6s", "");
    return received;
}

// 0, or -1 if the card gives no proper answer in time.
INT32 getSpacePadNoiseStatistics(UINT32 card, std::span<UINT16, sp::kFrequencies> noiseData) {
    dropReplies(card);
    constexpr UINT8 kCommand[] = {sp::Examine, sp::Noise};
    TRK_SendRawData(card, sizeof kCommand, kCommand);

    ReplyBuffer reply{};
    if (awaitReply(card, reply) != kReplyBytes) return -1;
    pc::ByteReader reader(reply);
    for (UINT16& level : noiseData) level = reader.u16();
    return 0;
}

bool showNoise(INT32 cardIndex) {
    std::array<UINT16, sp::kFrequencies> noiseData;
    if (getSpacePadNoiseStatistics(1u << cardIndex, noiseData) != 0) return false;
    for (INT32 frequency = 1; frequency <= sp::kFrequencies; ++frequency)
        SCR_PrintAt(240, 80 + 32 * frequency, ink::kText, "%4ld %8ld", frequency, noiseData[frequency - 1]);
    return true;
}

}  // namespace

void displaySpacePadNoiseStatistics() {
    const TRKCONFIG config = configOf(TRK_GetConfig);
    const auto spacePad = std::ranges::find(config.cardConfig, SPACEPAD, &TRKCARD::trackerType);
    const bool found = spacePad != std::end(config.cardConfig);
    const INT32 cardIndex = found ? spacePad - config.cardConfig : 0;

    setupScreen("NOISE STATISTICS");
    SCR_PrintAt(80, 64, ink::kText, "Current card %ld  ", cardIndex + 1);
    if (!found) SCR_PrintAt(kCentred, kMessageY, ink::kError, "This card is not a SpacePad");
    if (!found || !showNoise(cardIndex)) SCR_PrintAt(kCentred, kProgressY, ink::kError, "Noise data not available");
    awaitEscape();
}
