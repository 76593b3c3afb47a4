// The commands that set views, windows, lights and what faces are painted with.
#include "boards/graphics/kernel/command.h"

namespace boards::graphics {

using namespace reg::kernel;

namespace {

void rotation(View& view, Parameters& in) { view.rotation = in.rows(); }
void position(View& view, Parameters& in) { view.position = in.vector(); }
void modelList(View& view, Parameters& in) {
    for (std::uint32_t& bits : view.modelList) bits = in.u32();
}

template <auto... fields>
void setView(Workspace& work, Parameters& in) {
    View& view = in.entryOf(work.scene.views);
    (fields(view, in), ...);
}

void setWindow(Workspace& work, Parameters& in) {
    Window& window = in.entryOf(work.scene.windows);
    const int minX = in.u16(), maxX = in.u16(), minY = in.u16(), maxY = in.u16();
    window = {{minX, minY, maxX + 1, maxY + 1}, in.i16(), in.i16(), in.f32(), in.f32(), in.f32()};
    in.f32();  // textures have no clip distance of their own
    window.views = in.u16();
}

void setLight(Workspace& work, Parameters& in) {
    Light& light = in.entryOf(work.scene.lights);
    light = {in.f32(), in.f32(), in.vector()};
}

void setTexture(Workspace& work, Parameters& in) {
    TextureSlot& slot = in.entryOf(work.scene.textures);
    slot = {in.u32(), in.u32(), in.colour(), in.u32(), in.vector(), in.f32(), in.f32(), in.f32()};
}

void setMaterial(Workspace& work, Parameters& in) {
    auto& material = in.entryOf(work.scene.materials);
    in.u32();  // there is only one type
    material = {in.opacity(), in.colourWithFlags(), in.u32()};
}

void setPens(Workspace& work, Parameters& in) {
    const unsigned first = in.u16(), count = in.u16();
    for (unsigned pen = first; pen < first + count; ++pen)
        Parameters::entry(work.scene.pens, pen) = in.colourWithFlags();
}

std::size_t pensLength(Words soFar) { return 2 + soFar[1] * kLongWords; }

void setPalettes(Workspace& work, Parameters& in) {
    const std::uint32_t chosen = in.u32();
    for (unsigned number = 0; number < kPalettes; ++number)
        if (chosen >> number & 1)
            for (std::uint32_t& colour : work.scene.palettes[number]) colour = in.colour();
}

std::size_t palettesLength(Words soFar) { return (1 + std::popcount(longAt(soFar, 0)) * kPaletteColours) * kLongWords; }

void switchWindows(Workspace& work, Parameters& in) { work.scene.shownWindows = in.u16(); }
void setDepthCue(Workspace& work, Parameters& in) { work.scene.depthCue = in.f32(); }
void endDepthCue(Workspace& work, Parameters&) { work.scene.depthCue.reset(); }
void setTwinkleFrame(Workspace& work, Parameters& in) { work.scene.twinkleFrame = in.u16(); }

using enum Audience;
constexpr std::size_t kListWords = kModelListLongs * kLongWords;

constexpr Command kCommands[] = {
    {Opcode::WholeView, AllCards, 1 + kMatrixWords + kVectorWords + kListWords, setView<rotation, position, modelList>},
    {Opcode::ViewMatrix, AllCards, 1 + kMatrixWords + kVectorWords, setView<rotation, position>},
    {Opcode::ViewRotation, AllCards, 1 + kMatrixWords, setView<rotation>},
    {Opcode::ViewPosition, AllCards, 1 + kVectorWords, setView<position>},
    {Opcode::ViewModelList, AllCards, 1 + kListWords, setView<modelList>},
    {Opcode::Window, AllCards, 8 + 4 * kLongWords, setWindow},
    {Opcode::WindowSwitch, Channels, 1, switchWindows},
    {Opcode::Light, AllCards, 1 + 5 * kLongWords, setLight},
    {Opcode::Texture, AllCards, 1 + 10 * kLongWords, setTexture},
    {Opcode::Material, AllCards, 2 + 3 * kLongWords, setMaterial},
    {Opcode::Pens, AllCards, 2, setPens, pensLength},
    {Opcode::ColourPalettes, Channels, kLongWords, setPalettes, palettesLength},
    {Opcode::SixteenColours, AllCards, 16 * kLongWords, disregard},
    {Opcode::DepthCue, Channels, kLongWords, setDepthCue},
    {Opcode::DepthCueOff, Channels, 0, endDepthCue},
    {Opcode::TwinkleFrame, Channels, 1, setTwinkleFrame},
    {Opcode::TextureClipAngle, Channels, kLongWords, disregard},
};

}  // namespace

std::span<const Command> sceneCommands() { return kCommands; }

}  // namespace boards::graphics
