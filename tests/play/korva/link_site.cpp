#include "link_site.h"

#include "tests/support/site_list.h"

namespace korva_play {
namespace {

constexpr char kSettings[] = "home/c/KORVA/runfiles/lastsets.dbs";

}  // namespace

Station::Station(const std::string& list, int node)
    : link_(list, node, [this](const Address& source, auto atoms) { hear(source, atoms); }) {}

void Station::send(const std::vector<korva::Atom>& atoms) {
    constexpr Address kGroup = {1, 'K', 'O', 'R', 'V', 'A'};
    std::vector<test::LinkAtom> sent;
    for (const korva::Atom& atom : atoms) sent.push_back({korva::idOf(atom), korva::encodeAtom(atom)});
    link_.send(kGroup, sent);
}

void Station::hear(const Address& source, std::span<const test::LinkStation::Heard> atoms) {
    senders_.insert(source);
    bool gameEnd = false;
    for (const auto& [id, data] : atoms) {
        heard_rows_ = heard_rows_ || id == korva::idOf(korva::HiscoreAtom{});
        gameEnd =
            gameEnd || (id == korva::idOf(korva::CommandAtom{}) && !data.empty() && data[0] == korva::kCommandGameEnd);
    }
    game_end_frames_ += gameEnd;
}

// The camera's home is filled on its first run: it reads no settings.
Site::Site() {
    for (const Pod pod : {Master, Slave}) {
        test::run(pods[pod], {"korva", {}, "off\n"});
        pods[pod].write(kSettings, "0\r\n1\r\n0\r\n");
    }
}

std::vector<test::Outcome> Site::together(std::vector<test::Run> runs, const Listener& listener) {
    const int count = int(runs.size());
    const std::string list = test::freeSiteList(count + 1);
    Station station(list, count + 1);
    std::vector<test::Outcome> outcomes = test::runTogether(pods, std::move(runs), "korva", list, [&] {
        if (listener) listener(station);
        station.step();
    });
    senders = station.senders();
    gameEndFrames = station.gameEndFrames();
    return outcomes;
}

}  // namespace korva_play
