// The frame cycle: rendering, swapping and clearing, and capturing a render.
#include "boards/graphics/kernel/command.h"

namespace boards::graphics {

using namespace reg::kernel;
using namespace reg::processor_card;

namespace {

// The card's pace, from which it reports its times in microseconds.
constexpr unsigned kPixelsPerMicrosecond = 20;
constexpr unsigned kMicrosecondsPerPolygon = 2;
constexpr unsigned kPointsPerMicrosecond = 2;

void report(Dram& dram, const WorkDone& done) {
    dram.write32(DrawTime, done.pixels / kPixelsPerMicrosecond + done.polygons * kMicrosecondsPerPolygon);
    dram.write32(TransformTime, (done.vertices + done.normals) / kPointsPerMicrosecond);
    dram.write32(ObjectCount, done.objects);
    dram.write32(PolygonCount, done.polygons);
    dram.write32(VertexCount, done.vertices);
    dram.write32(NormalCount, done.normals);
}

void drawScene(Workspace& work, const Canvas& canvas) {
    drawImage(canvas, work.flic.onScreen, work.flic.at);
    report(work.dram, work.renderer.render(canvas, work.drawOffset));
}

void clear(Workspace& work) {
    const unsigned backdrop = work.clearMode - ClearToBackdrop;
    if (backdrop < kBackdropSlots)
        work.frames.copyBackdrop(backdrop);
    else if (work.clearMode != ClearNothing)
        work.frames.fill(work.clearColour);
}

void swap(Workspace& work, Parameters&) {
    work.swapPending = false;
    work.frames.swap();
    work.timer.bookSwap(work.frames.mode() & reg::video_mode::Ntsc);
}

void swapAndClear(Workspace& work, Parameters& in) {
    swap(work, in);
    clear(work);
}

void synchronise(Workspace& work, Parameters& in) {
    work.signal(Workspace::Signal::None);
    if (work.swapPending) swapAndClear(work, in);
}

// A FLIC image goes beneath the scene, so the clear of the whole band is laid before it; else the render lays the
// clear strip by strip as it goes.
void render(Workspace& work, Parameters& in) {
    synchronise(work, in);
    if (work.faults.drawsNoScene) return;
    if (!work.flic.onScreen.pixels.empty()) return drawScene(work, work.frames.bandCanvas());
    work.renderer.layFirst(work.frames.owedFill());
    drawScene(work, work.frames.bandCanvasOwingFill());
}

// The swap waits for the synchronise, so that the host can still draw over the scene.
void renderAndSwap(Workspace& work, Parameters& in) {
    render(work, in);
    work.swapPending = true;
}

// Every card needs the whole image, so bands don't apply.
void renderForCapture(Workspace& work, Parameters& in) {
    synchronise(work, in);
    drawScene(work, work.frames.canvas());
    work.signal(Workspace::Signal::CaptureDrawn);
}

pc::Image takeCapture(Workspace& work, Parameters& in) {
    pc::Image picture = copyOf(work.frames.canvas(), {0, 0, in.u16(), in.u16()});
    clear(work);
    return picture;
}

// A capture's target is a board address, or the number of a slot that shows the image.
void captureToTexture(Workspace& work, Parameters& in) {
    const pc::Image picture = takeCapture(work, in);
    const std::uint32_t target = in.u32();
    const std::uint32_t address = target < kTextures ? work.scene.textures[target].map : target;
    Texture::paste(work.dram, address, picture, 0, 0);
}

void captureToBitmap(Workspace& work, Parameters& in) {
    const pc::Image picture = takeCapture(work, in);
    const std::uint32_t target = in.u32();
    const std::uint32_t address = target < kModels ? work.scene.models[target].blit.bitmap : target;
    Bitmap::paste(work.dram, address, picture, 0, 0);
}

void setDrawBuffer(Workspace& work, Parameters& in) {
    work.swapPending = false;
    work.frames.drawInto(in.u16());
}

void setDisplayBuffer(Workspace& work, Parameters& in) {
    work.swapPending = false;
    work.frames.display(in.u16());
}

void setClearMode(Workspace& work, Parameters& in) {
    work.clearMode = in.u16();
    if (const std::uint32_t colour = in.u32(); colour != kKeepClearColour) work.clearColour = swapRedAndBlue(colour);
}

using enum Audience;

constexpr Command kCommands[] = {
    {Opcode::Render, AllCards, 0, render},
    {Opcode::RenderSwap, AllCards, 0, renderAndSwap},
    {Opcode::SyncRender, AllCards, 0, synchronise},
    {Opcode::SyncFlicRender, AllCards, 0, synchronise},
    {Opcode::SwapBuffers, Channels, 0, swap},
    {Opcode::SwapClear, Channels, 0, swapAndClear},
    {Opcode::DrawBuffer, Channels, 1, setDrawBuffer},
    {Opcode::DisplayBuffer, Channels, 1, setDisplayBuffer},
    {Opcode::ClearMode, Channels, 1 + kLongWords, setClearMode},
    {Opcode::RenderForCapture, AllCards, 0, renderForCapture},
    {Opcode::CaptureTexture, AllCards, 2 + kLongWords, captureToTexture},
    {Opcode::CaptureBitmap, AllCards, 2 + kLongWords, captureToBitmap},
    {Opcode::Zoom, AllCards, 1, disregard},
};

}  // namespace

std::span<const Command> frameCommands() { return kCommands; }

}  // namespace boards::graphics
