#include "boards/graphics/render/renderer.h"

namespace boards::graphics {

using namespace reg::kernel;

namespace {

// Each of these returns whether there was anything to see.

bool drawModel(WindowPass& pass, const View& view, const ModelSlot& slot, unsigned layer) {
    const Model* model = pass.objects.models.at(slot.id & kIdAddressBits);
    if (!model) return false;
    bool seen = false;
    for (const ModelPart& part : model->parts)
        if (!(slot.mask & part.hiddenBy)) seen |= PartDrawer(pass, view, slot, layer, *model, part).draw();
    return seen;
}

bool drawWorldBlit(WindowPass& pass, const View& view, const ModelSlot& slot, unsigned layer) {
    const ViewedPoint anchor = pass.lens.view((slot.position - view.position) * view.rotation.transposed());
    if (anchor.outside & (ViewedPoint::TooNear | ViewedPoint::TooFar | ViewedPoint::Wild)) return false;

    Blit blit = slot.blit;
    const double scale = blit.mode & BlitPerspective ? pass.lens.pixelsPerUnit(anchor.position.y) : 1;
    const ScreenPoint onScreen = pass.lens.project(precise(anchor.position));
    blit.x = onScreen.x - blit.anchorX * scale;
    blit.y = onScreen.y - blit.anchorY * scale;
    blit.width *= scale;
    blit.height *= scale;
    pass.compositor.add(blit, layer, anchor.position.y);
    return true;
}

bool drawScreenBlit(WindowPass& pass, const ModelSlot& slot, unsigned layer, Point offset) {
    Blit blit = slot.blit;
    blit.x += offset.x;
    blit.y += offset.y;
    pass.compositor.add(blit, layer, 0);
    return true;
}

}  // namespace

WorkDone Renderer::render(const Canvas& canvas, Point offset) {
    OwedFill* const owed = std::exchange(owed_, nullptr);  // for this render alone, even one that a fault cuts short
    WorkDone work;
    for (unsigned number = 0; number < kWindows; ++number)
        if (scene_.shownWindows >> number & 1) drawWindow(scene_.windows[number], canvas, offset, owed, work);
    if (owed) owed->lay(canvas.clip.top, canvas.clip.bottom);
    return work;
}

void Renderer::listSlots(const Window& window) {
    entries_.clear();
    for (unsigned number = 0; number < kViews; ++number) {
        if (!(window.views >> number & 1)) continue;
        const View& view = scene_.views[number];
        for (unsigned slot = 0; slot < kModels; ++slot)
            if (view.lists(slot) && scene_.models[slot].id != kNoModel)
                entries_.push_back({&scene_.models[slot], &view});
    }
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) { return entry.slot->priority; });
}

void Renderer::drawWindow(const Window& window, const Canvas& canvas, Point offset, OwedFill* owed, WorkDone& work) {
    WindowPass pass{scene_, objects_, Lens(window, canvas.clip, offset.x, offset.y), compositor_, scratch_, work};
    listSlots(window);
    if (pass.lens.clip().empty() || entries_.empty()) return;

    compositor_.begin(canvas.clippedTo(pass.lens.clip()), owed);
    unsigned layer = 0;
    std::int32_t priority = entries_.front().slot->priority;
    for (const auto& [slot, view] : entries_) {
        if (std::exchange(priority, slot->priority) != slot->priority) ++layer;
        work.objects += !isBlit(slot->id)       ? drawModel(pass, *view, *slot, layer)
                        : isWorldBlit(slot->id) ? drawWorldBlit(pass, *view, *slot, layer)
                                                : drawScreenBlit(pass, *slot, layer, offset);
    }
    work.pixels += compositor_.finish(scene_, objects_);
}

}  // namespace boards::graphics
