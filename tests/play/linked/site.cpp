#include "tests/play/linked/site.h"

#include <gtest/gtest.h>

#include "tests/support/site_list.h"

namespace linked {

Site::Site(const Scripts& scripts, const std::function<void(Wiretap&)>& intruder) {
    std::vector<test::Run> runs{{.program = "vk7", .script = scripts.master},
                                {.program = "vk7", .script = scripts.slave}};
    if (!scripts.spectator.empty()) runs.push_back({.program = "vk7watch", .script = scripts.spectator});

    const int tapsNode = static_cast<int>(runs.size()) + 1;
    const std::string list = test::freeSiteList(tapsNode);
    Wiretap tap(list, tapsNode);

    std::vector<std::future<test::Outcome>> running;
    for (test::Run& run : runs) {
        run.environment = {{"POD_SITE", list}, {"POD_NODE", std::to_string(running.size() + 1)}};
        running.push_back(test::start(machines_.emplace_back().folder, run));
    }

    const auto hasStopped = [](const auto& process) {
        return process.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    while (!std::ranges::all_of(running, hasStopped)) {
        if (intruder) intruder(tap);
        tap.step();
    }
    traffic = std::move(tap.traffic);

    for (std::size_t index = 0; index < running.size(); ++index) {
        const test::Outcome& outcome = machines_[index].outcome = running[index].get();
        EXPECT_EQ(outcome.status, 0) << "node " << index + 1;
        EXPECT_EQ(outcome.errors, "") << "node " << index + 1;
    }
}

std::string Site::hiScores(Node pod) const {
    return machines_[pod - Master].folder.read("home/c/VK7/runfiles/hiscores.vk7");
}

pc::Image Site::picture(Node node, const std::string& name) const {
    return test::readScreenshot(machines_[node - Master].folder.path(name + ".png"));
}

std::vector<int> Site::gamesOf(Node node) const {
    constexpr std::string_view kStart = "\nStarting ";
    const std::string& text = output(node);
    std::vector<int> games;
    for (auto at = text.find(kStart); at != text.npos; at = text.find(kStart, at + 1)) {
        games.push_back(text[at + kStart.size()] - '0');
    }
    return games;
}

}  // namespace linked
