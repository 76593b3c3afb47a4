// Pods of one game on one cable, switched on together beside a station of the test's own that hears every frame
// and may send atoms of its own. An atom travels as its type, its length and its bytes, several to a frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "cabinet/site/stepped_link.h"
#include "pc/bytes.h"
#include "tests/support/run.h"

namespace test {

using Address = std::array<std::uint8_t, 6>;

struct LinkAtom {
    int type;
    pc::Bytes bytes;
};

// A host on the cable that no pod has paired with.
class LinkStation {
public:
    struct Heard {
        int type;
        pc::ByteSpan bytes;
    };
    using Hear = std::function<void(const Address& source, std::span<const Heard> atoms)>;  // a frame's

    LinkStation(const std::string& list, int node, Hear hear);

    void step();
    void send(const Address& destination, const std::vector<LinkAtom>& atoms);

private:
    void hear(pc::ByteSpan frame);

    Hear hear_;
    pc::Clock clock_;
    cabinet::SteppedLink link_;
};

// Switches the runs of `program` on together, the first in the first folder as node 1 and so on, with the site
// list's last node left to a station; calls `step` until every run has stopped, and gives their outcomes.
std::vector<Outcome> runTogether(std::span<const ScratchFolder> folders, std::vector<Run> runs,
                                 const std::string& program, const std::string& list,
                                 const std::function<void()>& step);

}  // namespace test
