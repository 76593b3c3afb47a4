#include "games/PLH/core/animation.h"

#include <cctype>
#include <numbers>
#include <optional>
#include <string_view>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/shared/geometry.h"
#include "pc/file.h"
#include "pc/scan.h"

namespace plh {
namespace {

constexpr FLOAT32 kRadiansPerDegree = 0.0174532925199433F;

constexpr std::array<std::array<INT16, kBodyActions>, kManTypes> kActionAnims{{
    {0, 0, 0, 1, 2, 3, 10, 10},
    {},
    {},
    {14, 14, 14, 13, 14, 14, 0, 0},
    {5, 5, 5, 5, 5, 5, 0, 0},
    {},
    {15, 15, 15, 15, 15, 15, 0, 0},
    {11, 11, 11, 11, 11, 11, 0, 0},
    {},
    {},
}};

bool sameWord(std::string_view word, std::string_view keyword) {
    if (word.size() != keyword.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(word[i])) != keyword[i]) return false;
    return true;
}

[[noreturn]] void badDatabase() { FatalExitNow("error in database file"); }

// One database file's words, read in order, counting its records from 1. A file that could not be read to its end
// is reported where its words run out.
class Words {
public:
    explicit Words(const std::string& path) : path_(path) {
        pc::File file(path, pc::Access::Read);
        if (!file) FatalExitNow("Unable to open database file %s", path);
        const auto size = static_cast<std::size_t>(std::max<std::int64_t>(file.size(), 0));
        pc::Bytes bytes(size);
        bytes.resize(file.read(bytes));
        unread_ = file.failed() || bytes.size() < size;
        text_.assign(bytes.begin(), bytes.end());
        scanner_ = pc::Scanner(text_);
    }
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;

    bool atEnd() {
        if (!scanner_.atEnd()) return false;
        if (unread_) ranOut();
        return true;
    }
    std::string keyword() {
        ++record_;
        return word();
    }
    // A record that the file ends in the middle of is a damaged one.
    std::string word() {
        const std::optional<std::string_view> word = scanner_.word();
        if (!word) ranOut();
        return std::string(*word);
    }
    int integer() {
        const std::optional<std::int32_t> value = scanner_.integer();
        if (!value) ranOut();
        return *value;
    }
    FLOAT32 real() {
        const std::optional<FLOAT32> value = tryReal();
        if (!value) ranOut();
        return *value;
    }
    QRCVEC vector() { return {real(), real(), real()}; }
    std::optional<QRCVEC> tryVector() {
        const std::optional<FLOAT32> x = tryReal();
        const std::optional<FLOAT32> y = x ? tryReal() : x;
        const std::optional<FLOAT32> z = y ? tryReal() : y;
        if (!z) return std::nullopt;
        return QRCVEC{*x, *y, *z};
    }
    // The next word, if it is the keyword, is taken.
    bool take(std::string_view keyword) {
        pc::Scanner ahead = scanner_;
        const std::optional<std::string_view> next = ahead.word();
        if (!next || *next != keyword) return false;
        scanner_ = ahead;
        return true;
    }

private:
    std::optional<FLOAT32> tryReal() {
        const std::optional<double> value = scanner_.real();
        if (!value || !(std::abs(*value) <= 3.0e38)) return std::nullopt;
        return static_cast<FLOAT32>(*value);
    }
    // Where the words stop short because the disk would not give the rest, that is the fault; otherwise the record
    // is damaged.
    [[noreturn]] void ranOut() {
        if (unread_ && scanner_.atEnd())
            FatalExitNow("Error reading file %s on or about record %d", path_, std::max(record_, 1));
        badDatabase();
    }

