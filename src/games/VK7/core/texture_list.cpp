#include "games/VK7/core/texture_list.h"

#include <set>

#include "games/VK7/core/fatal.h"
#include "games/VK7/defs/files.h"
#include "games/shared/field_reader.h"
#include "pc/file.h"
#include "pix_scene.h"

namespace vk7 {
namespace {

// The plane, then up to two of S (shaded) and M (masked).
UINT32 typeOfWrap(std::string_view wrap) {
    UINT32 type = wrap.starts_with("XZ")   ? PIX_TEXTURE_XZ
                  : wrap.starts_with("YZ") ? PIX_TEXTURE_YZ
                  : wrap.starts_with("XY") ? PIX_TEXTURE_XY
                                           : 0;
    if (type == 0) VK7_fatal_exit("BAD wrap %s", wrap);
    for (const char option : wrap.substr(2, 2)) {
        if (option != 'S' && option != 'M') VK7_fatal_exit("BAD wrap %s", wrap);
        type |= option == 'S' ? PIX_TEXTURE_SHADED : PIX_TEXTURE_MASKED;
    }
    return type;
}

TextureEntry readEntry(games::FieldReader& in) {
    const int number = in.integer();
    const auto file = in.word();
    const float texelsAcross = in.real(), texelsDown = in.real();
    const float unitsAcross = in.real(), unitsDown = in.real();
    const QRCVEC position = in.vector();
    const auto wrap = in.word();

    if (!in.ok() && in.atEnd()) VK7_fatal_exit("Early EOF encountered loading a texture");
    if (!in.ok()) VK7_fatal_exit("BAD number in texture %d", number);
    if (number < 1 || number > int{PIX_MAX_TEXTURES}) VK7_fatal_exit("BAD texture number %d", number);
    if (unitsAcross == 0 || unitsDown == 0) VK7_fatal_exit("BAD size in texture %d", number);
    return {number - 1, std::string(file), texelsAcross / unitsAcross, texelsDown / unitsDown,
            position,   typeOfWrap(wrap)};
}

}  // namespace

std::vector<TextureEntry> parseTextureList(std::string_view text) {
    games::FieldReader in(text);
    std::vector<TextureEntry> entries;
    std::set<std::string> files;
    while (!in.word().empty()) {
        const auto& entry = entries.emplace_back(readEntry(in));
        files.insert(entry.file);
        if (files.size() > kMaxTextureFiles) VK7_fatal_exit("Too many texture files at %s", entry.file);
    }
    if (entries.empty()) VK7_fatal_exit("No textures");  // the arena can't be drawn without them
    return entries;
}

std::vector<TextureEntry> readTextureList() {
    const ReadingFile reading(kTextureListFile);
    const auto text = pc::readTextFile(kTextureListFile);
    if (!text) VK7_fatal_exit("Cannot open the texture list");
    return parseTextureList(*text);
}

}  // namespace vk7
