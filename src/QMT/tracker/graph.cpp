// The tracker graph: the six components of the first player's hand sensor over twenty seconds, a band each.
#include <cmath>
#include <numbers>

#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "QMT/screen/vgraph.h"
#include "QMT/tracker/readings.h"
#include "QMT/tracker/screens.h"
#include "timer.h"
#include "trk.h"

namespace {

constexpr UINT32 kPlottedSensor = 0x2;
constexpr FLOAT32 kSecondsAcross = 20;
constexpr FLOAT32 kLargestDistance = 3000;
constexpr FLOAT32 kLargestAngle = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kBandHeight = SCR_Y / kComponents.size();

VGraph graphOf(std::size_t component) {
    const FLOAT32 largest = kComponents[component].isAngle ? kLargestAngle : kLargestDistance;
    VGraph graph;
    graph.setWorldWindow(0, -largest, kSecondsAcross, largest);
    graph.setViewWindow(0, (component + 1) * kBandHeight, SCR_X, component * kBandHeight);
    return graph;
}

// An InsideTRAK's angles run up to a whole turn, which would reach into the band above.
FLOAT32 plotted(const TRKREC& record, const Component& component) {
    const FLOAT32 value = record.*component.field;
    return component.isAngle ? std::remainder(value, 2 * kLargestAngle) : value;
}

}  // namespace

void trackerGraph() {
    if (!beginTest("TRACKER GRAPH", TrkLibrary)) return;
    const QrcTimer timer;
    while (pollKey() != ESC) {
        TRKREC record;
        TRK_GetTrackerRecord(kPlottedSensor, &record);
        const FLOAT32 now = timer.time();
        for (std::size_t i = 0; i < kComponents.size(); ++i) graphOf(i).plotPoint(now, plotted(record, kComponents[i]));
    }
}
