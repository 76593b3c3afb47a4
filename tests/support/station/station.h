// The pods of a site switched on together, and a station of the test's own on their cable that hears every frame
// and may send atoms of its own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "cabinet/site/stepped_link.h"
#include "tests/support/run.h"
#include "tests/support/scratch_folder.h"

namespace test {

using Address = std::array<std::uint8_t, 6>;

// An atom of a frame heard.
struct HeardAtom {
    int id;
    pc::ByteSpan data;
};

// A host on the cable that no pod has heard of.
class Station {
public:
    // Each frame heard, with its atoms.
    using Hearing = std::function<void(const Address& sender, const std::vector<HeardAtom>& atoms)>;
    Station(const std::string& list, int node, Hearing hearing);

    void step();
    // A frame to `destination` of atoms, each as its id, its length in 16 bits and its data.
    void send(const Address& destination, pc::ByteSpan atoms);

private:
    void hear(pc::ByteSpan frame);

    pc::Clock clock_;
    cabinet::SteppedLink link_;
    Hearing hearing_;
};

// Run i of `program` in folders[i] as node i + 1 of the site `list`, each switched off after its script, all started
// together; `step` is called until every run has stopped. The outcomes in the runs' order.
std::vector<Outcome> together(std::span<const ScratchFolder> folders, std::vector<Run> runs, const std::string& program,
                              const std::string& list, const std::function<void()>& step);

}  // namespace test
