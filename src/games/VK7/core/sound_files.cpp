#include "games/VK7/core/sound_files.h"

#include "games/VK7/core/fatal.h"
#include "games/VK7/defs/files.h"
#include "games/shared/field_reader.h"
#include "pc/console.h"
#include "pc/file.h"
#include "pc/text.h"

namespace vk7 {
namespace {

SoundScript::Entry readEntry(games::FieldReader& in) {
    const int number = in.integer();
    if (!in.ok() && !in.atEnd()) VK7_fatal_exit("Sound without a number in sound file");
    const auto file = in.word();
    const auto loop = in.word();

    if (!in.ok()) VK7_fatal_exit("Early EOF encountered loading a model");
    if (!games::isIndex(number, kSoundNumbers)) VK7_fatal_exit("Illegal sound number %d", number);
    if (loop[0] != 'Y' && loop[0] != 'N') VK7_fatal_exit("Illegal loop character %c in sound %d", loop[0], number);
    return {static_cast<Sound>(number), std::string(file), loop[0] == 'Y'};
}

}  // namespace

SoundScript readSoundScript(std::string_view path) {
    const auto text = pc::readTextFile(path);
    if (!text) {
        pc::print("Unable to open sound script file %s\n", path);
        return {.status = kSoundFileMissing};
    }

    const ReadingFile reading(path);
    games::FieldReader in(*text);
    SoundScript script;
    for (auto keyword = in.word(); in.ok(); keyword = in.word()) {
        if (!pc::equalsIgnoringCase(keyword, "SOUND")) {
            pc::print("Illegal string in sound file; %s\n", keyword);
            script.status = kSoundFileIllegal;
            break;
        }
        script.entries.push_back(readEntry(in));
    }
    return script;
}

INT32 SOUND_load_volumes() {
    const auto text = pc::readTextFile(kVolumesFile);
    if (!text) {
        pc::print("Unable to open volumes file %s \n", kVolumesFile);
        return kSoundFileMissing;
    }

    games::FieldReader in(*text);
    for (UINT8& volume : volumes) {
        volume = in.integer();
        in.word();  // its name, for whoever edits the file
    }
    return 0;
}

}  // namespace vk7
