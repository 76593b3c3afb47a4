#include "tests/support/link_station.h"

#include <algorithm>
#include <future>

#include "cabinet/site/site_list.h"

namespace test {

LinkStation::LinkStation(const std::string& list, int node, Hear hear)
    : hear_(std::move(hear)),
      link_(clock_, cabinet::parseSiteList(list), {.node = node},
            [this](const pc::Bytes& frame) { this->hear(frame); }) {}

void LinkStation::step() { clock_.spend(cabinet::kStep); }

void LinkStation::send(const Address& destination, const std::vector<LinkAtom>& atoms) {
    constexpr std::uint8_t kOwnAddress[] = {0, 0, 0xC0, 0x50, 99, 0};
    constexpr std::size_t kShortestFrame = 60;
    pc::ByteWriter data;
    for (const auto& [type, bytes] : atoms) data.u8(type).u16(bytes.size()).append(bytes);
    pc::ByteWriter frame;
    frame.append(destination).append(kOwnAddress).u16(0).u16(data.size()).append(data.bytes());
    if (frame.size() < kShortestFrame) frame.zeros(kShortestFrame - frame.size());
    link_.send(frame.bytes());
}

void LinkStation::hear(pc::ByteSpan frame) {
    constexpr std::size_t kSourceAt = 6, kLengthAt = 14;
    Address source{};
    std::copy_n(frame.begin() + kSourceAt, source.size(), source.begin());
    pc::ByteReader header(frame.subspan(kLengthAt));
    std::vector<Heard> atoms;
    for (pc::ByteReader in(header.take(header.u16())); in.remaining() > 0;) {
        const int type = in.u8();
        atoms.push_back({type, in.take(in.u16())});
    }
    hear_(source, atoms);
}

std::vector<Outcome> runTogether(std::span<const ScratchFolder> folders, std::vector<Run> runs,
                                 const std::string& program, const std::string& list,
                                 const std::function<void()>& step) {
    std::vector<std::future<Outcome>> running;
    for (int pod = 0; pod < std::ssize(runs); ++pod) {
        Run& run = runs[pod];
        run.program = program;
        run.script += "off\n";
        run.environment = {{"POD_SITE", list}, {"POD_NODE", std::to_string(pod + 1)}};
        running.push_back(start(folders[pod], run));
    }
    const auto stopped = [](auto& pod) { return pod.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    while (!std::ranges::all_of(running, stopped)) step();
    std::vector<Outcome> outcomes;
    for (auto& pod : running) outcomes.push_back(pod.get());
    return outcomes;
}

}  // namespace test
