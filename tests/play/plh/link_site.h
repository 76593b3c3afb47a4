// PELICAN HEIST PCs on one cable: a master, a slave and, when a test asks for it, a camera machine, switched on
// together beside a station of the test's own that hears every frame and may send atoms of its own.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "games/PLH/core/link_atoms.h"
#include "games/PLH/defs/settings.h"
#include "plh_fixture.h"
#include "tests/support/station/station.h"

namespace play {

using test::Address;

// The test's station on the PCs' cable.
class Station {
public:
    explicit Station(const std::string& list, int node);

    void step() { station_.step(); }
    void send(const std::vector<plh::LinkAtom>& atoms);

    // The types of the atoms heard, by sender.
    const std::map<Address, std::set<int>>& heard() const { return heard_; }

private:
    test::Station station_;
    std::map<Address, std::set<int>> heard_;
};

enum Pc { Master, Slave, Camera };

// A linked PC has found its partner and stands in attract; and the operator's way out.
inline const Script kInAttract = until("H2-set title screen...", 90) + wait(1);
inline const Script kQuit = key("ESC") + kLeave;
// Each PC's run line: diagnostics mode, and the configuration taken as it stands.
inline std::vector<std::string> arguments() { return {"/vd", "/acc"}; }

class Site : public testing::Test {
protected:
    // The settings of each PC: the master's and the slave's link role, and a camera fitted.
    Site();

    // The runs in PC order, switched on together; each outcome once all have stopped. A run's program is plh.
    using Listener = std::function<void(Station&)>;
    std::vector<test::Outcome> together(std::vector<test::Run> runs, const Listener& listener = {});

    std::string seen(Pc pc, const std::string& name) const { return pcs[pc].read(name + ".txt"); }
    void configure(Pc pc, std::int32_t role, std::int32_t camera);

    std::array<test::ScratchFolder, 3> pcs;
    std::map<Address, std::set<int>> heard;  // by the station in the last run
};

}  // namespace play
