#include "link_site.h"

#include <utility>

#include "tests/support/site_list.h"

namespace play {

Station::Station(const std::string& list, int node)
    : station_(list, node, [this](const Address& sender, const std::vector<test::HeardAtom>& atoms) {
          for (const test::HeardAtom& atom : atoms) heard_[sender].insert(atom.id);
      }) {}

void Station::send(const std::vector<plh::LinkAtom>& atoms) {
    constexpr Address kBroadcast = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    pc::ByteWriter data;
    for (const plh::LinkAtom& atom : atoms) {
        const pc::Bytes bytes = plh::EncodeLinkAtom(atom);
        data.u8(plh::TypeOf(atom)).u16(bytes.size()).append(bytes);
    }
    station_.send(kBroadcast, data.bytes());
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
    std::vector<test::Outcome> outcomes = test::together(pcs, std::move(runs), "plh", list, [&] {
        if (listener) listener(station);
        station.step();
    });
    heard = station.heard();
    return outcomes;
}

}  // namespace play
