// Where a pod's window opens among the pods of the site that share this machine's desktop.
#pragma once

#include "cabinet/cabinet.h"

namespace cabinet {

// The first of one has the desktop to itself.
struct DesktopPlace {
    int index = 0;
    int count = 1;
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Placement {
    Area cell;
    float scale;  // of the window's design size
};

// Each pod of the site whose address is this machine's loopback takes its turn on the desktop.
DesktopPlace placeOnDesktop(const Site& site);

// Pods that share the desktop get a cell each of the grid in which they stand largest, in rows from the top left.
Placement placementOf(Area desktop, DesktopPlace place);

}  // namespace cabinet
