#include "link_site.h"

#include <algorithm>
#include <future>

#include "tests/support/site_list.h"

namespace play {

Station::Station(const std::string& list, int node)
    : link_(clock_, cabinet::parseSiteList(list), {.node = node}, [this](const pc::Bytes& frame) { hear(frame); }) {}

void Station::step() { clock_.spend(cabinet::kStep); }

void Station::send(const std::vector<plh::LinkAtom>& atoms) {
    constexpr std::uint8_t kBroadcast[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    constexpr std::uint8_t kOwnAddress[] = {0, 0, 0xC0, 0x50, 99, 0};
    constexpr std::size_t kShortestFrame = 60;
    pc::ByteWriter data;
    for (const plh::LinkAtom& atom : atoms) {
        const pc::Bytes bytes = plh::EncodeLinkAtom(atom);
        data.u8(plh::TypeOf(atom)).u16(bytes.size()).append(bytes);
    }
    pc::ByteWriter frame;
    frame.append(kBroadcast).append(kOwnAddress).u16(0).u16(data.size()).append(data.bytes());
    if (frame.size() < kShortestFrame) frame.zeros(kShortestFrame - frame.size());
    link_.send(frame.bytes());
}

void Station::hear(pc::ByteSpan frame) {
    constexpr std::size_t kSourceAt = 6, kLengthAt = 14;
    Address source{};
    std::copy_n(frame.begin() + kSourceAt, source.size(), source.begin());
    pc::ByteReader header(frame.subspan(kLengthAt));
    for (pc::ByteReader in(header.take(header.u16())); in.remaining() > 0;) {
        heard_[source].insert(in.u8());
        in.take(in.u16());
    }
}

Site::Site() {
    configure(Master, plh::LinkMaster, 1);
    configure(Slave, plh::LinkSlave, 1);
}

void Site::configure(Pc pc, std::int32_t role, std::int32_t camera) {
    pc::ByteWriter config;
    for (const std::int32_t value :
         std::initializer_list<std::int32_t>{plh::StartContinue, 2, plh::HiscoresKeep, role, camera})
        config.u32(value);
    const pc::ByteSpan bytes = config.bytes();
    pcs[pc].write(Plh::kConfigFile, std::string(bytes.begin(), bytes.end()));
}

std::vector<test::Outcome> Site::together(std::vector<test::Run> runs, const Listener& listener) {
    const int count = int(runs.size());
    const std::string list = test::freeSiteList(count + 1);
    Station station(list, count + 1);
    std::vector<std::future<test::Outcome>> running;
    for (int pc = 0; pc < count; ++pc) {
        test::Run& run = runs[pc];
        run.program = "plh";
        run.script += "off\n";
        run.environment = {{"POD_SITE", list}, {"POD_NODE", std::to_string(pc + 1)}};
        running.push_back(test::start(pcs[pc], run));
    }
    const auto stopped = [](auto& pc) { return pc.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    while (!std::ranges::all_of(running, stopped)) {
        if (listener) listener(station);
        station.step();
    }
    heard = station.heard();
    std::vector<test::Outcome> outcomes;
    for (auto& pc : running) outcomes.push_back(pc.get());
    return outcomes;
}

}  // namespace play
