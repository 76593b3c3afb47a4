#include "tests/play/vk7/steps/steps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace steps {
namespace {

constexpr int kMenuItems = BillboardsOff + 1;
constexpr double kSecondsPerCharacter = 5.0 / 3;

Script command(const std::string& verb, int seat, const std::string& rest) {
    return verb + ' ' + std::to_string(seat) + ' ' + rest + '\n';
}

// Short enough for the menu's cursor, which repeats, to move only once.
Script stepCursor() { return "press 1 walk\n" + wait(0.1) + "release 1 walk\n" + wait(0.15); }

Script pose(const std::string& sensor, int seat, double right, double forward, double up, double degreesLeft,
            double degreesUp) {
    std::ostringstream numbers;
    numbers << std::fixed << right << ' ' << forward << ' ' << up << ' ' << degreesLeft << ' ' << degreesUp << " 0";
    return command(sensor, seat, numbers.str());
}

Script fireAtCell(int seat, int cell) {
    constexpr double kColumns[] = {37, 22, 7, -7, -22, -37};
    constexpr double kRows[] = {45, 30, 0, -30, -45};
    constexpr int kPerRow = std::size(kColumns);
    return point(seat, kColumns[cell % kPerRow], kRows[cell / kPerRow]) + wait(0.2) + tap(seat, "fire");
}

}  // namespace

Script wait(double seconds) { return "wait " + std::to_string(seconds) + '\n'; }

Script until(const std::string& text, double seconds) {
    return "until \"" + text + "\" " + std::to_string(seconds) + '\n';
}

Script tap(int seat, const std::string& button) {
    return command("press", seat, button) + wait(0.2) + command("release", seat, button) + wait(0.2);
}

Script shot(int seat, const std::string& name) { return command("shot", seat, name + ".png"); }

Script glimpse(int seat, const std::string& name) { return kDraw + wait(0.1) + shot(seat, name) + kStopDrawing; }

Script record(int seat, const std::string& name) { return command("record", seat, name + ".wav"); }

Script point(int seat, double degreesLeft, double degreesUp) {
    constexpr double kHeadForward = 120, kRight = 70, kReach = 210;
    const double angle = degreesLeft * M_PI / 180;
    return pose("hand", seat, kRight * std::cos(angle) - kReach * std::sin(angle),
                kHeadForward + kRight * std::sin(angle) + kReach * std::cos(angle), 1110, degreesLeft, degreesUp);
}

Script look(int seat, double degreesLeft, double degreesUp) {
    return pose("head", seat, 0, 120, 1400, degreesLeft, degreesUp) + point(seat, degreesLeft, degreesUp);
}

Script together(const Script& first, const Script& second) {
    std::map<long, Script> byMicrosecond;
    for (const Script& script : {first, second}) {
        std::istringstream lines(script);
        long now = 0;
        for (std::string line; std::getline(lines, line);) {
            const bool waits = line.starts_with("wait ");
            if (waits) now += std::lround(std::stod(line.substr(5)) * 1e6);
            byMicrosecond[now] += waits ? "" : line + '\n';
        }
    }
    Script merged;
    long now = 0;
    for (const auto& [time, lines] : byMicrosecond) {
        merged += wait((time - now) / 1e6) + lines;
        now = time;
    }
    return merged;
}

Script awaitMenu() { return until("look.dat", 30) + wait(1); }

Script chooseInMenu(std::initializer_list<MenuItem> items) {
    Script script;
    int cursor = Start;
    const auto moveTo = [&](MenuItem item) {
        for (; cursor != item; cursor = (cursor + 1) % kMenuItems) script += stepCursor();
    };
    for (const MenuItem item : items) {
        moveTo(item);
        script += tap(1, "fire");
    }
    moveTo(Start);
    return script + tap(1, "fire");
}

Script startUp(std::initializer_list<MenuItem> items) {
    return awaitMenu() + chooseInMenu(items) + until("Free Pix memory", 5);
}

Script payAndStart(int seat) { return "coin " + std::to_string(seat) + '\n' + wait(1) + tap(seat, "start"); }

Script payAndLink() { return "coin 1\ncoin 2\n" + wait(1) + tap(1, "link"); }

Script standReady(int seat) { return look(seat, 0) + wait(0.5) + tap(seat, "fire") + wait(0.2); }

Script chooseCharacter(int seat, Character character) {
    return wait(0.1 + int{character} * kSecondsPerCharacter) + tap(seat, "fire");
}

Script watchFlourish() { return wait(4.7); }

Script chooseBeginner(int seat) { return wait(4) + tap(seat, "fire") + wait(5); }

Script chooseAdvanced(int seat) { return wait(2) + tap(seat, "fire") + wait(1.5) + tap(seat, "fire"); }

// Each wait is for the guide to finish speaking. The game starts about 8 s after the egg is home.
Script followLesson(int seat) {
    constexpr Place kGuideAhead{-12000, -8000}, kGuideLeft{-7500, -12000}, kGuideBehind{-8000, 0};
    constexpr Place kBesideNest{-8000, -4300}, kBesideHub{-2600, -1600};
    Walker pupil(seat, {-8000, -8000}, kGuideAhead);
    Script script = wait(8) + pupil.face(kGuideLeft);
    script += wait(4.5) + pupil.face(kGuideBehind);
    script += wait(20) + pupil.shootAt(kGuideBehind);
    script += wait(16) + pupil.walkTo(kBesideNest);
    return script + wait(7) + pupil.walkTo(kBesideHub);
}

Script awaitGame(int players, double seconds) {
    return until("Starting " + std::to_string(players) + "-player game", seconds);
}

Script skipIntro(int seat) { return look(seat, 0) + wait(1.5) + tap(seat, "fire") + wait(0.8); }

Script startAdvancedGame(int seat) {
    return payAndStart(seat) + standReady(seat) + chooseCharacter(seat, Vega) + watchFlourish() + chooseAdvanced(seat) +
           awaitGame(1, 10) + skipIntro(seat);
}

Script startAdvancedGameForTwo() {
    return payAndLink() + together(standReady(1), standReady(2)) +
           together(chooseCharacter(1, Vega), chooseCharacter(2, Sting)) + watchFlourish() + chooseAdvanced(1) +
           awaitGame(2, 10) + together(skipIntro(1), skipIntro(2));
}

Script enterInitials(int seat, const std::string& initials) {
    constexpr int kEndCell = 29;
    Script script = look(seat, 0);
    for (const char letter : initials) script += fireAtCell(seat, letter - 'A');
    return script + fireAtCell(seat, kEndCell) + look(seat, 0) + wait(1.5);
}

Script quit() { return "key ESC\n" + until("Games played", 5); }

}  // namespace steps
