#include "cabinet/script/commands.h"

#include <fstream>
#include <numbers>

#include "cabinet/script/faults.h"
#include "cabinet/script/png.h"
#include "pc/machine/code_page.h"

namespace cabinet {
namespace {

using namespace std::chrono_literals;
using Steps = std::vector<Step>;
using Button = Seat::Button;

constexpr pc::Duration kTapPhase = 200ms;
constexpr double kFarthest = 10'000;     // millimetres
constexpr double kWidestAngle = 36'000;  // degrees

struct NamedButton {
    std::string_view name;
    Button button;
};

constexpr NamedButton kButtons[] = {
    {"start", Button::Start},
    {"link", Button::Link},
    {"fire", Button::Trigger},
    {"walk", Button::Top},
    {"console3", Button::Console3},
    {"console4", Button::Console4},
    {"stick-trigger", Button::Stick1Trigger},
    {"stick-top", Button::Stick1Top},
    {"stick3", Button::Stick1Third},
    {"stick4", Button::Stick1Fourth},
    {"flexor", Button::FlexorCentre},
};

Steps act(std::function<void(Stage&)> action) { return {{std::move(action)}}; }

Steps onFormatCard(int seat, std::function<void(boards::FormatCard&)> action) {
    return act([=](Stage& stage) { action(stage.pod.seats[seat].formatCard); });
}

Steps wait(Words& words) { return {{.wait = words.seconds()}}; }

Steps until(Words& words) {
    std::string text = words.quoted("TEXT");
    if (text.empty()) throw ScriptError("TEXT is empty");
    return {{.wait = words.seconds(), .until = std::move(text)}};
}

Steps pressKeys(const std::vector<std::string>& names) {
    std::vector<pc::KeyPress> keys;
    for (const auto& name : names) {
        const auto key = pc::keyNamed(name);
        if (!key) throw ScriptError("unknown key '" + name + "'");
        keys.push_back(*key);
    }
    return act([=](Stage& stage) {
        for (const auto& key : keys) stage.pod.machine.keyboard.press(key);
    });
}

Steps key(Words& words) { return pressKeys({words.word("NAME")}); }

Steps type(Words& words) {
    std::vector<std::string> names;
    for (const char c : words.quoted("TEXT")) names.emplace_back(1, c);
    return pressKeys(names);
}

Steps coin(Words& words) { return onFormatCard(words.seat(), &boards::FormatCard::insertCoin); }

struct SeatButton {
    int seat;
    Button button;
};

SeatButton seatButton(Words& words) {
    const int seat = words.seat();
    return {seat, words.oneOf("BUTTON", kButtons).button};
}

std::function<void(Stage&)> setButton(SeatButton which, bool down) {
    return [=](Stage& stage) { stage.pod.seats[which.seat].formatCard.setButton(which.button, down); };
}

Steps press(Words& words) { return act(setButton(seatButton(words), true)); }
Steps release(Words& words) { return act(setButton(seatButton(words), false)); }

Steps tap(Words& words) {
    const SeatButton which = seatButton(words);
    return {{setButton(which, true), kTapPhase}, {setButton(which, false), kTapPhase}};
}

Steps stick(Words& words) {
    const int seat = words.seat();
    const float x = words.number("X", -1, 1);
    const float y = words.number("Y", -1, 1);
    return act([=](Stage& stage) { stage.pod.setStick(seat, x, y); });
}

template <Sensor Moved>
Steps move(Words& words) {
    const auto distance = [&](const char* what) { return words.number(what, -kFarthest, kFarthest); };
    const auto angle = [&](const char* what) {
        return words.number(what, -kWidestAngle, kWidestAngle) * std::numbers::pi / 180;
    };
    const int seat = words.seat();
    const boards::Pose pose{distance("X"), distance("Y"), distance("Z"), angle("AZ"), angle("EL"), angle("ROLL")};
    return act([=](Stage& stage) { stage.pod.move(seat, Moved, pose); });
}

Steps finger(Words& words) {
    const int seat = words.seat();
    const int number = words.integer("FINGER", 1, reg::format_card::kFingers) - 1;
    const std::uint8_t bend = words.integer("BEND", 0, UINT8_MAX);
    return onFormatCard(seat, [=](auto& card) { card.setFinger(number, bend); });
}

Steps microphone(Words& words) {
    const int seat = words.seat();
    const std::uint8_t level = words.integer("LEVEL", 0, UINT8_MAX);
    return onFormatCard(seat, [=](auto& card) { card.setMicrophone(level); });
}

Steps disc(Words& words) {
    const int seat = words.seat();
    return act([seat, name = words.fileName()](Stage& stage) {
        if (const auto reason = stage.pod.seats[seat].loadDisc(name)) throw ScriptError(*reason);
    });
}

Steps shot(Words& words) {
    const auto seat = words.take("vga") ? std::nullopt : std::optional(words.seat());
    return act([seat, file = words.fileName()](Stage& stage) {
        const pc::Machine& pc = stage.pod.machine;
        if (!writePng(file, seat ? stage.pod.headsetPicture(*seat) : pc.vga.picture(pc.clock.now())))
            throw ScriptError("cannot write " + file);
    });
}

Steps screen(Words& words) {
    return act([file = words.fileName()](Stage& stage) {
        if (!(std::ofstream(file) << pc::toUtf8(stage.pod.machine.vga.text()) << std::flush))
            throw ScriptError("cannot write " + file);
    });
}

Steps record(Words& words) {
    const AudioOutput output = words.take("speaker") ? AudioOutput::Speaker : earsOf(words.seat());
    return act([output, file = words.fileName()](Stage& stage) {
        if (!stage.recordings.emplace_back(stage.pod.audio, output, file).isWritable())
            throw ScriptError("cannot write " + file);
    });
}

template <bool Broken>
Steps setFault(Words& words) {
    return act([fault = parseFault(words, Broken)](Stage& stage) { fault(stage.pod); });
}

Steps off(Words&) {
    return act([](Stage& stage) { stage.switchOff = true; });
}

struct Command {
    std::string_view name;
    Steps (*parse)(Words&);
};

constexpr Command kCommands[] = {
    {"wait", wait},
    {"until", until},
    {"key", key},
    {"type", type},
    {"coin", coin},
    {"press", press},
    {"release", release},
    {"tap", tap},
    {"stick", stick},
    {"head", move<Sensor::Head>},
    {"hand", move<Sensor::Hand>},
    {"finger", finger},
    {"microphone", microphone},
    {"disc", disc},
    {"shot", shot},
    {"screen", screen},
    {"record", record},
    {"fault", setFault<true>},
    {"mend", setFault<false>},
    {"off", off},
};

}  // namespace

Steps parseCommand(std::string_view line) {
    Words words(line);
    if (words.atEnd() || pc::Scanner(line).literal("#")) return {};
    Steps steps = words.oneOf("command", kCommands).parse(words);
    words.end();
    return steps;
}

}  // namespace cabinet
