// The figure type and animation files, and the two lists that name them.
#include <optional>

#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/scene/animation.h"
#include "games/KORVA/scene/dbs_reader.h"
#include "games/KORVA/scene/messages.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr INT32 kCutShort = -1;
constexpr INT32 kUnfit = -2;  // a number that no table or part can hold
constexpr INT32 kMostModel = 255;
constexpr FLOAT32 kRadiansPerDegree = 0.0174532925199433f;

bool isFigureNumber(INT32 number) { return number >= 0 && number < kFigureTable; }
bool isPartCount(INT32 count) { return count >= 0 && count <= kFigureParts; }

std::optional<QRCVEC> vectorFrom(DbsReader& in) {
    const auto x = in.real();
    const auto y = in.real();
    const auto z = in.real();
    if (!x || !y || !z) return std::nullopt;
    return QRCVEC{*x, *y, *z};
}

// The words of one part after its PART line, up to ENDPART.
INT32 readPart(DbsReader& in, MANPART& part, int index, int number) {
    for (;;) {
        const auto word = in.word();
        if (!word) return kCutShort;
        if (*word == "ENDPART") return 0;
        if (*word == "TEXTURE") continue;
        if (*word == "OFFSET") {
            const auto offset = vectorFrom(in);
            const auto from = in.word();
            const auto parent = in.integer();
            if (!offset || !from || *from != "FROM" || !parent) return kCutShort;
            if (*parent < 0 || *parent >= kFigureParts || (index > 0 && *parent >= index))
                return kUnfit;  // placed in order
            part.offset = *offset;
            part.parent = static_cast<UINT8>(*parent);
        } else if (*word == "MODEL") {
            const auto model = in.integer();
            if (!model) return kCutShort;
            if (*model < 0 || *model > kMostModel) return kUnfit;
            part.model = static_cast<INT16>(*model);
        } else {
            GAME_exit_error("unrecognised keyword %s in mantype %d", *word, number);
        }
    }
}

INT32 readParts(DbsReader& in, MANTYPE& type) {
    for (int index = 0; index < type.part_count; ++index) {
        const auto keyword = in.word();
        const auto read = in.integer();
        if (!keyword || !read) return kCutShort;
        if (*keyword != "PART") GAME_exit_error("Unrecognised keyword %s in MANTYPE %d", *keyword, type.number);
        if (*read != index) GAME_exit_error("Non sequential part no in MANTYPE %d", type.number);
        type.part[index] = {};
        if (const INT32 result = readPart(in, type.part[index], index, type.number); result < 0) return result;
    }
    return 0;
}

INT32 readMantype(DbsReader& in, std::string_view name) {
    const auto title = in.word();
    const auto number = in.integer();
    const auto parts = in.integer();
    if (!title || !number || !parts) return kCutShort;
    if (!isFigureNumber(*number) || !isPartCount(*parts)) return kUnfit;
    if (*number == figure::kCart && *parts > kCartParts) return kUnfit;  // the cart record holds no more
    if (mantype_table[*number]) GAME_exit_error("attempt to redefine mantype %d in %s", *number, name);

    auto type = std::make_unique<MANTYPE>();
    type->number = static_cast<UINT8>(*number);
    type->part_count = static_cast<UINT8>(*parts);
    const auto keyword = in.word();
    if (!keyword) return kCutShort;
    if (!startsWithInAnyCase(*keyword, "BOUND_BOX")) GAME_exit_error("Missing bounding box in MANTYPE %s", name);
    const auto box = vectorFrom(in);
    if (!box) return kCutShort;
    type->bound_box = {box->x, box->y, box->z};
    if (const INT32 result = readParts(in, *type); result < 0) return result;
    mantype_table[*number] = std::move(type);
    return 0;
}

