// A small program for trying the cabinet. It reads its own section of the configuration and then
// obeys keys: t and g write on the text and the graphics screen, s reports what the seats are doing,
// f fails, and ESC ends it.
#include <cmath>
#include <numbers>

#include "config_section.h"
#include "ctrl.h"
#include "key.h"
#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/runtime.h"
#include "pc/timing.h"
#include "pc/video.h"
#include "trk.h"
#include "txt.h"

namespace {

constexpr int kFailed = 3;
constexpr UINT32 kTrackedStick = 4;
constexpr UINT32 kConsoleButtons = 0xF;

constexpr qrc::Keyword<INT32> kKeys[] = {
    {"NUMBER", [](pc::File* file, INT32& number) { return FILE_GetInt(file, &number); }}};

void writeText(INT32 number) {
    TXT_SetMode(0);
    TXT_SetAttr(0x1E);
    TXT_ClearBox(20, 10, 40, 5);
    TXT_DrawBorder(20, 10, 40, 5, 2, 0);
    TXT_PrintCentreString(12, "Text screen %d", number);
}

// The way the libraries letter this screen: as a copied picture, of which the card is told nothing more.
void writeGraphics(INT32 number) {
    namespace graphics = pc::graphics;
    pc::bios::setVideoMode(pc::VideoMode::Graphics640x480);
    graphics::text(0, 0, "s", 15);
    graphics::Picture letter = graphics::getImage(0, 0, 7, 15);
    graphics::clear();
    graphics::fillRectangle(100, 100, 539, 199, 4);
    graphics::line(0, 479, 639, 240, 10);
    graphics::text(160, 144, pc::format("Graphics screen %d", number), 14);
    graphics::putImage(320, 144, letter);
}

void reportSensor(const char* name, UINT32 sensor) {
    TRKREC at{};
    TRK_GetTrackerRecord(sensor, &at);
    const auto degrees = [](float radians) { return std::lround(radians * 180 / std::numbers::pi); };
    pc::print(" %s %d %d %d %d %d", name, std::lround(at.x), std::lround(at.y), std::lround(at.z), degrees(at.az),
              degrees(at.el));
}

void reportSeats() {
    CTRL_Open(CTRL_VERSION);
    TRK_Open(TRK_VERSION);
    for (const UINT32 player : {1, 2}) {
        CTRLJOYDATA stick{};
        UINT32 buttons = 0;
        CTRL_GetJoystick(player, kTrackedStick, &stick);
        CTRL_GetButton(player, &buttons);
        pc::print("seat %d: coin %d console %x stick %x", player, CTRL_GetCredit(player), buttons & kConsoleButtons,
                  UINT32{stick.buttons});
        reportSensor("head", player == 1 ? 1 : 4);
        reportSensor("hand", player == 1 ? 2 : 8);
        pc::print("\n");
    }
}

}  // namespace

int programMain(int, char*[]) {
    INT32 number = 0;
    qrc::readSection("PROBE", kKeys, number);
    pc::print("Probe ready in %s\n", pc::environmentVariable("QRCTEMP").value_or("nowhere"));
    for (QrcKey key; key != ESC;) {
        key.waitForKey();
        pc::print("key %d%s at %d\n", key.value(), key.altPressed() ? " alt" : "",
                  pc::processClock() / pc::kClockTicksPerSecond);
        if (key == 't') writeText(number);
        if (key == 'g') writeGraphics(number);
        if (key == 's') reportSeats();
        if (key == 'f') {
            TXT_PrintAt(0, 20, "The probe has failed");
            pc::exit(kFailed);
        }
    }
    pc::print("Probe done\n");
    return 0;
}
