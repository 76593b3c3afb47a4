// Plays VK7 by script, and reads what it leaves behind.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "tests/play/vk7/steps/steps.h"
#include "tests/support/listener.h"
#include "tests/support/run.h"

namespace steps {

struct Vk7 : testing::Test {
    static constexpr const char* kHiScoreFile = "home/c/VK7/runfiles/hiscores.vk7";
    static constexpr const char* kDefaultsFile = "home/c/VK7/runfiles/defaults.vk7";

    // Expects every `until` to be met, and no complaint from the game.
    void restart(const Script& script, std::vector<std::string> arguments = {}) {
        const test::Outcome outcome = test::run(folder, {"vk7", std::move(arguments), script + "off\n"});
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        printed = outcome.output;
        for (const char* complaint :
             {"rror", "ERROR", "Unable", "Unknown", "Frame Too", "not doing", "not available"}) {
            const std::size_t at = printed.find(complaint);
            EXPECT_EQ(at, printed.npos) << printed.substr(at, 80);
        }
    }

    void playOnNewPod(const Script& script, std::vector<std::string> arguments = {}) {
        std::filesystem::remove_all(folder.path("home"));
        restart(script, std::move(arguments));
    }

    // 0 if the initials are not in the saved table.
    int hiScoreOf(const std::string& initials) const {
        std::istringstream table(folder.read(kHiScoreFile));
        for (int a, b, c, score; table >> a >> b >> c >> score;) {
            if (std::string{char('A' + a), char('A' + b), char('A' + c)} == initials) return score;
        }
        return 0;
    }

    pc::Image picture(const std::string& name) const { return test::readScreenshot(folder.path(name + ".png")); }
    double change(const std::string& a, const std::string& b) const {
        return test::shareDiffering(picture(a), picture(b));
    }

    void expectHeard(const std::string& name, std::initializer_list<const char*> samples,
                     std::initializer_list<const char*> absent = {}) const {
        const test::Listener listener(test::Recording(folder.path(name + ".wav")), "VK7");
        for (const char* sample : samples) EXPECT_TRUE(listener.heard(sample)) << sample << " in " << name;
        for (const char* sample : absent) EXPECT_FALSE(listener.heard(sample)) << sample << " in " << name;
    }

    test::ScratchFolder folder;
    std::string printed;
};

}  // namespace steps
