// Opening and closing the library, and its version markers.
#include "config/config.h"
#include "link/card.h"
#include "link/channel_io.h"
#include "objects/internal_config.h"
#include "qrcversion.h"
#include "scene/scene.h"
#include "video/video.h"

using namespace pix;

namespace {

constexpr auto kMarkers = qrc::Markers::library("PIX", PIX_VERSION).with("$AUTHORS:", " the Pod graphics team");

VOID PIXI_Dummy() { kMarkers.keep(); }

void resetProcessorCards() {
    forEachCard(PIX_ALL_CHANNELS, [](PIXPROCCARD& card) {
        resetCard(card);
        card.control = 0;
    });
    PIXI_WriteChannelWord(PIX_ALL_CHANNELS, proc::kInterruptMask, 0);
}

void clearScene() {
    PIXI_InitWindows();
    PIXI_InitViews();
    PIXI_InitModels();
    PIXI_InitTextures();
    PIXI_InitLights();
    PIXI_InitPalette();
    PIXI_InitMaterials();
}

}  // namespace

INT32 PIX_Open(const CHAR* version) {
    if (!qrc::isVersion(version, PIX_VERSION)) {
        PIX_PrintError(PIX_ERR_VERSION);
        return PIX_ERR_VERSION;
    }
    PIXI_Dummy();
    PIX_DeleteAll();
    internal() = {.pixDebug = internal().pixDebug};
    if (const INT32 error = PIXI_ReadConfig()) return error;

    resetProcessorCards();
    PIXI_ResetVideoCards();
    clearScene();
    config().open = TRUE;
    return PIX_OK;
}

INT32 PIX_Close() {
    for (PIXCHANNEL& channel : config().channel) {
        if (!(channel.flags & PIX_DECLARED)) continue;
        for (PIXPROCCARD& card : cardsOf(channel)) clearControl(card, proc::EnableFifo);
    }
    PIXI_ConfigReset();
    config().open = FALSE;
    return PIX_OK;
}

INT32 PIX_PrintVersion() {
    kMarkers.printVersion();
    return PIX_OK;
}
