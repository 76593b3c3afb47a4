#include "games/KORVA/scene/graphics.h"

#include <cmath>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/defs/files.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/timing.h"
#include "pix.h"
#include "txt.h"

namespace korva {
namespace {

constexpr FLOAT32 kFieldOfView = 70;
constexpr FLOAT32 kNearClip = 10;
constexpr FLOAT32 kFarClip = 50000;
constexpr INT32 kPixelSize = PIX_16;
constexpr FLOAT32 kGamma = 2.4f;
constexpr FLOAT32 kDepthCue = 10000;
constexpr int kFramesToFillBuffers = 3;
constexpr UINT32 kWindowOf[2] = {PIX_WINDOW1, PIX_WINDOW2};
constexpr UINT32 kChannelOf[2] = {PIX_CHANNEL1, PIX_CHANNEL2};
constexpr UINT32 kViewOf[2] = {PIX_VIEW1, PIX_VIEW2};

// Light 2 swings between these, in turn.
constexpr QRCVEC kLightWaypoints[] = {
    {0.246f, -0.665f, 0.704f}, {-0.337f, -0.885f, 0.320f}, {-0.705f, -0.444f, 0.552f}, {0.197f, 0.396f, 0.896f}};
constexpr FLOAT32 kLightSpeed = 2.0f;  // direction units a second
constexpr FLOAT32 kScrollLimit = 100000;

int light_waypoint = 0;

FLOAT32 lengthOf(QRCVEC v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

int channelsOfPod() { return pod_games > 1 ? 2 : 1; }

// The game runs in plain NTSC or in PAL: the low five bits of the mode become one or the other.
bool normaliseVideo(PIXVIDEOCARD* card) {
    if (!card) return false;
    const bool ntsc = (card->videoMode & PIX_NTSC) != 0;
    card->videoMode = (card->videoMode & ~PIX_SYNC_MASK) | (ntsc ? PIX_NTSC : PIX_WIDEPAL);
    return ntsc;
}

void chooseVideoStandard() {
    PIXCONFIG config{};
    PIX_GetConfig(&config);
    const bool ntsc = normaliseVideo(config.channel[0].videoCard);
    TXT_PrintAt(5, 34, "%s", ntsc ? "NTSC Video" : "PAL Video");
    if (pod_games > 1) normaliseVideo(config.channel[1].videoCard);
}

void startChannels() {
    for (int channel = 0; channel < channelsOfPod(); ++channel) {
        if (const INT32 error = PIX_InitChannel(kChannelOf[channel], PIX_CONFIGURED_MODE, PIX_KERNEL_FILES)) {
            // The operator reads the library's reason on the screen: an unattended pod has nobody to press a key.
            PIX_PrintError(error);
            GAME_exit_error("GRAPH: Unable to initialise channel %d", channel + 1);
        }
    }
}

void showLoadingWords() {
    for (int frame = 0; frame < kFramesToFillBuffers; ++frame) {
        PIX_Printf(&game_font, screen_centre.x - 100, screen_centre.y, "KORVA is now Loading");
        PIX_Printf(&game_font, screen_centre.x - 40, screen_centre.y + 20, "Please Wait");
        GRAPH_show_frame(channel_mask);
    }
}

void setLight(int light, FLOAT32 ambient, FLOAT32 directional, QRCVEC towards) {
    PIXLIGHT& record = light_rec[light];
    record.ambInt = ambient;
    record.dirInt = directional;
    record.dirVec = towards;
    record.update = PIX_UPDATE_ALL;
    PIX_SetLightSource(light == 0 ? PIX_LIGHT1 : PIX_LIGHT2, &record);
}

void applyQueuedPriorities() {
    if (priority_count >= kPriorityQueue) {
        MSG_print("PRIORITY ARRAY COUNT OUT OF BOUNDS");
        priority_count = kPriorityQueue - 1;
    }
    if (priority_count > 0) {
        PIX_UpdateWithoutRender();
        if (pod_games > 1) {
            PIX_SelectChannels(PIX_CHANNEL2);
            for (int pair = 0; pair < priority_count; ++pair)
                PIX_ModifyModelPriority(priority_array[pair].slot, priority_array[pair].priority);
            PIX_SelectChannels(channel_mask);
        }
    }
    priority_count = 0;
}

void animateFrames(TEXANIMREC& animation) {
    animation.countdown -= frame_time;
    if (animation.countdown >= 0) return;
    animation.countdown = animation.period;
    if (++animation.frame >= animation.frameCount) animation.frame = 0;
    const PIXTEXTURE& frame = texture_slots[animation.frames[animation.frame]];
    PIXTEXTURE& target = texture_slots[animation.target];
    target.type = frame.type;
    target.map = frame.map;
    target.scale[0] = frame.scale[0];
    target.scale[1] = frame.scale[1];
    target.update = PIX_UPDATE_ALL;
    PIX_SetTexture(animation.target, &target);
}

void animateScroll(const TEXANIMREC& animation) {
    PIXTEXTURE& target = texture_slots[animation.target];
    QRCVEC position{target.pos[0], target.pos[1], target.pos[2]};
    position += animation.velocity * frame_time;
    if (lengthOf(position - animation.origin) > kScrollLimit) position = animation.origin;
    target.pos[0] = position.x;
    target.pos[1] = position.y;
    target.pos[2] = position.z;
    target.update = PIX_UPDATE_ALL;
    PIX_SetTexture(animation.target, &target);
}

}  // namespace

void GRAPH_show_frame(UINT32 channels) {
    for (;;) {
        if (PIX_GetProcessorStatus() != 0) return;  // a stopped board never gets idle; the main loop reports it
        if (PIX_GetChannelStatus(channels) != 0) continue;
        if (PIX_GetRenderStatus() != PIX_RENDER_PENDING) break;
        PIX_SyncRender();
    }
    PIX_RenderSwap();
}

void GRAPH_init() {
    TXT_SetAttr(TXT_CYAN);
    chooseVideoStandard();
    startChannels();
    GRAPH_set_windows();
    GRAPH_load_font();
    GRAPH_set_lights();
    PIX_SetPixelSize(channel_mask, kPixelSize);
    PIX_SetGammaCorrection(channel_mask, kGamma);
    const PIXCOL black{0, 0, 0, 0};
    PIX_SetBufferClearMode(PIX_CLEAR_COLOUR, &black);
    showLoadingWords();
}

void GRAPH_set_windows() {
    INT32 width = 0, height = 0;
    PIX_GetResolution(PIX_CHANNEL1, &width, &height);
    for (int window = 0; window < 2; ++window) {
        window_rec[window] = {.minX = 0,
                              .maxX = static_cast<UINT16>(width),
                              .minY = 0,
                              .maxY = static_cast<UINT16>(height),
                              .centerX = static_cast<UINT16>(width / 2),
                              .centerY = static_cast<UINT16>(height / 2),
                              .fov = kFieldOfView,
                              .nearClip = kNearClip,
                              .farClip = kFarClip,
                              .views = kViewOf[window],
                              .update = PIX_UPDATE_ALL};
        if (window >= channelsOfPod()) continue;
        PIX_SetWindow(kWindowOf[window], &window_rec[window]);
        PIX_SwitchWindow(kChannelOf[window], kWindowOf[window], PIX_ON);
    }
    screen_size = {static_cast<UINT16>(width + 1), static_cast<UINT16>(height + 1)};
    screen_centre = {static_cast<UINT16>((width + 1) / 2), static_cast<UINT16>((height + 1) / 2)};
    GRAPH_set_fov(kFieldOfView);
}

void GRAPH_set_fov(FLOAT32 degrees) {
    for (int window = 0; window < channelsOfPod(); ++window) {
        window_rec[window].fov = degrees;
        window_rec[window].update = PIX_WINDOW_FOV;
        PIX_SetWindow(kWindowOf[window], &window_rec[window]);
        PIX_SwitchWindow(kChannelOf[window], kWindowOf[window], PIX_ON);
    }
}

void GRAPH_load_font() {
    game_font.mode = PIX_FONT_MASK;
    game_font.fontmap = PIX_LoadFont(kFontFile.data(), PIX_FORMAT_VST);
}

// Light 1 is the sun, high and behind the start; light 2 lights mostly all round, a little from above, until it
// moves.
void GRAPH_set_lights() {
    constexpr QRCVEC kSun{0.138f, -0.533f, 0.835f};
    constexpr FLOAT32 kSunAmbient = 0.3f, kSunDirect = 0.7f;
    constexpr FLOAT32 kSecondAmbient = 0.8f, kSecondDirect = 0.2f;
    setLight(0, kSunAmbient, kSunDirect, kSun / lengthOf(kSun));
    setLight(1, kSecondAmbient, kSecondDirect, {0, 0, 1});
    PIX_SetDepthCue(kDepthCue);
}

void GRAPH_render_frame() {
    if (PIX_GetChannelStatus(channel_mask) != 0) return;
    if (PIX_GetRenderStatus() == PIX_RENDER_PENDING) {
        PIX_SyncRender();
        return;
    }
    applyQueuedPriorities();
    if (flic_frame) flic_frame();
    PIX_RenderSwap();
    TIME_render();
}

void GRAPH_set_pixel_size(INT32 size) {
    for (int slot = 0; slot < kModelSlots; ++slot) PIX_RemoveModelFromView(slot, PIX_ALL_VIEWS);
    for (int frame = 0; frame < kFramesToFillBuffers; ++frame) GRAPH_show_frame(PIX_ALL_CHANNELS);
    PIX_SetPixelSize(PIX_ALL_CHANNELS, size);
    for (int frame = 0; frame < kFramesToFillBuffers; ++frame) GRAPH_show_frame(PIX_ALL_CHANNELS);
}

void TEXANIM_process() {
    for (TEXANIMREC& animation : texanim_recs) {
        if (!animation.active) continue;
        if (animation.frameCount > 0) {
            animateFrames(animation);
        } else {
            animateScroll(animation);
        }
    }
}

void LIGHT_move() {
    PIXLIGHT& light = light_rec[1];
    const QRCVEC towards = kLightWaypoints[light_waypoint] - light.dirVec;
    const FLOAT32 distance = lengthOf(towards);
    const QRCVEC step = distance > 0 ? towards / distance * (kLightSpeed * frame_time) : QRCVEC{};
    if (lengthOf(step) >= distance) light_waypoint = (light_waypoint + 1) % std::size(kLightWaypoints);
    light.dirVec += step;
    light.update = PIX_UPDATE_ALL;
    PIX_SetLightSource(PIX_LIGHT2, &light);
}

}  // namespace korva
