#include "link_site.h"

#include <algorithm>
#include <future>

#include "tests/support/site_list.h"

namespace korva_play {
namespace {

constexpr char kSettings[] = "home/c/KORVA/runfiles/lastsets.dbs";

}  // namespace

Station::Station(const std::string& list, int node)
    : link_(clock_, cabinet::parseSiteList(list), {.node = node}, [this](const pc::Bytes& frame) { hear(frame); }) {}

void Station::step() { clock_.spend(cabinet::kStep); }

void Station::send(const std::vector<korva::Atom>& atoms) {
    constexpr std::uint8_t kGroup[] = {1, 'K', 'O', 'R', 'V', 'A'};
    constexpr std::uint8_t kOwnAddress[] = {0, 0, 0xC0, 0x50, 99, 0};
    constexpr std::size_t kShortestFrame = 60;
    pc::ByteWriter data;
    for (const korva::Atom& atom : atoms) {
        const pc::Bytes bytes = korva::encodeAtom(atom);
        data.u8(korva::idOf(atom)).u16(bytes.size()).append(bytes);
    }
    pc::ByteWriter frame;
    frame.append(kGroup).append(kOwnAddress).u16(0).u16(data.size()).append(data.bytes());
    if (frame.size() < kShortestFrame) frame.zeros(kShortestFrame - frame.size());
    link_.send(frame.bytes());
}

void Station::hear(pc::ByteSpan frame) {
    constexpr std::size_t kSourceAt = 6, kLengthAt = 14;
    Address source{};
    std::copy_n(frame.begin() + kSourceAt, source.size(), source.begin());
    senders_.insert(source);
    pc::ByteReader header(frame.subspan(kLengthAt));
    bool gameEnd = false;
    for (pc::ByteReader in(header.take(header.u16())); in.remaining() > 0;) {
        const int id = in.u8();
        const pc::ByteSpan data = in.take(in.u16());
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
    std::vector<std::future<test::Outcome>> running;
    for (int pod = 0; pod < count; ++pod) {
        test::Run& run = runs[pod];
        run.program = "korva";
        run.script += "off\n";
        run.environment = {{"POD_SITE", list}, {"POD_NODE", std::to_string(pod + 1)}};
        running.push_back(test::start(pods[pod], run));
    }
    const auto stopped = [](auto& pod) { return pod.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    while (!std::ranges::all_of(running, stopped)) {
        if (listener) listener(station);
        station.step();
    }
    senders = station.senders();
    gameEndFrames = station.gameEndFrames();
    std::vector<test::Outcome> outcomes;
    for (auto& pod : running) outcomes.push_back(pod.get());
    return outcomes;
}

}  // namespace korva_play
