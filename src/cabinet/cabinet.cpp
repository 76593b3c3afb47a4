#include "cabinet/cabinet.h"

#include <sstream>
#include <string>

#include "pc/file.h"
#include "registers/video_card.h"

namespace cabinet {
namespace {

constexpr int kSensorsEach = 2;
constexpr int kSticksEach = 2;
// That of the pod's own video mode, wide PAL at the middle resolution.
constexpr auto kNoSignalSize = reg::video_mode::pictureSize(reg::video_mode::Wide | reg::video_mode::MidRes);

AudioPath::Seat audioOf(Seat& seat) { return {seat.soundCard, seat.cdDrive, seat.formatCard}; }

// The word after CONSOLE_TYPE in c:\config.qrc; lines from a ';' are comments.
std::string configuredConsole() {
    const auto text = pc::readTextFile("c:\\config.qrc");
    if (!text) return "";
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find(';')));
        std::string key, value;
        if (words >> key >> value && key == "CONSOLE_TYPE") return value;
    }
    return "";
}

}  // namespace

Cabinet::Cabinet(pc::Machine& pc, Profile programProfile, const Site& site)
    : machine(pc),
      profile(std::move(programProfile)),
      seats{Seat(pc, 0), Seat(pc, 1)},
      mscdex(pc, {&seats[0].cdDrive, &seats[1].cdDrive}),
      graphics(pc, profile.fieldsPerFrame),
      ethernet(pc, site.node),
      cable(pc.clock, ethernet, site),
      audio(pc.clock, audioOf(seats[0]), audioOf(seats[1])) {
    // A pod configured as a sit-down console stands in one: its transmitter hangs as such a console's does.
    if (configuredConsole() == "SV")
        for (Seat& seat : seats) seat.insideTrak.setMounting(boards::InsideTrak::kSitDownMounting);
    for (int seat = 0; seat < kSeats; ++seat) {
        move(seat, Sensor::Head, kHeadAtEase);
        move(seat, Sensor::Hand, kHandAtEase);
    }
}

// The first SpacePad has a receiver for all four sensors, so that a pod can do with one.
void Cabinet::move(int seat, Sensor sensor, const boards::Pose& pose) {
    const int number = static_cast<int>(sensor);
    seats[seat].insideTrak.setPose(number, pose);
    seats[seat].spacePad.setPose(number, pose);
    seats[0].spacePad.setPose(seat * kSensorsEach + number, pose);
}

const pc::Image& Cabinet::headsetPicture(int seat) {
    static const pc::Image noSignal(kNoSignalSize.width, kNoSignalSize.height);
    const pc::Image& picture = graphics.picture(seat);
    return picture.pixels.empty() ? noSignal : picture;
}

void Cabinet::setStick(int seat, float right, float forward) {
    for (int stick = 0; stick < kSticksEach; ++stick) seats[seat].formatCard.setStick(stick, right, forward);
}

}  // namespace cabinet