// One frame's rotations, after its FRAME line and its offset.
INT32 readRotations(DbsReader& in, std::vector<QRCMAT3>& rotations, int number, int frame) {
    for (int index = 0; index < static_cast<int>(rotations.size()); ++index) {
        const auto keyword = in.word();
        const auto read = in.integer();
        if (!keyword || !read) return kCutShort;
        if (*keyword != "PART") GAME_exit_error("Invalid anim keyword %s in anim %d (wanted PART)", *keyword, number);
        if (*read != index) GAME_exit_error("Non sequential part %d in anim %d, frame %d", *read, number, frame);
        const auto angles = vectorFrom(in);
        if (!angles) return kCutShort;
        games::MAT_from_euler(&rotations[index], angles->x * kRadiansPerDegree, angles->y * kRadiansPerDegree,
                              angles->z * kRadiansPerDegree);
    }
    return 0;
}

INT32 readFrames(DbsReader& in, ANIMATION& animation, int number) {
    bool offsets = false;
    animation.offsets.assign(animation.frame_count, QRCVEC{});
    for (int frame = 0; frame < animation.frame_count; ++frame) {
        const auto keyword = in.word();
        const auto read = in.integer();
        if (!keyword || !read) return kCutShort;
        if (*keyword != "FRAME")
            GAME_exit_error("Invalid anim keyword %s in anim %d, frame %d", *keyword, number, frame);
        if (*read != frame) GAME_exit_error("Non sequential frame %d in anim %d", *read, number);
        if (in.peekWord() == "OFFSET") {
            in.word();
            const auto offset = vectorFrom(in);
            if (!offset) return kCutShort;
            animation.offsets[frame] = *offset;
            offsets = true;
        }
        animation.frames[frame].resize(animation.part_count);
        if (const INT32 result = readRotations(in, animation.frames[frame], number, frame); result < 0) return result;
    }
    if (!offsets) animation.offsets.clear();
    return 0;
}

INT32 readAnimation(DbsReader& in, std::string_view name) {
    const auto title = in.word();
    const auto number = in.integer();
    const auto frames = in.integer();
    const auto parts = in.integer();
    if (!title || !number || !frames || !parts) return kCutShort;
    if (!isFigureNumber(*number) || *frames <= 0 || *frames > INT16_MAX || !isPartCount(*parts)) return kUnfit;
    if (anim_table[*number]) GAME_exit_error("Attempt to redefine animation %d in %s", *number, name);

    auto animation = std::make_unique<ANIMATION>();
    animation->frame_count = static_cast<UINT16>(*frames);
    animation->part_count = static_cast<UINT16>(*parts);
    animation->frames.resize(animation->frame_count);
    const auto rate = in.real();
    if (!rate) return kCutShort;
    animation->frame_rate = *rate;
    if (const INT32 result = readFrames(in, *animation, *number); result < 0) return result;
    anim_table[*number] = std::move(animation);
    return 0;
}

void loadList(std::string_view list, INT32 (*load)(std::string_view), void (*fail)(std::string_view)) {
    auto in = DbsReader::open(list);
    if (!in) GAME_exit_error("Unable to open figure list %s", list);
    while (const auto name = in->word()) {
        if (load(*name) < 0) fail(*name);
    }
}

}  // namespace

INT32 ANIM_load_mantype(std::string_view name) {
    MSG_print_loading("Loading Mantype : %s", name);
    auto in = DbsReader::open(name);
    if (!in) return kCutShort;
    const INT32 result = readMantype(*in, name);
    if (result == 0) MSG_print_loading("%s", "");
    return result;
}

INT32 ANIM_load_anim(std::string_view name) {
    MSG_print_loading("Loading Animation : %s", name);
    auto in = DbsReader::open(name);
    if (!in) return kCutShort;
    const INT32 result = readAnimation(*in, name);
    if (result == 0) MSG_print_loading("%s", "");
    return result;
}

void ANIM_load_all() {
    for (auto& type : mantype_table) type.reset();
    for (auto& animation : anim_table) animation.reset();
    loadList(kMantypeList, ANIM_load_mantype,
             [](std::string_view name) { GAME_exit_error("Error in Mantype file %s", name); });
    loadList(kAnimationList, ANIM_load_anim,
             [](std::string_view name) { GAME_exit_error("Error in animation file %s", name); });
}

const MANTYPE* ANIM_mantype(int number) { return isFigureNumber(number) ? mantype_table[number].get() : nullptr; }

}  // namespace korva
