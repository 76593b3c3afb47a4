#include "config.h"

#include <algorithm>

#include "config_section.h"
#include "log.h"
#include "registers/sound_card.h"
#include "snd_dma.h"

using namespace reg::sound_card;

namespace {

constexpr UINT8 kInitControls[] = {127, 127, 127, 0,   127, 127, 64, 127, 64, 127, 127, 96, 96, 96,
                                   96,  100, 100, 127, 127, 96,  96, 96,  96, 80,  80,  0,  0};
constexpr UINT8 kInitPorts[] = {0, 0x80, 0x70, 0x90, 0xF0, 0x10, 0, 0x36, 0, 0};
constexpr UINT8 kInitPriorities[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 12, 13, 14, 15, 16};

struct Jumpers {
    UINT16 port;
    UINT8 irq;
};
constexpr Jumpers kFirstCard{0x330, 15};
constexpr Jumpers kSecondCard{0x350, 7};
constexpr UINT16 kAllChannels = 0xFFFF;

INT32 readInt(qrc::ConfigSection& section, INT32 otherwise) {
    FILE_GetInt(section.file(), &otherwise);
    return otherwise;
}

void readPort(qrc::ConfigSection& section, SNDPLAYERCONFIG& card) { card.basePort = readInt(section, card.basePort); }

void readIrq(qrc::ConfigSection& section, SNDPLAYERCONFIG& card) { card.irq = readInt(section, card.irq); }

void readEmulation(qrc::ConfigSection& section, SNDPLAYERCONFIG& card) {
    VBOOL wanted = FALSE;
    if (FILE_GetBool(section.file(), &wanted) == 0) card.sbEnable = wanted;
}

template <Polarity Bit>
void readPolarity(qrc::ConfigSection& section, SNDPLAYERCONFIG& card) {
    const bool high = pc::equalsIgnoringCase(section.nextKey().value_or(""), "high");
    card.dMAConfig = high ? card.dMAConfig | Bit : card.dMAConfig & ~Bit;
}

struct CardKey {
    const CHAR* name;
    void (*read)(qrc::ConfigSection&, SNDPLAYERCONFIG&);
};
constexpr CardKey kCardKeys[] = {
    {"port", readPort},
    {"io_address", readPort},
    {"sbenable", readEmulation},
    {"irq", readIrq},
    {"dmadrq", readPolarity<RequestHigh>},
    {"dmadack", readPolarity<AcknowledgeHigh>},
};

void readDmaChannels(pc::File* file, SNDCONFIG& config) {
    FILE_GetNewLines(file, TRUE);
    for (INT32 channel = 0; FILE_GetInt(file, &channel) == 0;) {
        if (channel >= 0 && channel < std::ssize(config.dma)) config.dma[channel] = 1;
    }
}

void readSection(SNDCONFIG& config) {
    qrc::ConfigSection section("SND");
    if (!section.fileFound()) SND_DebugPrint("No configuration File Default settings assumed\n");

    SNDPLAYERCONFIG* card = nullptr;
    while (const auto key = section.nextKey()) {
        const auto is = [&](const CHAR* name) { return pc::equalsIgnoringCase(*key, name); };
        if (is("sound1") || is("sound2")) {
            card = is("sound1") ? &config.player1 : &config.player2;
            ++config.numOfCards;
        } else if (is("dma")) {
            readDmaChannels(section.file(), config);
        } else if (const auto* known = std::ranges::find_if(kCardKeys, is, &CardKey::name);
                   card && known != std::end(kCardKeys)) {
            known->read(section, *card);
        }
    }
}

}  // namespace

VOID SND_DefaultPlayerConfig(SNDPLAYERCONFIG* card, UINT8 Player) {
    const Jumpers jumpers = Player == 2 ? kSecondCard : kFirstCard;
    *card = {.basePort = jumpers.port, .irq = jumpers.irq, .dMAConfig = RequestHigh, .channels = kAllChannels};
    pc::copyText(card->codeFile, "SNDSCAPE.COD");
    std::ranges::copy(kInitPriorities, card->priority);
    std::ranges::copy(kInitControls, card->control);
    std::ranges::copy(kInitPorts, card->ports);
}

VOID SND_DefaultConfig(SNDCONFIG* config) {
    pc::copyText(config->versionString, SND_VERSION);
    SND_DefaultPlayerConfig(&config->player1, 1);
    SND_DefaultPlayerConfig(&config->player2, 2);
    std::ranges::fill(config->dma, 0);
    config->dmaAllocation = SND_MAX_DMA_ALLOCATION;
}

INT32 SND_ReadConfig(SNDCONFIG* config) {
    config->numOfCards = 0;
    readSection(*config);
    return 0;
}

INT32 SND_GetConfig(SNDCONFIG* config) {
    if (!sndi::ConfigModified) {
        SNDI_CheckLogging();
        // Reading the file again would lose what the open cards have said about themselves.
        if (sndi::config.cardsOpen == 0) {
            SND_DefaultConfig(&sndi::config);
            SND_ReadConfig(&sndi::config);
        }
    }
    *config = sndi::config;
    return 0;
}

INT32 SND_UpdateConfig(const SNDCONFIG* config) {
    for (const auto card : {&SNDCONFIG::player1, &SNDCONFIG::player2}) {
        (sndi::config.*card).basePort = (config->*card).basePort;
        (sndi::config.*card).irq = (config->*card).irq;
        (sndi::config.*card).sbEnable = (config->*card).sbEnable;
    }
    sndi::config.dmaAllocation = std::min(UINT32{config->dmaAllocation}, SND_MAX_DMA_ALLOCATION);
    sndi::ConfigModified = true;
    return 0;
}

SNDCONFIG* SND_GimmeConfig(UINT16* thePort, UINT8* theIrq, UINT8 Player) {
    if (Player >= 1 && Player <= SND_MAX_CARDS) {
        const SNDPLAYERCONFIG& card = sndi::playerOf(sndi::config, Player);
        if (thePort) *thePort = card.basePort;
        if (theIrq) *theIrq = card.irq;
    }
    return &sndi::config;
}
