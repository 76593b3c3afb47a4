// The cable between the pods of a site. Each pod is a process, and frames travel as UDP datagrams:
// a pod binds only its own listed address, and listens only to the others listed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "boards/ethernet/ethernet_card.h"
#include "cabinet/site/site_list.h"

namespace cabinet {

class Link;

enum class Pace {
    FreeRunning,  // pods start and stop in any order, and a frame arrives when the host brings it
    InStep,       // pods wait for each other's clocks and lose no frame, so that a run repeats exactly
};

struct Site {
    std::string list;  // the text of --site; without one the cable leads nowhere, and no socket is opened
    int node = 1;      // this pod's place in the list, from 1
    Pace pace = Pace::FreeRunning;

    // In step: how long of the host's time a silent pod is waited for, and who is told when it is given up.
    std::chrono::milliseconds patience{6000};
    std::function<void(const std::string&)> report;  // standard error, if not set
};

class Cable {
public:
    // Throws SiteError.
    Cable(pc::Clock& clock, boards::EthernetCard& card, const Site& site);
    // Tells pods that keep in step with this one to go on without it, so let it run however the program ends.
    ~Cable();

    // Faults of this pod's own lead. Its clock stays in step with the others' all the same.
    void unplug() { plugged_ = false; }
    void plug() { plugged_ = true; }
    void dropFrames(double share) { dropShare_ = share; }        // 0 to 1, sent and received; the same ones each run
    void corruptFrames(double share) { corruptShare_ = share; }  // 0 to 1, received; the last byte is inverted

private:
    bool befalls(double share);
    bool passes() { return plugged_ && !befalls(dropShare_); }
    void deliver(pc::Bytes frame);

    boards::EthernetCard& card_;
    std::unique_ptr<Link> link_;
    std::mt19937 chance_;
    bool plugged_ = true;
    double dropShare_ = 0;
    double corruptShare_ = 0;
};

}  // namespace cabinet
