// Works the pod from a script, as fast as the host allows. docs/scripts.md describes the language.
#pragma once

#include "cabinet/cabinet.h"
#include "cabinet/script/commands.h"
#include "cabinet/script/lookout.h"

namespace cabinet {

struct Script {
    // Checks the whole file. Throws ScriptError, with "FILE:LINE: reason".
    static Script read(const std::string& hostPath);

    std::string path;
    std::vector<Step> steps;
};

class ScriptAttendant final : public Attendant {
public:
    ScriptAttendant(Cabinet& pod, Script script, PowerSwitch switchOff);
    ~ScriptAttendant() override;

    // The rest of the script still runs, so that it can look at what the program left on the screen.
    int finish(int programStatus) override;

private:
    void hear(std::string_view text);
    void proceed();
    void begin(const Step& step);
    bool awaitsText() const { return lookout_.phrasesSeen() < phrasesAwaited_; }
    void end();
    void fail(const Step& step, const std::string& reason);

    Stage stage_;
    Script script_;
    PowerSwitch switchOff_;
    Lookout lookout_;
    pc::Alarm alarm_;
    std::size_t next_ = 0;
    std::size_t phrasesAwaited_ = 0;
    bool inLastSeconds_ = false;
    std::optional<int> programStatus_;
};

}  // namespace cabinet
