#include "link_site.h"

#include "tests/support/site_list.h"

namespace play {

Station::Station(const std::string& list, int node)
    : link_(list, node, [this](const Address& source, std::span<const test::LinkStation::Heard> atoms) {
          for (const auto& atom : atoms) heard_[source].insert(atom.type);
      }) {}

void Station::send(const std::vector<plh::LinkAtom>& atoms) {
    constexpr Address kBroadcast = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::vector<test::LinkAtom> sent;
    for (const plh::LinkAtom& atom : atoms) sent.push_back({plh::TypeOf(atom), plh::EncodeLinkAtom(atom)});
    link_.send(kBroadcast, sent);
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
    std::vector<test::Outcome> outcomes = test::runTogether(pcs, std::move(runs), "plh", list, [&] {
        if (listener) listener(station);
        station.step();
    });
    heard = station.heard();
    return outcomes;
}

}  // namespace play
