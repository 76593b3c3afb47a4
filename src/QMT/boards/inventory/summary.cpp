#include <algorithm>
#include <vector>

#include "QMT/boards/inventory/inventory.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "ctrl.h"
#include "net.h"
#include "pix_config.h"
#include "snd.h"
#include "trk.h"

namespace {

constexpr std::size_t kMostRows = 100;
constexpr UINT32 kEndOfPorts = 0x1000;

struct CARD {
    UINT32 address;
    std::string text;
};

using Cards = std::vector<CARD>;

bool cardCompare(const CARD& a, const CARD& b) { return a.address < b.address; }

std::string describe(std::string_view kind, UINT32 index, VBOOL open) {
    return pc::format("%s %ld %s", kind, index + 1, open ? "" : "(not open)");
}

void addGraphicsCards(Cards& cards) {
    const PIXCONFIG config = configOf(PIX_GetConfig);
    for (UINT32 i = 0; i < PIX_MAX_VIDEO_CARDS; ++i) {
        const PIXVIDEOCARD& card = config.videoCard[i];
        if (card.flags & PIX_DECLARED) cards.push_back({card.ioAddr, pc::format("Video card %ld", i + 1)});
    }
    for (UINT32 i = 0; i < PIX_MAX_CHANNELS; ++i) {
        if (!(config.channel[i].flags & PIX_DECLARED)) continue;
        for (UINT32 j = 0; j < PIX_MAX_PROC_CARDS; ++j) {
            if (const PIXPROCCARD& card = config.channel[i].procCard[j]; card.flags)
                cards.push_back({card.ioAddr, pc::format("Processor card - channel %ld card %ld", i + 1, j + 1)});
        }
    }
    cards.push_back({config.bcAddr, "Graphics broadcast address"});
    cards.push_back({config.procMemAddr, "Graphics memory address"});
}

void addTrackerCards(Cards& cards) {
    const TRKCONFIG config = configOf(TRK_GetConfig);
    for (UINT32 i = 0; i < TRK_MAX_CARDS; ++i) {
        const TRKCARD& card = config.cardConfig[i];
        if (card.trackerType == INSIDETRAK) cards.push_back({card.ioAddress, describe("Inside TRAK", i, card.open)});
        if (card.trackerType == SPACEPAD) cards.push_back({card.ioAddress, describe("SpacePad", i, card.open)});
    }
}

void addFormatCards(Cards& cards) {
    const CTRLCONFIG config = configOf(CTRL_GetConfig);
    for (UINT32 i = 0; i < CTRL_MAX_CARDS; ++i) {
        const CTRLCARD& card = config.cardConfig[i];
        if (card.formatType != CTRL_FORMAT_CARD) continue;
        for (const UINT32 address : {card.ioAddress, card.memAddress})
            cards.push_back({address, describe("Format card", i, card.open)});
    }
}

void addNetworkCard(Cards& cards) {
    const NETCONFIG config = configOf(NET_GetConfig);
    if (config.ioAddress != 0) cards.push_back({static_cast<UINT32>(config.ioAddress), "Network card"});
}

void addSoundCards(Cards& cards) {
    const SNDCONFIG config = configOf(SND_GetConfig);
    if (config.cardsOpen & 1) cards.push_back({config.player1.basePort, "Sound card 1"});
    if (config.cardsOpen & 2) cards.push_back({config.player2.basePort, "Sound card 2"});
}

Cards collectCards() {
    Cards cards;
    for (const auto add : {addGraphicsCards, addTrackerCards, addFormatCards, addNetworkCard, addSoundCards})
        add(cards);
    cards.resize(std::min(cards.size(), kMostRows));
    std::ranges::stable_sort(cards, cardCompare);
    return cards;
}

}  // namespace

void allHardware() {
    setupScreen("HARDWARE SUMMARY");
    INT32 y = 64;
    for (UINT32 previous = kEndOfPorts; const CARD& card : collectCards()) {
        if (previous < kEndOfPorts && card.address > kEndOfPorts) y += SCR_CharY;  // the memory windows begin
        SCR_PrintAt(64, y, ink::kLabel, "%lx", card.address);
        SCR_PrintAt(192, y, ink::kText, "%s", card.text);
        y += SCR_CharY;
        previous = card.address;
    }
    awaitEscape();
}
