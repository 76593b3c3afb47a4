#include "config/config.h"

#include <algorithm>
#include <utility>

#include "config/section_parser.h"
#include "config_section.h"
#include "kob.h"
#include "qrcversion.h"

namespace {

constexpr UINT32 kDefaultCacheBufferSize = 4096;

PIXCONFIG pixConfig;
bool configRead = false;

// Each reading describes the pod afresh, so that nothing declared by an earlier file is still driven after a
// reopening, and no kernel counts as started until the channels are initialised again.
void setDefaults(PIXCONFIG& config) {
    config = {.open = config.open};
    qrc::setVersion(config, PIX_VERSION);
    pc::copyText(config.binPath, ".");
    config.currentChannels = PIX_ALL_CHANNELS;
    config.loadManagement = FALSE;
    config.cacheBufferSize = kDefaultCacheBufferSize;
    config.status = PIX_RENDER_IDLE;
    config.flags = 0;
    for (PIXCHANNEL& channel : config.channel) {
        channel.resolution = PIX_MIDRES;
        channel.flags = 0;
        for (PIXPROCCARD& card : channel.procCard) card.flags = 0;
    }
    for (PIXVIDEOCARD& card : config.videoCard) {
        card.videoMode = PIX_MIDRES;
        card.flags = 0;
    }
}

INT32 readSection(PIXCONFIG& config) {
    qrc::ConfigSection section("PIX");
    if (!section.fileFound()) return PIX_ERR_CONFIG_OPEN;
    FILE_GetNewLines(section.file(), TRUE);

    pix::SectionParser parser(config);
    while (const auto keyword = section.nextKey()) {
        pix::SectionParser::Tokens line{*keyword};
        for (CHAR token[FILE_TOKEN_SIZE]; FILE_GetToken(section.file(), token) == 0;) line.emplace_back(token);
        if (const INT32 error = parser.parse(std::move(line))) return error;
    }
    return PIX_OK;
}

void takeBack(PIXPROCCARD& own, const PIXPROCCARD& copy) {
    const PIXPROCCARD old = std::exchange(own, copy);
    own.nearGeometry = old.nearGeometry;
    own.farGeometry = old.farGeometry;
}

void takeBack(PIXCHANNEL& own, const PIXCHANNEL& copy) {
    own.noProc = copy.noProc;
    own.videoBus = copy.videoBus;
    own.resolution = copy.resolution;
    own.videoCard = copy.videoCard;
    own.flags = copy.flags;
    for (UINT32 i = 0; i < PIX_MAX_PROC_CARDS; ++i) takeBack(own.procCard[i], copy.procCard[i]);
}

void takeBack(PIXVIDEOCARD& own, const PIXVIDEOCARD& copy) {
    own.ioAddr = copy.ioAddr;
    own.videoMode = copy.videoMode;
    own.busAChannel = copy.busAChannel;
    own.busBChannel = copy.busBChannel;
    own.srcClk = copy.srcClk;
    own.flags = copy.flags;
}

bool hasTooManyCards(const PIXCHANNEL& channel) { return channel.noProc > PIX_MAX_PROC_CARDS; }

}  // namespace

PIXCONFIG* PIXI_GetConfigAddress() { return &pixConfig; }

VOID PIXI_ConfigReset() { configRead = false; }

INT32 PIXI_ReadConfig() {
    if (configRead) return PIX_OK;
    setDefaults(pixConfig);
    KOB_Open();
    const INT32 result = readSection(pixConfig);
    KOB_Close();
    configRead = result == PIX_OK;
    return result;
}

INT32 PIX_GetConfig(PIXCONFIG* configStruct) {
    if (const INT32 error = PIXI_ReadConfig()) return error;
    *configStruct = pixConfig;
    return PIX_OK;
}

INT32 PIX_UpdateConfig(const PIXCONFIG* configStruct) {
    const PIXCONFIG& copy = *configStruct;
    if (copy.version != qrc::versionNumber(PIX_VERSION)) return PIX_ERR_CONFIG_VERSION;
    if (std::ranges::any_of(copy.channel, hasTooManyCards)) return PIX_ERR_CONFIG_VERSION;

    pc::copyText(pixConfig.binPath, std::string(pc::textOf(copy.binPath)));
    pixConfig.validChannels = copy.validChannels;
    pixConfig.activeChannels = copy.activeChannels;
    pixConfig.currentChannels = copy.currentChannels;
    for (UINT32 i = 0; i < PIX_MAX_CHANNELS; ++i) takeBack(pixConfig.channel[i], copy.channel[i]);
    for (UINT32 i = 0; i < PIX_MAX_VIDEO_CARDS; ++i) takeBack(pixConfig.videoCard[i], copy.videoCard[i]);
    pixConfig.bcAddr = copy.bcAddr;
    pixConfig.procMemAddr = copy.procMemAddr;
    pixConfig.procMemSize = copy.procMemSize;
    return PIX_OK;
}

INT32 PIX_SetPath(const CHAR* path) {
    pc::copyText(pixConfig.binPath, path);
    return PIX_OK;
}
