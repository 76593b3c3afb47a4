// Every graphic the game uses, loaded into the graphics library at start-up and kept by name: the texture list
// and its textures, the models with their polygon counts, the bitmaps of the heads-up display and the overlays,
// and the two materials, two lights and the background colour.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "games/PLH/core/program.h"
#include "games/PLH/defs/models.h"
#include "games/PLH/defs/pictures.h"
#include "pix.h"

namespace plh {

inline constexpr int kTextureRoom = 50;  // the entry after the last one used has the handle -1
inline constexpr int kNameField = 32;    // the longest name a texture list line may give, with its end

struct TextureEntry {
    INT32 handle = -1;
    UINT32 type = 0;
    QRCVEC position{};
    FLOAT32 scaleX = 0, scaleY = 0;
    std::string file;
};
inline std::array<TextureEntry, kTextureRoom> TextureTable{};

// One line of the texture list, as read.
struct TextureLine {
    std::string file;
    INT32 divisorX, divisorY;
    FLOAT32 scaleX, scaleY;
    QRCVEC position;
    UINT32 wrap;  // the library's type flags
};
enum class LineFault { Malformed, BadWrapMode };
// The line's fields, or what is wrong with them.
struct ParsedLine {
    std::optional<TextureLine> line;
    LineFault fault = LineFault::Malformed;
    std::string culprit;  // the file name, or the wrap mode
};
ParsedLine ParseTextureLine(std::string_view text);

// The handles that the game looks up by name after the list is read; -1 where the list has none.
inline std::array<INT32, kNamedTextures.size()> NamedTextures{};
inline INT32 NamedTexture(TextureName name) { return NamedTextures[name]; }

// The model handles in the order of kModelFiles, and each handle's polygon count.
inline std::array<INT32, kModelFiles.size()> ModelHandles = [] {
    std::array<INT32, kModelFiles.size()> none;
    none.fill(PIX_NO_MODEL);
    return none;
}();
INT32 PolygonsOf(INT32 identifier);  // 1 for a bitmap, 0 for what was not loaded
// The identifier a placed model takes: a loaded model by its file name, or a kind of bitmap.
INT32 ModelIdentifier(std::string_view model);
inline constexpr std::string_view kWorldBitmapModel = "world bitmap", kScreenBitmapModel = "screen bitmap",
                                  kIdentifierZero = "identifier 0";

// The first light as DefineLights leaves it; the operator's keys change its strengths.
inline PIXLIGHT Light{};

INT32 LoadTextureFile(std::string_view name);
void LoadTextureList();
void SetTextureMap(int slot, INT32 handle);
// The table's entry sent again to its slot, with those update bits; the library's answer.
INT32 SendTexture(int slot, UINT32 update);
INT32 LookupTexture(std::string_view name);
INT32 LoadBitmap(std::string_view name, UINT16 flags);
INT32 LoadModel(std::string_view name, INT32 polygons);
void LoadModels();
void DefineBitmaps();
void DefineLights();
void DefineMaterials();
// Materials 0 and 1, translucent and untextured, in these colours.
void SetMaterials(Rgb first, Rgb second);
void DefineBackground();

}  // namespace plh
