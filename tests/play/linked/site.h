// Switches on the machines of a site together, each a process with a script, and waits until all have stopped.
#pragma once

#include <deque>

#include "tests/play/linked/wiretap.h"
#include "tests/play/vk7/steps/steps.h"
#include "tests/support/media.h"
#include "tests/support/run.h"

namespace linked {

struct Scripts {
    steps::Script master, slave;
    steps::Script spectator;  // without one the site has no spectator
};

class Site {
public:
    // The intruder is called every 4 ms. A machine that fails, or anything on standard error, fails the test.
    explicit Site(const Scripts& scripts, const std::function<void(Wiretap&)>& intruder = {});

    const std::string& output(Node node) const { return machines_[node - Master].outcome.output; }
    std::string hiScores(Node pod) const;
    pc::Image picture(Node node, const std::string& name) const;

    // The sizes of the games that the machine has started, in order.
    std::vector<int> gamesOf(Node node) const;

    Traffic traffic;

private:
    struct Machine {
        test::ScratchFolder folder;
        test::Outcome outcome;
    };

    std::deque<Machine> machines_;
};

}  // namespace linked
