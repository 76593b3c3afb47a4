// Writes the files of everything in VK7 that walks, flies or is held. The art itself is in ../cast.
#include "content/kit/mesh/model_file.h"
#include "content/vk7/cast/cast.h"
#include "content/vk7/cast/gear.h"
#include "content/vk7/cast/wyvorn.h"
#include "content/vk7/figures/animation_files.h"
#include "content/vk7/figures/previews.h"
#include "games/VK7/defs/files.h"

namespace {

using namespace kit;
using vk7::Character;
using vk7::Detail;
using vk7::Model;
using vk7::Part;

void saveCharacter(Output& out, Character character) {
    for (const int detail : {Detail::Near, Detail::Far}) {
        const std::vector<Mesh> parts = cast::partsOf(character, detail);
        for (int part = 0; part < vk7::kFigureParts; ++part) {
            if (part == Part::EggHand) continue;
            saveModel(out, vk7::figurePartFile(character, part, detail), parts[part], cast::lookOf(character));
        }
    }
}

void saveWyvorn(Output& out) {
    const std::vector<Mesh> parts = cast::wyvornParts();
    for (int part = 0; part < vk7::kWyvornParts; ++part) saveModel(out, vk7::wyvornPartFile(part), parts[part]);
}

void saveGear(Output& out) {
    const std::pair<Model, Mesh> gear[] = {
        {Model::EggInHand, cast::handWithEgg()}, {Model::PowerGun, cast::powerGun()}, {Model::Bullet, cast::bullet()},
        {Model::Debris1, cast::brokenCasing()},  {Model::Debris2, cast::splinters()}, {Model::Debris3, cast::spark()},
    };
    const Look look{.pens = {{0, 0xFF0000}, {1, 0xFFFF00}, {2, 0x6C5810}}, .ambient = 0.7, .directional = 0.3};
    for (const auto& [model, mesh] : gear) saveModel(out, std::string(vk7::kModelFiles[model]), mesh, look);
    saveModel(out, vk7::figurePartFile(Character::Sting, Part::EggHand, Detail::Near), cast::emptyHand(), look);
}

}  // namespace

int main(int argc, char** argv) {
    return generate(argc, argv, {.directory = "VK7", .gamma = 1.8}, [](Output& out) {
        saveGear(out);
        saveWyvorn(out);
        for (int i = 0; i < vk7::kCharacterCount; ++i) saveCharacter(out, games::nth(Character::Sting, i));
        figures::saveSkeletons(out);
        figures::saveAnimations(out);
        figures::previewCast(out);
    });
}
