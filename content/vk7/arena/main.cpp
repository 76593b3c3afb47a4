// VK7's arena, a temple in the night sky: its models, textures and run files, and the signs of the attract mode.
#include "content/kit/bitmap/bitmap_file.h"
#include "content/kit/mesh/model_file.h"
#include "content/vk7/arena/billboards.h"
#include "content/vk7/arena/props.h"
#include "content/vk7/arena/run_files.h"
#include "content/vk7/arena/signs.h"
#include "content/vk7/arena/sky.h"
#include "content/vk7/arena/textures.h"
#include "games/VK7/defs/files.h"

namespace temple {
namespace {

void saveArena(Output& out) {
    const std::vector<CatalogueEntry> types = catalogue();
    for (const CatalogueEntry& entry : types) {
        if (entry.parts.size() == 1) {
            saveModel(out, entry.file(), entry.parts[0], templeLook());
        } else {
            saveModelOfParts(out, entry.file(), entry.parts, templeLook());
        }
    }
    out.writeText(std::string(vk7::kDatabaseFile), databaseText(types));
    out.writeText(std::string(vk7::kLookFile), demoLookText());
    out.writeText(std::string(vk7::kCameraLookFile), spectatorLookText());
}

void saveNamedModels(Output& out) {
    using enum vk7::Model;
    const std::pair<vk7::Model, Mesh> models[] = {
        {MakerLogo, makerLogo()},
        {Tunnel, tunnel()},
        {StarField, sky()},
        {AttractObject, allRoundBadge()},
        {SoundCard, soundCard()},
        {MakerCard, makerCard()},
        {FutureCard, futureCard()},
        {PlayersCard, playersCard()},
        {BeginnerSign, difficultySign("BEGINNER", 1)},
        {AdvancedSign, difficultySign("ADVANCED", 3)},
        {Splat, splat()},
        {BeginnerTarget, beginnerTarget()},
    };
    for (const auto& [model, mesh] : models) saveModel(out, std::string(vk7::kModelFiles[model]), mesh, templeLook());
}

void saveBillboards(Output& out) {
    saveModel(out, std::string(vk7::kBillboardModelFile), billboard(), templeLook());
    for (int i = 0; i < vk7::kBillboardCount; ++i)
        saveTexture(out, std::string(vk7::kBillboardTextureFiles[i]), poster(i));
}

}  // namespace
}  // namespace temple

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "VK7", .gamma = 1.8, .boardBudget = 3 << 20}, [](kit::Output& out) {
        temple::saveTextures(out);
        temple::saveArena(out);
        temple::saveNamedModels(out);
        temple::saveBillboards(out);
    });
}
