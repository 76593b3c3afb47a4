#include "cabinet/window/desktop_place.h"

#include <algorithm>

#include "cabinet/site/site_list.h"
#include "cabinet/window/layout.h"

namespace cabinet {
namespace {

constexpr float kMostOfTheDesktop = 0.92f;

}  // namespace

DesktopPlace placeOnDesktop(const Site& site) {
    if (site.list.empty()) return {};
    const std::vector<Endpoint> pods = parseSiteList(site.list);
    constexpr std::uint32_t kLoopbackNetwork = 127;  // the top byte of each of this machine's own addresses
    const auto isHere = [](const Endpoint& pod) { return pod.address >> 24 == kLoopbackNetwork; };
    if (site.node < 1 || site.node > std::ssize(pods) || !isHere(pods[site.node - 1])) return {};
    const auto here = std::count_if(pods.begin(), pods.end(), isHere);
    const auto before = std::count_if(pods.begin(), pods.begin() + site.node - 1, isHere);
    return {int(before), int(here)};
}

Placement placementOf(Area desktop, DesktopPlace place) {
    Placement best{desktop, 0};
    for (int columns = 1; columns <= place.count; ++columns) {
        const int rows = (place.count + columns - 1) / columns;
        const Area cell{desktop.x + place.index % columns * (desktop.width / columns),
                        desktop.y + place.index / columns * (desktop.height / rows), desktop.width / columns,
                        desktop.height / rows};
        const float scale = std::min(float(cell.width) / kDesignWidth, float(cell.height) / kDesignHeight);
        if (scale > best.scale) best = {cell, scale};
    }
    best.scale = std::min(1.0f, best.scale * (place.count > 1 || best.scale < 1 ? kMostOfTheDesktop : 1));
    return best;
}

}  // namespace cabinet
