#include "pc/console.h"

#include "pc/machine/machine.h"

namespace pc {

void write(std::string_view text) {
    Machine& pc = spend(cost::kDosCall);
    if (pc.onConsoleOutput) pc.onConsoleOutput(text);
    pc.vga.teletype(text, kPlainAttribute);
}

bool keyWaiting() {
    Keyboard& keyboard = spend(cost::kKeyboardPoll).keyboard;
    return keyboard.poll() || keyboard.rawScanCode;
}

std::uint8_t readRawKey() {
    auto& secondHalf = machine().keyboard.rawScanCode;
    if (secondHalf) return *std::exchange(secondHalf, std::nullopt);
    const Keystroke key = bios::readKey();
    if (key.character != 0 && key.character != Keystroke::kGreyKey) return key.character;
    secondHalf = key.scanCode;
    return 0;
}

Keystroke bios::readKey() {
    machine().keyboard.rawScanCode.reset();
    for (;;)
        if (const auto key = spend(cost::kKeyboardPoll).keyboard.take()) return *key;
}

std::uint16_t bios::shiftState() { return spend(cost::kDosCall).keyboard.shiftState(); }

}  // namespace pc
