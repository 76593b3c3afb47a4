#include "QMT/tracker/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/tracker/sensor_list.h"
#include "misc_file.h"
#include "pix.h"
#include "qrcmask.h"

namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kDegree = kPi / 180;

constexpr FLOAT32 kWallDistance = 5000;
constexpr FLOAT32 kLetterShift = 500, kSignShift = -500;  // from the wall's centre
constexpr UINT32 kWallMask = 0, kMarkMask = 2, kHandMask = 10;
constexpr UINT32 kNoHandFigure = static_cast<UINT32>(-10000);

// The turns, about x, y and z, that bring the wall ahead to either end of an axis.
struct Axis {
    const CHAR* letter;
    QRCVEC plus, minus;
};
constexpr Axis modelRotate[] = {
    {"models\\x.bin", {0, 0, -kPi / 2}, {0, 0, kPi / 2}},
    {"models\\y.bin", {0, 0, 0}, {0, 0, kPi}},
    {"models\\z.bin", {kPi / 2, 0, 0}, {-kPi / 2, 0, 0}},
};

CHANNEL_DATA channelData[kWorldChannels] = {{.viewCode = PIX_VIEW1}, {.viewCode = PIX_VIEW2}};
INT32 numChannels = 0;
UINT32 channelMask = 0;
UINT32 slotsUsed = 0;
std::vector<INT32> loadedModels;

void chooseChannels() {
    const PIXCONFIG config = configOf(PIX_GetConfig);
    numChannels = 0;
    channelMask = 0;
    for (const int channel : qrc::bitsOf(config.activeChannels)) {
        if (numChannels == kWorldChannels) break;
        channelData[numChannels++].channelCode = 1u << channel;
        channelMask |= 1u << channel;
    }
}

void showBuffer(UINT32 buffer) {
    PIX_SelectChannels(channelMask);
    PIX_SetDrawBuffer(0);
    PIX_SetDisplayBuffer(buffer);
}

void openWindow(const CHANNEL_DATA& channel) {
    INT32 width = 0, height = 0;
    PIX_GetResolution(PIX_CHANNEL1, &width, &height);
    PIXWINDOW window{.maxX = static_cast<UINT16>(width),
                     .maxY = static_cast<UINT16>(height),
                     .centerX = static_cast<UINT16>(width / 2),
                     .centerY = static_cast<UINT16>(height / 2),
                     .fov = 60,
                     .nearClip = 1,
                     .farClip = 1e7f,
                     .views = channel.viewCode,
                     .update = PIX_UPDATE_ALL};
    PIX_SetWindow(channel.viewCode, &window);
    PIX_SwitchWindow(channel.channelCode, channel.viewCode, PIX_ON);
}

void setLight() {
    constexpr FLOAT32 kDip = 70 * kDegree, kBearing = 10 * kDegree;
    PIXLIGHT light{.ambInt = 0.2f,
                   .dirInt = 0.8f,
                   .dirVec = {0, std::cos(kDip) * std::sin(kBearing), -std::sin(kDip)},
                   .update = PIX_UPDATE_ALL};
    if (const INT32 error = PIX_SetLightSource(PIX_LIGHT1, &light); error < 0) PIX_PrintError(error);
}

void setView(UINT32 views, const QRCMAT& pose, UINT32 update) {
    PIXVIEW view{.mat = pose, .update = update};
    PIX_SetView(views, &view);
}

INT32 loadModel(const CHAR* name) {
    if (numChannels == 0) return PIX_NO_MODEL;  // the library ends the program if asked to load with no board running
    return loadedModels.emplace_back(PIX_LoadModel(FILE_ConstructName(name)));
}

// Gives the slot that it takes.
UINT32 addModel(INT32 handle, const QRCMAT& pose, UINT32 mask, UINT32 views) {
    PIXMODEL model{};
    PIX_InitModel(&model);
    model.id = handle;
    model.mat = pose;
    model.mask = mask;
    model.fade = 1;
    model.update = PIX_UPDATE_ALL;
    PIX_SetModel(slotsUsed, &model);
    PIX_AddModelToView(slotsUsed, views);
    return slotsUsed++;
}

