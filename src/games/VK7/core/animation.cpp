#include "games/VK7/core/animation.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/fatal.h"
#include "games/shared/field_reader.h"
#include "pc/file.h"
#include "pc/text.h"

namespace vk7 {
namespace {

constexpr int kEndOfFile = -1;

void readPen(games::FieldReader& in, MANPART& part, int index, int mantype) {
    const int pen = in.integer();
    if (!games::isIndex(pen, part.pen.size()))
        VK7_fatal_exit("Illegal localpen number in part %d mantype %d", index, mantype);
    part.penMask |= 1 << pen;
    part.pen[pen] = {UINT8(in.integer()), UINT8(in.integer()), UINT8(in.integer())};
}

void readOffset(games::FieldReader& in, MANPART& part, int index, int mantype) {
    part.offset = in.vector();
    in.literal("FROM");
    const int parent = in.integer();
    if (index == 0) return;  // the root hangs from nothing, whatever its line says
    if (!games::isIndex(parent, index))
        VK7_fatal_exit("Illegal parent %d of part %d mantype %d", parent, index, mantype);
    part.parent = parent;
}

MANPART readPart(games::FieldReader& in, int index, int mantype) {
    MANPART part;
    const auto keyword = in.word();
    if (in.ok() && !pc::equalsIgnoringCase(keyword, "PART")) {
        VK7_fatal_exit("Unrecognised keyword %s in MANTYPE %d", keyword, mantype);
    }
    if (in.integer() != index && in.ok()) VK7_fatal_exit("Non sequential part no in MANTYPE %d", mantype);

    for (auto word = in.word(); in.ok() && word != "ENDPART"; word = in.word()) {
        if (pc::equalsIgnoringCase(word, "OFFSET")) {
            readOffset(in, part, index, mantype);
        } else if (pc::equalsIgnoringCase(word, "MODEL")) {
            part.model = in.integer();
        } else if (word == "PEN") {
            readPen(in, part, index, mantype);
        } else if (word != "TEXTURE") {
            VK7_fatal_exit("unrecognised keyword %s in mantype %d", word, mantype);
        }
    }
    return part;
}

QRCMAT3 readRotation(games::FieldReader& in, int anim, int frame, int part) {
    const auto keyword = in.word();
    if (in.ok() && !pc::equalsIgnoringCase(keyword, "PART")) {
        VK7_fatal_exit("Invalid anim keyword %s in anim %d (wanted PART)", keyword, anim);
    }
    const int number = in.integer();
    if (in.ok() && number != part) VK7_fatal_exit("Non sequential part %d in anim %d, frame %d", number, anim, frame);

    const QRCVEC angles = in.vector() * kRadiansPerDegree;
    return orientation(angles[0], angles[1], angles[2]);
}

void readFrame(games::FieldReader& in, ANIMATION& animation, int anim, int frame) {
    const auto keyword = in.word();
    if (in.ok() && !pc::equalsIgnoringCase(keyword, "FRAME")) {
        VK7_fatal_exit("Invalid anim keyword %s in anim %d, frame %d", keyword, anim, frame);
    }
    const int number = in.integer();
    if (in.ok() && number != frame) VK7_fatal_exit("Non sequential frame %d in anim %d", number, anim);

    for (int part = 0; part < animation.partCount; ++part) {
        animation.rotations.push_back(readRotation(in, anim, frame, part));
    }
}

bool isPartCount(int count) { return count >= 1 && count <= kMaxMantypeParts; }

}  // namespace

bool ANIM_load_mantype(std::string_view text) {
    games::FieldReader in(text);
    in.word();
    MANTYPE mantype{.number = in.integer()};
    const int partCount = in.integer();
    if (!in.ok()) return false;
    if (!games::isIndex(mantype.number, kMaxMantypes)) VK7_fatal_exit("Illegal mantype number %d", mantype.number);
    if (!isPartCount(partCount)) VK7_fatal_exit("Illegal part count %d in mantype %d", partCount, mantype.number);

    auto& entry = mantypes[static_cast<FigureType>(mantype.number)];
    if (entry) VK7_fatal_exit("attempt to redefine mantype %d", mantype.number);

    for (int part = 0; part < partCount; ++part) mantype.parts.push_back(readPart(in, part, mantype.number));
    if (in.ok()) entry = std::move(mantype);
    return in.ok();
}

bool ANIM_load_anim(std::string_view text) {
    games::FieldReader in(text);
    in.word();
    const int anim = in.integer();
    ANIMATION animation{.frameCount = in.integer(), .partCount = in.integer(), .speed = in.real()};
    if (!in.ok()) return false;
    if (!games::isIndex(anim, kMaxAnimations)) VK7_fatal_exit("Illegal animation number %d", anim);
    if (animation.frameCount < 1) VK7_fatal_exit("Illegal frame count %d in anim %d", animation.frameCount, anim);
    if (!isPartCount(animation.partCount)) {
        VK7_fatal_exit("Illegal part count %d in anim %d", animation.partCount, anim);
    }

    auto& entry = animations[static_cast<Anim>(anim)];
    if (entry) VK7_fatal_exit("Attempt to redefine animation %d", anim);

    for (int frame = 0; frame < animation.frameCount && in.ok(); ++frame) readFrame(in, animation, anim, frame);
    if (in.ok()) entry = std::move(animation);
    return in.ok();
}

void ANIM_load_all() {
    ANIM_free_all();
    for (const auto path : kMantypeFiles) {
        const ReadingFile reading(path);
        const auto text = pc::readTextFile(path);
        if (!text || !ANIM_load_mantype(*text)) VK7_fatal_exit("Cannot read Mantype %d", kEndOfFile);
    }
    for (const auto& file : kAnimationFiles) {
        const ReadingFile reading(file.path);
        const auto text = pc::readTextFile(file.path);
        if (!text || !ANIM_load_anim(*text)) VK7_fatal_exit("Cannot read Animation %d", kEndOfFile);
    }
}

void ANIM_free_all() {
    for (auto& mantype : mantypes) mantype.reset();
    for (auto& animation : animations) animation.reset();
}

}  // namespace vk7
