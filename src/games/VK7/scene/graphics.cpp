#include "games/VK7/scene/graphics.h"

#include <bit>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/fatal.h"
#include "pc/console.h"
#include "pc/maths.h"
#include "pix.h"

namespace vk7 {
namespace {

constexpr float kFirstFov = 70;
constexpr float kNearClip = 1;
constexpr float kFarClip = 10'000'000;

constexpr PerSeat<UINT32> kWindowMasks{PIX_WINDOW1, PIX_WINDOW2};

PerSeat<PIXWINDOW> windows;

// Whatever the configuration asks for, the game runs in plain NTSC or in wide PAL.
bool forceVideoStandard(PIXVIDEOCARD* card) {
    if (!card) return false;
    const bool ntsc = card->videoMode & PIX_NTSC;
    card->videoMode = (card->videoMode & ~PIX_SYNC_MASK) | (ntsc ? PIX_NTSC : PIX_WIDEPAL);
    return ntsc;
}

void chooseVideoModes() {
    PIXCONFIG config{};
    PIX_GetConfig(&config);
    videoIsNTSC = forceVideoStandard(config.channel[0].videoCard);
    pc::write(videoIsNTSC ? "NTSC Video \n" : "PAL Video \n");
    if (channelsUsed > 1) forceVideoStandard(config.channel[1].videoCard);
}

void startChannels() {
    for (int seat = 0; seat < channelsUsed; ++seat) {
        if (const INT32 error = PIX_InitChannel(maskOfSeat(seat), PIX_CONFIGURED_MODE, PIX_KERNEL_FILES)) {
            PIX_PrintError(error);
            VK7_fatal_exit("GRAPH: Unable to initialise channel %d", seat + 1);
        }
    }
}

void GFX_load_models() {
    for (int number = 0; number < kModelCount; ++number) {
        objectModels[Model(number)] = GFX_load_model(kModelFiles[Model(number)]);
    }
}

void setWindows() {
    INT32 width = 0, height = 0;
    PIX_GetResolution(PIX_CHANNEL1, &width, &height);
    screenWidth = width + 1;
    screenHeight = height + 1;
    screenCentreX = screenWidth / 2;
    screenCentreY = screenHeight / 2;

    for (int window = 0; window < kSeats; ++window) {
        windows[window] = {.maxX = UINT16(width),
                           .maxY = UINT16(height),
                           .centerX = UINT16(width / 2),
                           .centerY = UINT16(height / 2),
                           .fov = kFirstFov,
                           .nearClip = kNearClip,
                           .farClip = kFarClip,
                           .views = windowView[window],
                           .update = PIX_UPDATE_ALL};
        if (window >= channelsUsed) continue;
        PIX_SetWindow(kWindowMasks[window], &windows[window]);
        PIX_SwitchWindow(maskOfSeat(window), kWindowMasks[window], PIX_ON);
    }
}

void setLights() {
    constexpr Lighting kSun{.ambient = 0.7f, .directional = 0.3f, .towards = {-0.25f, -0.5f, 1}};
    constexpr Lighting kDim{.ambient = 0.2f, .directional = 0.2f, .towards = {0.267f, -0.535f, 0.802f}};
    mainLight = GFX_set_light(PIX_LIGHT1, kSun);
    GFX_set_light(PIX_LIGHT2, kDim);
    GFX_set_light(PIX_LIGHT3, kDim);
}

}  // namespace

UINT8 VK7_count_bits(UINT32 mask) { return std::popcount(mask & INT32_MAX); }

void GFX_count_channels() {
    PIXCONFIG config{};
    PIX_GetConfig(&config);
    const int count = VK7_count_bits(config.validChannels);
    if (count == 0) VK7_fatal_exit("No video channels active\n");

    if (count == 1) {
        pc::write("One video channel active\n");
    } else {
        pc::print("%d video channels active, 1 and 2 used\n", count);
    }
    channelsUsed = count == 1 ? 1 : kSeats;
    channelMask = count == 1 ? PIX_CHANNEL1 : PIX_CHANNEL1 | PIX_CHANNEL2;
}

void GFX_init() {
    chooseVideoModes();
    startChannels();
    GFX_load_models();
    setWindows();
    setLights();
    GFX_clear_to_black(channelMask);
    PIX_SetPixelSize(channelMask, PIX_16);
    PIX_SetGammaCorrection(channelMask, kNormalGamma);
}

void GFX_set_fov(int window, int degrees) {
    windows[window].fov = degrees;
    windows[window].update = PIX_WINDOW_FOV;
    PIX_SetWindow(kWindowMasks[window], &windows[window]);
    PIX_SwitchWindow(PIX_CHANNEL1, PIX_WINDOW1, PIX_ON);
    viewFov[window] = degrees;
    viewConeCos[window] = pc::truncate(std::cos(degrees * kRadiansPerDegree));
}

PIXLIGHT GFX_set_light(UINT32 lightMask, const Lighting& lighting) {
    PIXLIGHT light{.ambInt = lighting.ambient,
                   .dirInt = lighting.directional,
                   .dirVec = normalised(lighting.towards),
                   .update = PIX_UPDATE_ALL};
    PIX_SetLightSource(lightMask, &light);
    return light;
}

INT32 GFX_check_load(INT32 handle, std::string_view kind, std::string_view path) {
    if (handle >= 0) return handle;
    PIX_PrintError(handle);
    VK7_fatal_exit("Error (%d) in loading %s '%s'", handle, kind, path);
}

INT32 GFX_load_model(std::string_view name) {
    const std::string path = dataPath(name);
    return GFX_check_load(PIX_LoadModel(path.c_str()), "model", path);
}

INT32 GFX_load_texture(std::string_view name) {
    const std::string path = dataPath(name);
    return GFX_check_load(PIX_LoadTexture(path.c_str()), "texture", path);
}

void GFX_clear_to_black(UINT32 channels) {
    constexpr PIXCOL kClearColour = pixColour(kBlack);
    PIX_SelectChannels(channels);
    PIX_SetBufferClearMode(PIX_CLEAR_COLOUR, &kClearColour);
    PIX_SelectChannels(channelMask);
}

void GFX_clear_views(UINT32 viewMask) { removeSlotsFromViews(0, PIX_MAX_MODELS, viewMask); }

}  // namespace vk7
