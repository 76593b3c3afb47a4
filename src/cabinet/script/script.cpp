#include "cabinet/script/script.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pc/format.h"
#include "pc/machine/code_page.h"

namespace cabinet {
namespace {

using namespace std::chrono_literals;

constexpr pc::Duration kLastSeconds = 10s;  // that a program gets once the script is over
constexpr int kScriptFailed = 1;

void complain(const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

Script Script::read(const std::string& hostPath) {
    std::ifstream file(hostPath);
    if (!file || std::filesystem::is_directory(hostPath)) throw ScriptError(hostPath + ": cannot read the script");
    Script script{hostPath, {}};
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        try {
            for (Step& step : parseCommand(line)) script.steps.emplace_back(std::move(step)).line = number;
        } catch (const ScriptError& error) {
            throw ScriptError(pc::format("%s:%d: %s", hostPath, number, error.what()));
        }
    }
    return script;
}

ScriptAttendant::ScriptAttendant(Cabinet& pod, Script script, PowerSwitch switchOff)
    : stage_{pod}, script_(std::move(script)), switchOff_(switchOff), alarm_(pod.machine.clock, [this] { proceed(); }) {
    for (const Step& step : script_.steps)
        if (!step.until.empty()) lookout_.expect(step.until);
    pod.machine.vga.onText = [this](std::string_view text) { hear(text); };
    alarm_.setIn(0s);
}

ScriptAttendant::~ScriptAttendant() { stage_.pod.machine.vga.onText = nullptr; }

void ScriptAttendant::hear(std::string_view text) {
    const bool awaited = awaitsText();
    lookout_.hear(text);
    if (awaited && !awaitsText()) alarm_.setIn(0s);
}

void ScriptAttendant::proceed() {
    if (awaitsText()) {
        const Step& step = script_.steps[next_ - 1];
        const auto when =
            programStatus_ ? "before the program ended" : pc::format("within %g s", pc::toSeconds(step.wait));
        fail(step, pc::format("\"%s\" did not appear %s. The last lines were:\n", step.until, when) +
                       pc::toUtf8(lookout_.lastLines()));
    }
    while (next_ < script_.steps.size() && !stage_.switchOff) {
        begin(script_.steps[next_++]);
        if (alarm_.isSet()) return;
    }
    if (stage_.switchOff || programStatus_ || std::exchange(inLastSeconds_, true)) end();
    alarm_.setIn(kLastSeconds);
}

void ScriptAttendant::begin(const Step& step) {
    try {
        if (step.action) step.action(stage_);
    } catch (const ScriptError& error) {
        fail(step, error.what());
    }
    if (!step.until.empty()) ++phrasesAwaited_;
    if (step.until.empty() ? step.wait > 0s : awaitsText()) alarm_.setIn(programStatus_ ? 0s : step.wait);
}

void ScriptAttendant::end() {
    for (Recording& recording : stage_.recordings)
        if (!recording.finish()) {
            complain(script_.path + ": cannot write " + recording.path());
            switchOff_(kScriptFailed);
        }
    switchOff_(programStatus_.value_or(0));
}

void ScriptAttendant::fail(const Step& step, const std::string& reason) {
    complain(pc::format("%s:%d: ", script_.path, step.line) + reason);
    switchOff_(programStatus_.value_or(0) != 0 ? *programStatus_ : kScriptFailed);
}

// Nothing more can happen in the pod, so the script's waits are cut to nothing.
int ScriptAttendant::finish(int programStatus) {
    programStatus_ = programStatus;
    alarm_.setIn(0s);
    stage_.pod.machine.clock.spend(0s);
    return programStatus;
}

}  // namespace cabinet
