#include "games/KORVA/scene/resources.h"

#include <algorithm>
#include <ranges>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/world.h"
#include "games/KORVA/defs/files.h"
#include "games/KORVA/scene/dbs_reader.h"
#include "games/KORVA/scene/messages.h"
#include "misc_file.h"

namespace korva {
namespace {

constexpr FLOAT32 kTextureRange = 0.00001f;

DbsReader openOrEnd(std::string_view name) {
    auto reader = DbsReader::open(name);
    if (!reader) GAME_exit_error("Cannot open file %s", name);
    return std::move(*reader);
}

std::string constructed(std::string_view name) { return FILE_ConstructName(std::string(name).c_str()); }

void checkName(std::string_view word, std::string_view file) {
    if (word.size() > kLongestFileName) GAME_exit_error("File name too long in - %s", file);
}

const LOADEDFILE* findFile(const std::vector<LOADEDFILE>& files, std::string_view name) {
    const auto found = std::ranges::find(files, name, &LOADEDFILE::name);
    return found == files.end() ? nullptr : &*found;
}

// A texture number of the file, 1 to 256, as its slot.
INT16 textureSlot(INT32 number, std::string_view file) {
    if (number < 1 || number > kTextureNumbers) GAME_exit_error("texture number outside range in - %s", file);
    return static_cast<INT16>(number - 1);
}

INT32 loadTextureFile(std::string_view name, std::string_view file) {
    if (const LOADEDFILE* loaded = findFile(texture_files, name)) return loaded->handle;
    if (texture_files.size() == kMaxTextureFiles) GAME_exit_error("Too many texture files in - %s", file);
    MSG_print_loading("Loading Texture : %s", name);
    const std::string path = constructed(name);
    const INT32 handle = PIX_LoadTexture(path.c_str());
    if (handle < 0) GAME_exit_error("Error loading texture %s", path);
    texture_files.push_back({std::string(name), handle});
    return handle;
}

struct WrapPlane {
    std::string_view letters;
    UINT32 type;
};
constexpr WrapPlane kWrapPlanes[] = {{"XZ", PIX_TEXTURE_XZ}, {"YZ", PIX_TEXTURE_YZ}, {"XY", PIX_TEXTURE_XY}};

UINT32 wrapType(std::string_view word) {
    const auto plane =
        std::ranges::find_if(kWrapPlanes, [&](const WrapPlane& p) { return startsWithInAnyCase(word, p.letters); });
    if (plane == std::end(kWrapPlanes) || word.size() > 4) GAME_exit_error("BAD wrap %s", word);
    UINT32 type = plane->type;
    for (const char option : word.substr(2)) {
        if (option == 'S') {
            type |= PIX_TEXTURE_SHADED;
        } else if (option == 'M') {
            type |= PIX_TEXTURE_MASKED;
        } else {
            GAME_exit_error("BAD wrap %s", word);
        }
    }
    return type;
}

// False at the end of the file, which ends the list quietly; a word that is no number where one belongs is fatal.
bool readTexture(DbsReader& in, std::string_view file) {
    const auto number = in.integer();
    const auto name = in.word();
    FLOAT32 numbers[7];
    bool complete = number && name;
    for (FLOAT32& value : numbers) {
        const auto read = complete ? in.real() : std::nullopt;
        complete = complete && read;
        value = read.value_or(0);
    }
    const auto wrap = complete ? in.word() : std::nullopt;
    if (!wrap) {
        if (in.atEnd()) return false;
        GAME_exit_error("Illegal token in texture file - %s", file);
    }
    const INT16 slot = textureSlot(*number, file);
    checkName(*name, file);
    PIXTEXTURE& texture = texture_slots[slot];
    texture.map = loadTextureFile(*name, file);
    texture.scale[0] = numbers[0] / numbers[2];
    texture.scale[1] = numbers[1] / numbers[3];
    std::copy_n(numbers + 4, 3, texture.pos);
    texture.range = kTextureRange;
    texture.type = wrapType(*wrap);
    texture.update = PIX_UPDATE_ALL;
    PIX_SetTexture(slot, &texture);
    MSG_print_loading("");
    return true;
}

void readModel(DbsReader& in, std::string_view file) {
    const auto number = in.integer();
    const auto name = in.word();
    if (!number || !name) GAME_exit_error("Invalid MODEL definition in - %s", file);
    if (*number < 0 || *number >= kModelNumbers) GAME_exit_error("model number outside range in - %s", file);
    checkName(*name, file);
    if (const LOADEDFILE* loaded = findFile(model_files, *name)) {
        model_by_number[*number] = loaded->handle;
        return MSG_print_loading("");
    }
    if (model_files.size() == kMaxModelFiles) GAME_exit_error("Too many model files in - %s", file);
    MSG_print_loading("Loading Model : %s", *name);
    const std::string path = constructed(*name);
    const INT32 handle = PIX_LoadModel(path.c_str());
    if (handle < 0) GAME_exit_error("%s for %s", PIX_GetErrorText(handle), path);
    model_files.push_back({std::string(*name), handle});
    model_by_number[*number] = handle;
    MSG_print_loading("");
}

struct TypeFormat {
    INT32 type;
    UINT16 mode, format;
};
constexpr TypeFormat kBitmapTypes[] = {
    {BitmapType::OneBit, kDrawColour, PIX_FORMAT_1BIT},
    {BitmapType::TwoBit, kDrawPalette, PIX_FORMAT_2BIT},
    {BitmapType::Colour16, kDrawPlain, PIX_FORMAT_VST},
    {BitmapType::Colour24, kDrawPlain, PIX_FORMAT_VST},
};

void readMask(DbsReader& in, BITMAPDEF& entry, std::string_view name) {
    const auto word = in.word();
    if (!word) GAME_exit_error("bitmap mask defn missing for %s", name);
    entry.masked = 0;
    if (word->front() != 'y' && word->front() != 'Y') return;
    const auto red = in.integer(), green = in.integer(), blue = in.integer();
    if (!red || !green || !blue) GAME_exit_error("RGB incomplete for %s", name);
    entry.masked = 1;
    entry.red = static_cast<UINT8>(*red);
    entry.green = static_cast<UINT8>(*green);
    entry.blue = static_cast<UINT8>(*blue);
}

void readBitmap(DbsReader& in, std::string_view file) {
    const auto number = in.integer();
    const auto name = in.word();
    if (!number || !name) GAME_exit_error("Invalid BITMAP definition in - %s", file);
    if (*number < 0 || *number >= kBitmapNumbers) GAME_exit_error("bitmap number outside range in - %s", file);
    checkName(*name, file);
    const auto type = in.integer();
    const auto kind = std::ranges::find(kBitmapTypes, type.value_or(-1), &TypeFormat::type);
    if (kind == std::end(kBitmapTypes)) GAME_exit_error("Invalid bitmap TYPE in - %s", file);

    MSG_print_loading("Loading Bitmap : %s", *name);
    BITMAPDEF& entry = bitmap_table[*number];
    entry.mode = kind->mode;
    const std::string path = constructed(*name);
    entry.handle = PIX_LoadBitmap(path.c_str(), kind->format);
    if (entry.handle < 0) GAME_exit_error("Error loading bitmap %s", path);
    INT32 box[4];
    for (INT32& value : box) {
        const auto read = in.integer();
        if (!read) GAME_exit_error("bitmap dimensions incomplete for %s", *name);
        value = *read;
    }
    entry.srcx = static_cast<INT16>(box[0]);
    entry.srcy = static_cast<INT16>(box[1]);
    entry.width = static_cast<INT16>(box[2]);
    entry.height = static_cast<INT16>(box[3]);
    readMask(in, entry, *name);
    MSG_print_loading("");
}

INT32 previousModel(std::string_view name) {
    const INT32 handle = RESOURCE_find_model(name);
    if (handle < 0) GAME_exit_error("Model %s not previously loaded", name);
    return handle;
}

void readFrames(DbsReader& in, TEXANIMREC& animation, std::string_view file) {
    const auto target = in.integer();
    if (!target) GAME_exit_error("Too few arguments in anim tex file - %s", file);
    animation.target = textureSlot(*target, file);
    for (int frame = 0; frame < animation.frameCount; ++frame) {
        const auto number = in.integer();
        if (!number) GAME_exit_error("Too few arguments in anim tex file - %s", file);
        animation.frames[frame] = textureSlot(*number, file);
    }
}

void readScroll(DbsReader& in, TEXANIMREC& animation, std::string_view file) {
    const auto target = in.integer();
    if (!target) GAME_exit_error("Too few arguments in anim tex file - %s", file);
    animation.target = textureSlot(*target, file);
    const auto x = in.real(), y = in.real(), z = in.real();
    if (!x || !y || !z) GAME_exit_error("Expecting scroll vector in anim tex file - %s", file);
    animation.velocity = QRCVEC{*x, *y, *z} * animation.period;
    const FLOAT32* position = texture_slots[animation.target].pos;
    animation.origin = {position[0], position[1], position[2]};
}

void readTexanim(DbsReader& in, std::string_view file) {
    const auto name = in.word();
    const auto count = in.integer();
    const auto period = in.real();
    if (!name || !count || !period) GAME_exit_error("Illegal arguments in anim tex file - %s", file);
    const INT32 model = previousModel(*name);
    if (*count > kMaxTexanimFrames) GAME_exit_error("Too many tex anims for %s", *name);
    if (texanim_recs.size() == kMaxTexanims) GAME_exit_error("Too many anims in %s", file);

    TEXANIMREC animation{.model = model, .period = *period, .countdown = *period};
    animation.frameCount = static_cast<INT16>(*count);
    if (*count >= 1) {
        readFrames(in, animation, file);
    } else {
        readScroll(in, animation, file);
    }
    texanim_recs.push_back(animation);
}

void readLight2(DbsReader& in, std::string_view file) {
    const auto name = in.word();
    if (!name) GAME_exit_error("Illegal arguments in LIGHT2 file - %s", file);
    const INT32 model = previousModel(*name);
    if (light2_models.size() == kMaxLight2Models) GAME_exit_error("Too many LIGHT2 models in %s", file);
    light2_models.push_back(model);
}

// Reads records until the end of the file, each beginning with its keyword.
template <class Record>
void readRecords(std::string_view file, std::string_view keyword, bool anyCase, std::string_view illegal,
                 Record record) {
    DbsReader in = openOrEnd(file);
    while (const auto word = in.keyword()) {
        const bool matches = anyCase ? startsWithInAnyCase(*word, keyword) : word->substr(0, keyword.size()) == keyword;
        if (!matches) GAME_exit_error(pc::RuntimeFormat{illegal}, file);
        if (!record(in, file)) break;
    }
    MSG_print_loading("");
}

}  // namespace

INT32 RESOURCE_find_model(std::string_view name) {
    INT32 handle = -1;
    for (const TRACKMODEL& track : track_list)
        if (equalInAnyCase(track.name, name)) handle = track.handle;
    if (handle >= 0) return handle;
    for (const LOADEDFILE& file : model_files)
        if (equalInAnyCase(file.name, name)) handle = file.handle;
    return handle;
}

void TEX_load_file(std::string_view name) {
    readRecords(name, "TEXTURE", false, "Illegal token in texture file - %s", readTexture);
}

void MODEL_load_file(std::string_view name) {
    readRecords(name, "MODEL", true, "Illegal token in models file - %s", [](DbsReader& in, std::string_view file) {
        readModel(in, file);
        return true;
    });
}

void BITMAP_load_file(std::string_view name) {
    readRecords(name, "BITMAP", true, "Illegal token in bitmap file - %s", [](DbsReader& in, std::string_view file) {
        readBitmap(in, file);
        return true;
    });
}

void TEXANIM_load_file(std::string_view name) {
    readRecords(name, "TEXANIM", false, "Illegal token in anim tex file - %s",
                [](DbsReader& in, std::string_view file) {
                    readTexanim(in, file);
                    return true;
                });
}

void LIGHT2_load_file(std::string_view name) {
    readRecords(name, "LIGHT2", false, "Illegal token in LIGHT2 file - %s", [](DbsReader& in, std::string_view file) {
        readLight2(in, file);
        return true;
    });
}

}  // namespace korva