    std::string path_;
    std::string text_;
    pc::Scanner scanner_{""};
    bool unread_ = false;
    int record_ = 0;
};

// The number, frame and part counts that begin an animation, checked against the tables' bounds.
Anim& newAnim(Words& words, int& number) {
    number = words.integer();
    const int frames = words.integer();
    const int parts = words.integer();
    if (!isIndex(number, kAnims) || frames < 1 || frames > 0xFFFF || parts < 1 || parts > kMostParts) badDatabase();
    if (Anims[number]) FatalExitNow("Attempt to redefine animation %d", number);
    auto anim = std::make_unique<Anim>();
    anim->FrameCount = static_cast<UINT16>(frames);
    anim->PartCount = static_cast<UINT16>(parts);
    anim->FrameRate = words.real();
    anim->poses.resize(static_cast<std::size_t>(frames) * parts);
    Anims[number] = std::move(anim);
    return *Anims[number];
}

void frameWord(Words& words, int number, int frame) {
    const std::string word = words.word();
    if (!sameWord(word, "FRAME")) FatalExitNow("Invalid anim keyword %s in anim %d, frame %d", word, number, frame);
    if (words.integer() != frame) FatalExitNow("Non sequential frame %d in anim %d", frame, number);
}

void partWord(Words& words, std::string_view word, int number, int frame, int part) {
    if (!sameWord(word, "PART")) FatalExitNow("Invalid anim keyword %s in anim %d (wanted PART)", word, number);
    if (words.integer() != part) FatalExitNow("Non sequential part %d in anim %d, frame %d", part, number, frame);
}

void loadAnim(Words& words, bool byMatrices) {
    int number = 0;
    Anim& anim = newAnim(words, number);
    for (int frame = 0; frame < anim.FrameCount; ++frame) {
        frameWord(words, number, frame);
        for (int part = 0; part < anim.PartCount; ++part) {
            PartPose& pose = anim.poses[frame * anim.PartCount + part];
            std::string word = words.word();
            if (!byMatrices && sameWord(word, "OFFSET")) {
                const std::optional<QRCVEC> offset = words.tryVector();
                if (!offset) FatalExitNow("Invalid OFFSET in anim");
                pose.offset = *offset;
                word = words.word();
            }
            partWord(words, word, number, frame, part);
            if (byMatrices) {
                for (QRCVEC& row : pose.rotation.rows) row = words.vector();
            } else {
                const QRCVEC degrees = words.vector();
                games::MAT_from_euler(&pose.rotation, degrees.x * kRadiansPerDegree, degrees.y * kRadiansPerDegree,
                                      degrees.z * kRadiansPerDegree);
            }
        }
    }
}

// What may follow a man type's PART before its ENDPART. The keywords here are written in capitals.
void loadManPart(Words& words, ManType& type, int part) {
    ManPart& entry = type.parts[part];
    for (std::string word = words.word();; word = words.word()) {
        if (word == "ENDPART") return;
        if (sameWord(word, "OFFSET")) {
            entry.Offset = words.vector();
            if (!words.take("FROM")) badDatabase();
            const int parent = words.integer();
            if (part == 0 ? parent != 0 : !isIndex(parent, part)) badDatabase();  // parents come before children
            entry.FromPart = static_cast<UINT8>(parent);
        } else if (sameWord(word, "MODEL")) {
            entry.ModelNumber = static_cast<INT16>(words.integer());
        } else if (word == "TEXTURE") {
        } else if (word == "PEN") {
            const int pen = words.integer();
            if (!isIndex(pen, 8)) FatalExitNow("Illegal localpen number in part %d mantype %d", part, type.TypeNumber);
            words.vector();
        } else {
            FatalExitNow("unrecognised keyword %s in mantype %d", word, type.TypeNumber);
        }
    }
}

void loadManType(Words& words) {
    const int number = words.integer();
    const int parts = words.integer();
    if (!isIndex(number, kManTypes) || parts < 1 || parts > kMostParts) badDatabase();
    if (ManTypes[number]) FatalExitNow("attempt to redefine mantype %d", number);
    auto type = std::make_unique<ManType>();
    type->TypeNumber = static_cast<UINT8>(number);
    type->PartCount = static_cast<UINT8>(parts);
    for (int part = 0; part < parts; ++part) {
        const std::string word = words.word();
        if (!sameWord(word, "PART")) FatalExitNow("Unrecognised keyword %s in MANTYPE %d", word, number);
        if (words.integer() != part) FatalExitNow("Non sequential part no in MANTYPE %d", number);
        loadManPart(words, *type, part);
    }
    ManTypes[number] = std::move(type);
}

void loadFile(const std::string& path, int depth);

void loadRecord(Words& words, const std::string& keyword, int depth) {
    if (sameWord(keyword, "FILE")) {
        if (words.atEnd()) FatalExitNow("error in filename");
        const std::string name = words.word();
        if (depth + 1 >= kMostFileDepth) badDatabase();  // files that name each other in a ring
        loadFile(name, depth + 1);
    } else if (sameWord(keyword, "ANIM") || sameWord(keyword, "MATANIM")) {
        loadAnim(words, sameWord(keyword, "MATANIM"));
    } else if (sameWord(keyword, "MANTYPE")) {
        loadManType(words);
    } else if (sameWord(keyword, "MODEL")) {
        LogMessageText("*** MODELS NOT SUPPORTED ***");
        badDatabase();
    } else if (sameWord(keyword, "TEXTURE")) {
        LogMessageText("*** TEXTURES NOT SUPPORTED ***");
        badDatabase();
    } else {
        FatalExitNow("unrecognised keyword %s", keyword);
    }
}

void loadFile(const std::string& path, int depth) {
    Words words(path);
    while (!words.atEnd()) loadRecord(words, words.keyword(), depth);
}

// Every animation that a loaded man type's actions play must be there.
void checkActions() {
    for (int type = 0; type < kManTypes; ++type) {
        if (!ManTypes[type]) continue;
        for (const INT16 anim : ActionAnims[type])
            if (!Anims[anim]) badDatabase();
    }
}

}  // namespace

void AnimReset() {
    AnimFree();
    ActionAnims = kActionAnims;
}

int LoadAnimDatabase(const std::string& path) {
    loadFile(path, 0);
    checkActions();
    return 0;
}

void AnimFree() {
    for (auto& anim : Anims) anim.reset();
    for (auto& type : ManTypes) type.reset();
}

void SetBodyAnim(Body& body, int action) {
    if (!isIndex(action, kBodyActions) || !isIndex(body.ManType, kManTypes)) return;
    if (body.ManType == 0 && body.Action >= HitBack && body.Action <= HitRight) return;
    if (body.ManType == 3 && action != Fire) action = Walk;  // a Mech walks even as it stands, but it fires
    if (body.Action == action) {
        body.NextAction = static_cast<INT8>(action);
        return;
    }
    body.AnimTime = 0;
    body.Action = static_cast<INT8>(action);
    body.NextAction = Stand;
    body.Anim = static_cast<UINT8>(ActionAnims[body.ManType][action]);
}

}  // namespace plh
