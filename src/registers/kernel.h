// The graphics kernels' interface: the commands of the broadcast FIFO, the bits in their parameters, and the layout
// of the objects and tables in board memory. docs/kernel.md says what they all do.
#pragma once

#include <cstdint>

namespace reg::kernel {

enum class Opcode : std::uint16_t {
    WholeView = 0,
    ViewMatrix = 1,
    ViewRotation = 2,
    ViewPosition = 3,
    ViewModelList = 4,
    Window = 5,
    Pens = 6,
    Light = 7,
    Texture = 8,
    WindowSwitch = 9,
    WholeModel = 10,
    ModelId = 11,
    ModelMatrix = 12,
    ModelRotation = 13,
    ModelPosition = 14,
    ModelPens = 15,
    ModelOther = 16,
    Render = 17,
    RenderSwap = 18,
    DrawBuffer = 19,
    DisplayBuffer = 20,
    SwapBuffers = 21,
    SwapClear = 22,
    Point = 23,
    Line = 24,
    Circle = 25,
    Rectangle = 26,
    Polyline = 27,
    FillRectangle = 28,
    FillCircle = 29,
    FillTrapezoid = 30,
    PenColour = 31,
    LinePattern = 32,
    Bitmap = 33,
    Text = 34,
    ClearMode = 35,
    ClippingWindow = 36,
    ReadPixel = 37,
    ModelScale = 38,
    SetPixel = 39,
    DrawOffset = 40,
    ModelPriority = 41,
    ModelData = 42,
    Material = 43,
    DepthCue = 44,
    SyncRender = 45,
    CaptureTexture = 48,
    RenderForCapture = 49,
    FlicFrame = 54,
    ChangeModelId = 55,
    CaptureBitmap = 56,
    NoiseTexture = 57,
    SyncFlicRender = 58,
    CopyArea = 59,
    SixteenColours = 60,
    Zoom = 61,
    ColourPalettes = 62,
    TwinkleFrame = 63,
    TranslucentRectangle = 64,
    DepthCueOff = 65,
    TextureClipAngle = 66,
};

constexpr unsigned kViews = 16;
constexpr unsigned kWindows = 16;
constexpr unsigned kModels = 512;
constexpr unsigned kLights = 4;
constexpr unsigned kTextures = 256;
constexpr unsigned kMaterials = 32;
constexpr unsigned kGlobalPens = 512;
constexpr unsigned kLocalPens = 16;
constexpr unsigned kPalettes = 32;
constexpr unsigned kPaletteColours = 4;
constexpr unsigned kModelListLongs = kModels / 32;

// A model id: flags over a board address. Any id but kNoModel that has a blit bit is followed by blit data.
constexpr std::uint32_t kNoModel = 0xFFFFFFFF;
constexpr std::uint32_t kIdAddressBits = 0x00FFFFFF;
enum IdFlag : std::uint32_t {
    ScreenBlit = 0x10000000,
    WorldBlit = 0x20000000,
    Backdrop = 0x80000000,
};

enum BlitMode : std::uint16_t {
    BlitMasked = 0x0004,
    BlitTransparent = 0x0008,
    BlitScaled = 0x0010,
    BlitPerspective = 0x0020,
    BlitTextured = 0x0100,
    BlitMaskedTransparent = 0x0200,
    BlitStartColour = 0x0800,
    BlitRamp = 0x1000,
    BlitPalette = 0x2000,
};

enum FontMode : std::uint16_t {
    FontMasked = 0x04,
    FontTransparent = 0x08,
    FontPen = 0x40,
    FontPaper = 0x80,
};

enum TextureType : std::uint32_t {
    WrapXY = 0x20000,
    WrapXZ = 0x40000,
    WrapYZ = 0x80000,
    TextureMasked = 0x100000,
    TextureShaded = 0x200000,
};

// In the flags byte of a pen: half translucent. In that of a material's colour: transparency 0 is opaque.
constexpr std::uint32_t kColourSeeThrough = 0x02000000;

enum ClearMode : std::uint16_t {
    ClearNothing = 0,
    ClearToColour = 1,
    ClearToBackdrop = 2,  // plus the slot
};
constexpr std::uint32_t kKeepClearColour = 0x80000000;

enum CopyFlip : std::uint16_t {
    FlipLeftRight = 1,
    FlipTopBottom = 2,
};

// Where a FLIC frame goes: the screen, or one of these over a board address.
constexpr std::uint32_t kFlicKindBits = 0xF0000000;
enum FlicDestination : std::uint32_t {
    FlicReset = 0x20000000,
    FlicToBitmap = 0x40000000,
    FlicToTexture = 0x80000000,
};
constexpr std::uint16_t kFlicLargestSide = 2048;  // in pixels; a frame of a larger picture is refused

// A bitmap or a font: halfwords at these offsets, and then its rows from the top.
namespace bitmap {
constexpr std::uint32_t kType = 0;
constexpr std::uint32_t kWidth = 2;  // of one character, in a font
constexpr std::uint32_t kHeight = 4;
constexpr std::uint32_t kRowBytes = 6;
constexpr std::uint32_t kPixels = 16;
enum Type : std::uint16_t {
    Colour32 = 0,
    Colour16 = 1,
    OneBit = 2,
    TwoBit = 4,
    Font32 = 0x1000,
    Font16 = 0x1001,
};
constexpr int kFontColumns = 32;
constexpr int kFontRows = 4;
}  // namespace bitmap

// A texture: longs at these offsets. Each map has three longs of its own before its texels.
namespace texture {
constexpr std::uint32_t kFormat = 0;
constexpr std::uint32_t kMapsLessTwo = 4;
constexpr std::uint32_t kLogWidth = 8;
constexpr std::uint32_t kLogHeight = 12;
constexpr std::uint32_t kMapOffsets = 16;
constexpr std::uint32_t kMapHeaderSize = 12;
enum Format : std::uint32_t {
    Texels32 = 0x02000000,
    Texels16 = 0x03000000,
};
}  // namespace texture

// The scene tables that the kernel shows to the board monitor: the size of an entry, and its fields' offsets.
namespace view_entry {
constexpr std::uint32_t kSize = 128, kRotation = 4, kPosition = 40, kModelList = 52;
}
namespace window_entry {
constexpr std::uint32_t kSize = 128, kMinX = 0, kMaxX = 4, kMinY = 8, kMaxY = 12, kCenterX = 16, kCenterY = 20;
constexpr std::uint32_t kDistance = 32, kClipMinX = 36, kClipMaxX = 40, kClipMinZ = 44, kClipMaxZ = 48;
constexpr std::uint32_t kNearClip = 52, kFarClip = 56, kViews = 84;
}  // namespace window_entry
namespace model_entry {
constexpr std::uint32_t kSize = 256, kId = 0, kRotation = 4, kPosition = 40, kScale = 52, kPriority = 64;
constexpr std::uint32_t kFade = 68, kMask = 72, kLights = 116, kPens = 128;
}  // namespace model_entry
namespace texture_entry {
constexpr std::uint32_t kSize = 68, kType = 0, kMap = 4, kMatrix = 8, kPosition = 44, kRange = 56, kMask = 60;
constexpr std::uint32_t kTint = 64;
}  // namespace texture_entry
namespace light_entry {
constexpr std::uint32_t kSize = 64, kAmbient = 4, kDirectional = 8, kDirection = 12;
}
namespace pen_entry {
constexpr std::uint32_t kSize = 4;
}

}  // namespace reg::kernel
