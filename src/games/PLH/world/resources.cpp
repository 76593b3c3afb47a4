// The models, with their polygon counts, and the lights, materials and background colour.
#include "games/PLH/world/resources.h"

#include <map>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/program.h"
#include "pc/console.h"
#include "pc/format.h"

namespace plh {
namespace {

std::map<INT32, INT32>& polygonCounts() {
    static std::map<INT32, INT32> counts;
    return counts;
}

}  // namespace

INT32 PolygonsOf(INT32 identifier) {
    if (UINT32(identifier) & UINT32(PIX_ID_SCREEN_BLIT | PIX_ID_WORLD_BLIT)) return 1;
    const auto found = polygonCounts().find(identifier);
    return found == polygonCounts().end() ? 0 : found->second;
}

INT32 ModelIdentifier(std::string_view model) {
    if (model == kWorldBitmapModel) return PIX_ID_WORLD_BLIT;
    if (model == kScreenBitmapModel) return PIX_ID_SCREEN_BLIT;
    if (model == kIdentifierZero) return 0;
    const int number = modelNumber(model);
    return number < 0 ? PIX_NO_MODEL : ModelHandles[number];
}

INT32 LoadModel(std::string_view name, INT32 polygons) {
    const std::string path = pc::format("models\\%s.bin", name);
    const INT32 handle = PIX_LoadModel(path.c_str());
    if (handle < 0) {
        pc::print("\n");
        PIX_PrintError(handle);
        FatalExitNow("Error loading model : %s", path);
    }
    polygonCounts()[handle] = polygons;
    return handle;
}

void LoadModels() {
    for (std::size_t number = 0; number < kModelFiles.size(); ++number)
        ModelHandles[number] = LoadModel(kModelFiles[number].name, kModelFiles[number].polygons);
    for (const auto& [bat, robot] : kBatReplacements) ModelHandles[modelNumber(bat)] = ModelHandles[modelNumber(robot)];
}

INT32 LoadBitmap(std::string_view name, UINT16 flags) {
    const std::string path = SixteenBit ? pc::format("bitmaps\\%s.16b", name) : pc::format("bitmaps\\%s.vst", name);
    const INT32 handle = PIX_LoadBitmap(path.c_str(), flags);
    if (handle < 0) {
        pc::print("\n");
        PIX_PrintError(handle);
        FatalExitNow("Error loading bitmap %s", path);
    }
    return handle;
}

// Every model is lit by both: a soft key light from above and behind, and a faint fill from the other side.
void DefineLights() {
    Light.ambInt = 0;
    Light.dirInt = 0.1f;
    Light.dirVec = {-4.9f, 8.0f, 40.0f};
    Light.update = ~0u;
    PIX_SetLightSource(2, &Light);
    Light.ambInt = 0.33f;
    Light.dirInt = 0.02f;
    Light.dirVec = {5.0f, -8.0f, 40.0f};
    Light.update = ~0u;
    PIX_SetLightSource(1, &Light);
}

void DefineMaterials() { SetMaterials({200, 200, 0}, {200, 200, 200}); }

void SetMaterials(Rgb first, Rgb second) {
    PIXMATERIAL material{};
    material.type = PIX_MATERIAL_TRANSLUCENT;
    material.transparency = 128;
    material.texture = 0;
    for (const auto& [number, colour] : {std::pair{0u, first}, std::pair{1u, second}}) {
        material.color = {colour.red, colour.green, colour.blue, 0};
        material.update = ~0u;
        PIX_SetMaterial(number, &material);
    }
}

void DefineBackground() {
    const PIXCOL black{0, 0, 0, 0};
    PIX_SetBufferClearMode(1, &black);
}

}  // namespace plh
