// One part of one model, as one view sees it: its faces and stars, turned into polygons for the compositor.
#pragma once

#include "boards/graphics/render/compositor.h"
#include "boards/graphics/render/lens.h"
#include "boards/graphics/render/lighting.h"
#include "boards/graphics/render/surface.h"

namespace boards::graphics {

struct WorkDone {
    std::uint32_t objects = 0;
    std::uint32_t polygons = 0;
    std::uint32_t vertices = 0;
    std::uint32_t normals = 0;
    std::uint64_t pixels = 0;
};

// Room for the part in hand.
struct PartScratch {
    static constexpr std::size_t kMostVertices = reg::model_file::maxVertices(reg::model_file::LargePart);

    std::array<ViewedPoint, kMostVertices + kLanes> points;
    std::array<float, kMostVertices> brightness;        // on each normal, once the first is wanted
    std::array<float, kMostVertices> brightnessBehind;  // the same, on each normal turned round
    std::vector<const Face*> faces;
    std::vector<std::uint8_t> likely;  // of each face, whether it is among `faces`
};

// What all that is drawn in one window shares.
struct WindowPass {
    const Scene& scene;
    Objects& objects;
    Lens lens;
    Compositor& compositor;
    PartScratch& scratch;
    WorkDone& work;
};

class PartDrawer {
public:
    PartDrawer(WindowPass& pass, const View& view, const ModelSlot& slot, unsigned layer, const Model& model,
               const ModelPart& part);

    // False if the part is out of sight.
    bool draw();

private:
    std::span<const Face* const> likelyFaces() const;
    float brightnessOn(std::size_t normal);
    float brightnessFromBehind(std::size_t normal);
    void drawFace(const Face& face);
    void drawStars();
    void drawStar(const Star& star, const ViewedPoint& point);
    const Surface& surfaceFor(const Face& face);
    void shade(Polygon& polygon, const GradientBasis& basis, const Face& face, const Surface& surface, bool fromBehind);
    void mapTexture(Polygon& polygon, const GradientBasis& basis, const Corner* corners,
                    const TextureSlot& mapping) const;

    WindowPass& pass_;
    const ModelSlot& slot_;
    unsigned layer_;
    const Model& model_;
    const ModelPart& part_;
    bool backdrop_;
    Lens lens_;
    Lighting lighting_;
    Mat3 toView_;
    Vec3 origin_;  // the model's, in the view's space
    bool mirrored_;
    float depthCue_;
    const Face* surfaceFace_ = nullptr;  // neighbouring faces mostly share a surface
    Surface surface_;
    bool lit_ = false;        // once the first lit face is drawn
    bool litBehind_ = false;  // once a lit face is seen from behind
};

}  // namespace boards::graphics
