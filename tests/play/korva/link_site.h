// KORVA pods on one cable: a master, a slave and, when the test asks for it, a camera, switched on together with a
// station of the test's own on the cable that hears every frame and may send atoms of its own.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "games/KORVA/core/atom_codec.h"
#include "korva_fixture.h"
#include "tests/support/link_station.h"

namespace korva_play {

using test::Address;

// The station that a test's listener is handed.
class Station {
public:
    explicit Station(const std::string& list, int node);

    void step() { link_.step(); }
    void send(const std::vector<korva::Atom>& atoms);

    // Whether a pod has sent a row of its hi-score table: the master does so once the pair is up.
    bool heardTableRows() const { return heard_rows_; }
    const std::set<Address>& senders() const { return senders_; }  // of every frame heard
    int gameEndFrames() const { return game_end_frames_; }         // frames that carry a game's end

private:
    void hear(const Address& source, std::span<const test::LinkStation::Heard> atoms);

    bool heard_rows_ = false;
    int game_end_frames_ = 0;
    std::set<Address> senders_;
    test::LinkStation link_;
};

enum Pod { Master, Slave, Camera };

class Site : public testing::Test {
protected:
    // The two game pods installed, with the link to the other in their settings.
    Site();

    // The runs in pod order, switched on together; each outcome once all have stopped. A run's program is korva.
    using Listener = std::function<void(Station&)>;
    std::vector<test::Outcome> together(std::vector<test::Run> runs, const Listener& listener = {});

    std::string seen(Pod pod, const std::string& name) const { return pods[pod].read(name + ".txt"); }
    std::string read(Pod pod, const std::string& name) const { return pods[pod].read(name); }

    std::array<test::ScratchFolder, 3> pods;
    std::set<Address> senders;  // heard by the station in the last run
    int gameEndFrames = 0;      // likewise
};

// A line of the script that each pod of a test runs.
inline const std::string kAttract = "until \"Game Mode : ATTRACT_MODE\" 30\n";
inline const std::string kQuit = "key ESC\nwait 1\n";

}  // namespace korva_play

namespace korva_play {

// A rider takes the seat, starts, declines the tutorial and rides on: up to the start, in the waiting countdown.
inline const std::string kTakeTheSeat = "coin 1\nwait 1\ntap 1 start\nuntil \"Game Mode : WAITING_GAME\" 5\n";
inline const std::string kRideOn = kDeclineTheTutorial + "press 1 walk\n";

// The camera: switched on, it shows nothing of its own until a game starts.
inline const std::string kCameraWaits = kStartUp + "until \"Game Mode : PLAY_GAME\" 90\n";

}  // namespace korva_play