QRCMAT placeOnWall(QRCVEC turn, FLOAT32 shift) {
    QRCMAT pose = MAT_IDENTITY;
    MAT_RotateZ(&pose, turn.z, &pose);
    MAT_RotateX(&pose, turn.x, &pose);
    MAT_RotateY(&pose, turn.y, &pose);
    MAT_Translate(&pose, shift, kWallDistance, 0, &pose);
    return pose;
}

void buildRoom(UINT32 views) {
    const INT32 plus = loadModel("models\\plus.bin");
    const INT32 minus = loadModel("models\\minus.bin");
    const INT32 wall = loadModel("models\\gridwall.bin");
    for (const Axis& axis : modelRotate) {
        const INT32 letter = loadModel(axis.letter);
        for (const auto& [turn, sign] : {std::pair{axis.plus, plus}, {axis.minus, minus}}) {
            addModel(wall, placeOnWall(turn, 0), kWallMask, views);
            addModel(letter, placeOnWall(turn, kLetterShift), kMarkMask, views);
            addModel(sign, placeOnWall(turn, kSignShift), kMarkMask, views);
        }
    }
}

void addHandFigures() {
    const INT32 figure = loadModel("models\\targ.bin");
    for (CHANNEL_DATA& channel : std::span(channelData, numChannels)) {
        channel.targModel =
            channel.targSensorCode != 0 ? addModel(figure, MAT_IDENTITY, kHandMask, channel.viewCode) : kNoHandFigure;
    }
}

// Or every visit would take a little more of the boards' memory.
void dropModels() {
    while (slotsUsed > 0) PIX_RemoveModelFromView(--slotsUsed, PIX_ALL_VIEWS);
    for (const INT32 handle : loadedModels) PIX_DeleteModel(handle);
    loadedModels.clear();
}

}  // namespace

void setupChannelData() {
    const bool sitDown = configOf(TRK_GetConfig).consoleType == TRK_CONSOLE_SV;
    for (INT32 player = 0; player < kWorldChannels; ++player) {
        const UINT32 head = 1u << (sitDown ? player : 2 * player);
        channelData[player].viewSensorCode = head;
        channelData[player].targSensorCode = sitDown ? 0 : head << 1;
    }
}

std::span<const CHANNEL_DATA> worldChannels() { return std::span(channelData, numChannels); }

INT32 openTrackerWorld() {
    chooseChannels();
    showBuffer(1);
    UINT32 views = 0;
    for (const CHANNEL_DATA& channel : worldChannels()) {
        openWindow(channel);
        views |= channel.viewCode;
    }
    setLight();
    setView(PIX_VIEW1 | PIX_VIEW2, MAT_IDENTITY, PIX_UPDATE_ALL);
    buildRoom(views);
    addHandFigures();
    CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, kWorkingBrightness);
    return 0;
}

void closeTrackerWorld() {
    if (PIX_GetRenderStatus() == PIX_RENDER_PENDING) PIX_SyncRender();
    dropModels();
    showBuffer(0);
    CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, 0);
}

VBOOL updateTrackerWorld(INT32 n, const QRCMAT* viewMatrices, const QRCMAT* handMatrices) {
    for (INT32 row = 0; row < std::min(n, numChannels); ++row) {
        const CHANNEL_DATA& channel = channelData[row];
        setView(channel.viewCode, viewMatrices[row], PIX_VIEW_MATRIX);
        if (channel.targModel == kNoHandFigure) continue;
        PIXMODEL hand{.mat = handMatrices[row], .update = PIX_MODEL_MATRIX};
        PIX_SetModel(channel.targModel, &hand);
    }

    if (PIX_GetChannelStatus(channelMask) != 0) return FALSE;
    if (PIX_GetRenderStatus() == PIX_RENDER_PENDING) {
        PIX_SyncRender();
        return FALSE;
    }
    PIX_RenderSwap();
    return TRUE;
}
