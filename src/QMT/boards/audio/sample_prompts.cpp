#include "QMT/boards/audio/sample_prompts.h"

#include "QMT/boards/audio/text_field.h"
#include "QMT/boards/stepping.h"
#include "QMT/screen/screen.h"
#include "pc/directory.h"
#include "pc/scan.h"
#include "pc/text.h"
#include "snd.h"

namespace {

const std::string kSoundsDirectory = "sounds\\";
constexpr INT32 kMostFiles = 50;
constexpr INT32 kVisibleFiles = 9;

void drawFiles(std::span<const pc::DirectoryEntry> files, INT32 first, INT32 current) {
    const INT32 end = std::min<INT32>(first + kVisibleFiles, files.size());
    for (INT32 file = first, y = 224; file < end; ++file, y += SCR_CharY)
        SCR_PrintAt(48, y, file == current ? ink::kText : ink::kDisabled, "%-15.15s", files[file].name);
}

std::optional<std::string> chooseFile(std::span<const pc::DirectoryEntry> files) {
    const INT32 count = std::min<INT32>(files.size(), kMostFiles);
    for (INT32 first = 0, current = 0;;) {
        drawFiles(files.first(count), first, current);
        const QrcKeyCode key = awaitKey();
        if (key == ESC) return std::nullopt;
        if (key == RETURN && count > 0) return kSoundsDirectory + files[current].name;
        if (key == UP_ARROW || key == DOWN_ARROW) current = stepAround(current, key, count);
        first = std::clamp(first, current - kVisibleFiles + 1, current);
    }
}

}  // namespace

void clearPrompt() { SCR_FillRectangle(16, 192, 391, 367, ink::kErase); }

std::optional<std::string> getSample() {
    SCR_PrintAt(centredOn(144), 192, ink::kHeading, "Select sample");
    displayCursorKey(upDownX, upDownY, kUpDownKeys, "Select sample file   ");
    displayKey(upDownX, upDownY + 32, "RETURN", "Select file");
    const auto path = chooseFile(pc::findFiles(kSoundsDirectory + "*.wav"));
    displayKey(upDownX, upDownY + 32, "      ", "           ");
    clearPrompt();
    return path;
}

std::optional<bool> askWhetherToLoop() {
    SCR_PrintAt(40, kPromptY, ink::kText, "Should the sample loop ? (Y / N)");
    QrcKeyCode key = NO_KEY;
    const auto is = [&](CHAR letter) { return key == letter || key == pc::toUpper(letter); };
    while (key != ESC && !is('y') && !is('n')) key = awaitKey();
    clearPrompt();
    return key == ESC ? std::nullopt : std::optional(is('y'));
}

INT32 askForChannel() {
    SCR_PrintAt(40, kPromptY, ink::kText, "Enter channel number (1 - 16)");
    INT32 channel = 0;
    while (channel < 1 || channel > SND_CHANNELS) {
        std::string digits;
        input_buffer(digits, 280, kPromptY, 2, "0123456789", 0);
        channel = pc::Scanner(digits).integer().value_or(0);
    }
    clearPrompt();
    return channel;
}
