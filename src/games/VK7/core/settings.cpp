#include "games/VK7/core/settings.h"

#include "games/VK7/core/game.h"
#include "games/VK7/defs/files.h"
#include "games/shared/field_reader.h"
#include "pc/console.h"
#include "pc/file.h"

namespace vk7 {
namespace {

constexpr int kLongestIntro = 30;

void useBuiltInSettings() {
    menuChoices = kBuiltInChoices;
    gameSeconds = kBuiltInGameSeconds;
    hiscoreReset = true;
    isLinked = isMaster = showBillboards = false;
}

}  // namespace

void DEFAULTS_read() {
    useBuiltInSettings();
    const auto text = pc::readTextFile(kDefaultsFile);
    if (!text) return pc::print("ERROR: Cannot open default file (reading) \n");

    games::FieldReader in(*text);
    for (int number = 0; number < kMenuGroupCount; ++number) {
        const auto group = static_cast<MenuGroup>(number);
        const auto item = static_cast<MenuItem>(in.integer());
        if (item >= kMenuGroups[group].first && item <= kMenuGroups[group].last) menuChoices[group] = item;
    }
    const int seconds = in.integer();
    if (seconds > 0 && seconds <= kLongestClock - kLongestIntro) gameSeconds = seconds;
    for (bool* setting : {&hiscoreReset, &isLinked, &isMaster, &showBillboards}) {
        const int value = in.integer();
        if (in.ok()) *setting = value != 0;
    }
}

void DEFAULTS_write() {
    std::string text;
    for (const MenuItem choice : menuChoices) text += pc::format("%d ", choice);
    text += pc::format("%d \n", gameSeconds);
    for (const bool setting : {hiscoreReset, isLinked, isMaster, showBillboards}) text += pc::format("%d \n", setting);
    if (!pc::saveTextFile(kDefaultsFile, text)) pc::print("ERROR: Cannot open default file (writing) \n");
}

}  // namespace vk7
