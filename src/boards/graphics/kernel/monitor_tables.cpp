#include "boards/graphics/kernel/monitor_tables.h"

#include <utility>

#include "boards/graphics/memory/pixel_format.h"

namespace boards::graphics {

using namespace reg::kernel;
using namespace reg::processor_card;

namespace {

struct Entry {
    void put(std::uint32_t offset, std::integral auto value) const { dram.write32(address + offset, value); }
    void put(std::uint32_t offset, float value) const { put(offset, std::bit_cast<std::uint32_t>(value)); }
    void put(std::uint32_t offset, const Vec3& v) const { putAll(offset, std::array{v.x, v.y, v.z}); }
    void put(std::uint32_t offset, const Mat3& m) const { putAll(offset, std::array{m.x, m.y, m.z}); }

    void putAll(std::uint32_t offset, const auto& values) const {
        for (std::size_t i = 0; i < values.size(); ++i) put(offset + i * sizeof values[i], values[i]);
    }

    Dram& dram;
    std::uint32_t address;
};

void fill(const Entry& entry, const View& view) {
    entry.put(view_entry::kRotation, view.rotation);
    entry.put(view_entry::kPosition, view.position);
    entry.putAll(view_entry::kModelList, view.modelList);
}

// Its clip values are the slopes of the window's edges, seen from the eye.
void fill(const Entry& entry, const Window& window) {
    using namespace window_entry;
    const auto slope = [&](int pixels) { return window.distance > 0 ? pixels / window.distance : 0.0f; };
    const Rect& area = window.area;
    entry.put(kMinX, area.left);
    entry.put(kMaxX, std::max(area.right - 1, 0));
    entry.put(kMinY, area.top);
    entry.put(kMaxY, std::max(area.bottom - 1, 0));
    entry.put(kCenterX, window.centerX);
    entry.put(kCenterY, window.centerY);
    entry.put(kDistance, window.distance);
    entry.put(kClipMinX, slope(area.left - window.centerX));
    entry.put(kClipMaxX, slope(area.right - window.centerX));
    entry.put(kClipMinZ, slope(window.centerY - area.bottom));
    entry.put(kClipMaxZ, slope(window.centerY - area.top));
    entry.put(kNearClip, window.nearClip);
    entry.put(kFarClip, window.farClip);
    entry.put(window_entry::kViews, window.views);
}

void fill(const Entry& entry, const ModelSlot& slot) {
    using namespace model_entry;
    entry.put(kId, slot.id);
    entry.put(kRotation, slot.rotation);
    entry.put(kPosition, slot.position);
    entry.put(kScale, slot.scale);
    entry.put(kPriority, slot.priority);
    entry.put(kFade, slot.fade);
    entry.put(kMask, slot.mask);
    entry.put(model_entry::kLights, slot.lights);
    auto pens = slot.pens;
    std::ranges::transform(pens, pens.begin(), swapRedAndBlueUnderFlags);
    entry.putAll(kPens, pens);
}

void fill(const Entry& entry, const TextureSlot& slot) {
    using namespace texture_entry;
    entry.put(kType, slot.type);
    entry.put(kMap, slot.map);
    entry.put(kMatrix, Mat3{slot.axisU(), slot.axisV(), {}});
    entry.put(kPosition, slot.position);
    entry.put(kRange, slot.range);
    entry.put(kMask, swapRedAndBlueUnderFlags(slot.maskColour));
    entry.put(kTint, slot.tint);
}

void fill(const Entry& entry, const Light& light) {
    entry.put(light_entry::kAmbient, light.ambient);
    entry.put(light_entry::kDirectional, light.directional);
    entry.put(light_entry::kDirection, light.direction);
}

void fill(const Entry& entry, std::uint32_t pen) { entry.put(0, swapRedAndBlueUnderFlags(pen)); }

}  // namespace

void publishTables(const Scene& scene, Dram& dram) {
    std::uint32_t address = kKernelTables;
    const auto publish = [&](Word pointer, const auto& table, std::uint32_t entrySize) {
        dram.write32(pointer, address);
        for (const auto& item : table) fill(Entry{dram, std::exchange(address, address + entrySize)}, item);
    };
    publish(ViewTable, scene.views, view_entry::kSize);
    publish(WindowTable, scene.windows, window_entry::kSize);
    publish(ModelTable, scene.models, model_entry::kSize);
    publish(TextureTable, scene.textures, texture_entry::kSize);
    publish(LightTable, scene.lights, light_entry::kSize);
    publish(PenTable, scene.pens, pen_entry::kSize);
}

}  // namespace boards::graphics
