#include "tests/boards/graphics/stage/stage.h"

#include <memory>
#include <stdexcept>

namespace test {

namespace {

INT32 checked(INT32 result) {
    if (result < 0) throw std::runtime_error("PIX error " + std::to_string(result));
    return result;
}

}  // namespace

Stage::Stage(std::string_view cards, int fieldsPerFrame) : boards(pc, fieldsPerFrame) {
    pc.write("c:\\config.qrc", "[PIX]\nBROADCASTFIFO 0x230\nPROCMEM 0xE0000\n" + std::string(cards));
    pc.write("c:\\fpga.bit", "1,0,1,");
    checked(PIX_Open(PIX_VERSION));
    checked(PIX_InitChannel(PIX_ALL_CHANNELS, PIX_CONFIGURED_MODE));
    PIX_SetGammaCorrection(PIX_ALL_CHANNELS, 1);

    setWindow();
    PIX_SwitchWindow(PIX_ALL_CHANNELS, PIX_WINDOW1, PIX_ON);
    PIXVIEW view{.mat = MAT_IDENTITY, .update = PIX_UPDATE_ALL};
    PIX_SetView(PIX_VIEW1, &view);
}

// The library adds the channels of each configuration that it reads to those that it read before, so the
// test's channels are taken back for the next one.
Stage::~Stage() {
    PIX_Close();
    const auto config = std::make_unique<PIXCONFIG>();
    PIX_GetConfig(config.get());
    config->validChannels = config->activeChannels = 0;
    PIX_UpdateConfig(config.get());
    PIX_Close();
}

const char* Stage::file(const pc::Bytes& bytes) {
    fileName_ = "c:\\sample" + std::to_string(++files_);
    pc.write(fileName_, bytes);
    return fileName_.c_str();
}

UINT32 Stage::show(const PIXMODEL& model) {
    PIXMODEL copy = model;
    copy.update = PIX_UPDATE_ALL;
    checked(PIX_SetModel(nextSlot_, &copy));
    PIX_AddModelToView(nextSlot_, PIX_VIEW1);
    return nextSlot_++;
}

UINT32 Stage::showBlit(PIXBITMAP bitmap, INT32 priority) {
    return show(PIXMODEL{.id = PIX_ID_SCREEN_BLIT, .mat = MAT_IDENTITY, .priority = priority, .data = &bitmap});
}

UINT32 Stage::showBlitAt(QRCVEC position, PIXBITMAP bitmap, INT32 priority) {
    PIXMODEL model{.id = PIX_ID_WORLD_BLIT, .mat = MAT_IDENTITY, .priority = priority, .data = &bitmap};
    model.mat.setRow(QRCMAT::Position, position);
    bitmap.mode |= PIX_BLIT_PERSPECTIVE;
    return show(model);
}

PIXMODEL Stage::model(const std::vector<Part>& parts, INT32 priority) {
    const INT32 handle = checked(PIX_LoadModel(file(modelFile(parts))));
    return {.id = handle, .mat = MAT_IDENTITY, .scale = {1, 1, 1}, .priority = priority};
}

PIXBITMAP Stage::bitmap(const pc::Image& image, INT16 x, INT16 y) {
    return {.bitmap = checked(PIX_LoadBitmap(file(targaFile(image)), PIX_FORMAT_VST)),
            .srcdx = INT16(image.width),
            .srcdy = INT16(image.height),
            .dstx = x,
            .dsty = y,
            .dstdx = float(image.width),
            .dstdy = float(image.height)};
}

INT32 Stage::setTexture(UINT32 slot, UINT32 type, const pc::Bytes& texture, float texelsPerUnit) {
    PIXTEXTURE record{.type = type,
                      .map = checked(PIX_LoadTexture(file(texture))),
                      .scale = {texelsPerUnit, texelsPerUnit},
                      .update = PIX_UPDATE_ALL};
    checked(PIX_SetTexture(slot, &record));
    return record.map;
}

void Stage::setWindow() {
    window.update = PIX_UPDATE_ALL;
    PIX_SetWindow(PIX_WINDOW1, &window);
}

void Stage::frame() {
    PIX_RenderSwap();
    PIX_SyncRender();
}

}  // namespace test
