#include "tests/support/station/station.h"

#include <algorithm>
#include <future>
#include <utility>

#include "pc/bytes.h"

namespace test {

Station::Station(const std::string& list, int node, Hearing hearing)
    : link_(clock_, cabinet::parseSiteList(list), {.node = node}, [this](const pc::Bytes& frame) { hear(frame); }),
      hearing_(std::move(hearing)) {}

void Station::step() { clock_.spend(cabinet::kStep); }

void Station::send(const Address& destination, pc::ByteSpan atoms) {
    constexpr std::uint8_t kOwnAddress[] = {0, 0, 0xC0, 0x50, 99, 0};
    constexpr std::size_t kShortestFrame = 60;
    pc::ByteWriter frame;
    frame.append(destination).append(kOwnAddress).u16(0).u16(atoms.size()).append(atoms);
    if (frame.size() < kShortestFrame) frame.zeros(kShortestFrame - frame.size());
    link_.send(frame.bytes());
}

void Station::hear(pc::ByteSpan frame) {
    constexpr std::size_t kSourceAt = 6, kLengthAt = 14;
    Address source{};
    std::copy_n(frame.begin() + kSourceAt, source.size(), source.begin());
    pc::ByteReader header(frame.subspan(kLengthAt));
    std::vector<HeardAtom> atoms;
    for (pc::ByteReader in(header.take(header.u16())); in.remaining() > 0;) {
        const int id = in.u8();
        atoms.push_back({id, in.take(in.u16())});
    }
    hearing_(source, atoms);
}

std::vector<Outcome> together(std::span<const ScratchFolder> folders, std::vector<Run> runs, const std::string& program,
                              const std::string& list, const std::function<void()>& step) {
    std::vector<std::future<Outcome>> running;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& run = runs[i];
        run.program = program;
        run.script += "off\n";
        run.environment = {{"POD_SITE", list}, {"POD_NODE", std::to_string(i + 1)}};
        running.push_back(start(folders[i], run));
    }
    const auto stopped = [](auto& pod) { return pod.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    while (!std::ranges::all_of(running, stopped)) step();
    std::vector<Outcome> outcomes;
    for (auto& pod : running) outcomes.push_back(pod.get());
    return outcomes;
}

}  // namespace test
