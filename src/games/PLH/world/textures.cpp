// The texture list: one line a texture, naming its file, its scale and where it is laid, and the plane it is
// projected on. A file named twice is loaded once.
#include <charconv>
#include <vector>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/program.h"
#include "games/PLH/world/resources.h"
#include "pc/console.h"
#include "pc/file.h"
#include "pc/text.h"

namespace plh {
namespace {

constexpr INT32 kKeepScale = 999;  // a divisor of 999 on either axis leaves both scales as read
constexpr int kFields = 11;

std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (fields.size() < kFields) {
        at = text.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\r", at), text.size());
        fields.push_back(text.substr(at, end - at));
        at = end;
    }
    return fields;
}

template <class T>
bool number(std::string_view field, T& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc{} && end == field.data() + field.size();
}

// "XZ", "YZ" or "XY", then up to two of S (shaded) and M (masked).
std::optional<UINT32> wrapFlags(std::string_view mode) {
    if (mode.size() < 2 || mode.size() > 4) return std::nullopt;
    UINT32 flags = 0;
    const std::string_view plane = mode.substr(0, 2);
    if (plane == "XZ")
        flags = PIX_TEXTURE_XZ;
    else if (plane == "YZ")
        flags = PIX_TEXTURE_YZ;
    else if (plane == "XY")
        flags = PIX_TEXTURE_XY;
    else
        return std::nullopt;
    for (const char option : mode.substr(2)) {
        if (option == 'S')
            flags += PIX_TEXTURE_SHADED;
        else if (option == 'M')
            flags += PIX_TEXTURE_MASKED;
        else
            return std::nullopt;
    }
    return flags;
}

bool numbersOf(const std::vector<std::string_view>& f, TextureLine& line) {
    INT32 unused = 0;
    return number(f[1], unused) && number(f[3], line.divisorX) && number(f[4], line.divisorY) &&
           number(f[5], line.scaleX) && number(f[6], line.scaleY) && number(f[7], line.position.x) &&
           number(f[8], line.position.y) && number(f[9], line.position.z);
}

void lookUpNamedTextures() {
    for (std::size_t name = 0; name < kNamedTextures.size(); ++name)
        NamedTextures[name] = LookupTexture(kNamedTextures[name]);
}

void fillSlot(int slot, const TextureLine& line, INT32 handle) {
    TextureTable[slot] = {handle, line.wrap, line.position, line.scaleX, line.scaleY, line.file};
    PIXTEXTURE texture{};
    texture.type = line.wrap;
    texture.map = handle;
    texture.pos[0] = line.position.x;
    texture.pos[1] = line.position.y;
    texture.pos[2] = line.position.z;
    texture.scale[0] = line.scaleX;
    texture.scale[1] = line.scaleY;
    texture.maskcolor = {0, 0, 0, 0};
    texture.update = ~0u;
    if (PIX_SetTexture(UINT32(slot), &texture) != 0) StartupLog("Error in SetTexture %i (define textures)\n", slot);
}

}  // namespace

ParsedLine ParseTextureLine(std::string_view text) {
    const std::vector<std::string_view> f = fieldsOf(text);
    ParsedLine parsed;
    if (f.size() >= 3) parsed.culprit = std::string(f[2].substr(0, kNameField - 1));
    TextureLine line{};
    const bool bounded = f.size() == kFields && f[0].size() < kNameField && f[2].size() < kNameField;
    if (!bounded || !numbersOf(f, line)) return parsed;
    line.file = std::string(f[2]);
    const std::optional<UINT32> wrap = wrapFlags(f[10]);
    if (!wrap) return {std::nullopt, LineFault::BadWrapMode, std::string(f[10].substr(0, kNameField - 1))};
    line.wrap = *wrap;
    if (line.divisorX != kKeepScale && line.divisorY != kKeepScale && line.divisorX != 0 && line.divisorY != 0) {
        line.scaleX /= FLOAT32(line.divisorX);
        line.scaleY /= FLOAT32(line.divisorY);
    }
    parsed.line = line;
    return parsed;
}

INT32 LoadTextureFile(std::string_view name) {
    const std::string path = SixteenBit ? pc::format("textures\\%s.16t", name) : pc::format("textures\\%s.tex", name);
    const INT32 handle = PIX_LoadTexture(path.c_str());
    if (handle < 0) {
        PIX_PrintError(handle);
        FatalExitNow("Error loading texture map %s", path);
    }
    return handle;
}

void LoadTextureList() {
    for (TextureEntry& entry : TextureTable) entry = {};
    pc::File list(kTextureList, pc::Access::Read);
    if (!list) {
        pc::print("MODEL_load_texture - Unable to open plh.tsc\n");
        lookUpNamedTextures();
        return;
    }
    int used = 0;
    while (const std::optional<std::string> text = list.readLine()) {
        if (text->find_first_not_of(" \t\r") == std::string::npos) continue;
        const ParsedLine parsed = ParseTextureLine(*text);
        if (!parsed.line && parsed.fault == LineFault::BadWrapMode)
            FatalExitNow("Invalid Wrap Mode, %s", parsed.culprit);
        if (!parsed.line) FatalExitNow("Malformed TSC file,line ... %s", parsed.culprit);
        if (used == kTextureRoom - 1) FatalExitNow("Texture structure overload!");
        INT32 handle = -1;
        for (int earlier = 0; earlier < used && handle < 0; ++earlier)
            if (TextureTable[earlier].file == parsed.line->file) handle = TextureTable[earlier].handle;
        if (handle < 0) handle = LoadTextureFile(parsed.line->file);
        fillSlot(used++, *parsed.line, handle);
    }
    TextureTable[used].handle = -1;
    lookUpNamedTextures();
}

void SetTextureMap(int slot, INT32 handle) {
    if (slot < 0 || slot >= kTextureRoom) return;
    TextureTable[slot].handle = handle;
    SendTexture(slot, ~0u);
}

INT32 SendTexture(int slot, UINT32 update) {
    if (slot < 0 || slot >= kTextureRoom) return -1;
    const TextureEntry& entry = TextureTable[slot];
    PIXTEXTURE texture{};
    texture.type = entry.type;
    texture.map = entry.handle;
    texture.pos[0] = entry.position.x;
    texture.pos[1] = entry.position.y;
    texture.pos[2] = entry.position.z;
    texture.scale[0] = entry.scaleX;
    texture.scale[1] = entry.scaleY;
    texture.update = update;
    return PIX_SetTexture(UINT32(slot), &texture);
}

INT32 LookupTexture(std::string_view name) {
    for (const TextureEntry& entry : TextureTable) {
        if (entry.handle < 0) break;
        if (pc::equalsIgnoringCase(entry.file, name)) return entry.handle;
    }
    return -1;
}

}  // namespace plh
