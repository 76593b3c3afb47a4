// Draws a scene: each window that is switched on, and in it each model slot that its views list.
#pragma once

#include "boards/graphics/render/figures.h"
#include "boards/graphics/render/part_drawer.h"

namespace boards::graphics {

class Renderer {
public:
    Renderer(const Scene& scene, Objects& objects) : scene_(scene), objects_(objects) {}

    // Draws over what the canvas holds, with everything moved by `offset`.
    WorkDone render(const Canvas& canvas, Point offset);

    // The next render first lays these rows that a fill of its canvas still owes, each strip's just before it is
    // drawn, and then the rest.
    void layFirst(OwedFill* owed) { owed_ = owed; }

private:
    struct Entry {
        const ModelSlot* slot;
        const View* view;
    };

    void listSlots(const Window& window);
    void drawWindow(const Window& window, const Canvas& canvas, Point offset, OwedFill* owed, WorkDone& work);

    const Scene& scene_;
    Objects& objects_;
    Compositor compositor_;
    PartScratch scratch_;
    std::vector<Entry> entries_;
    OwedFill* owed_ = nullptr;
};

}  // namespace boards::graphics
