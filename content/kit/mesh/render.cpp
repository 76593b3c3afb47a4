#include "content/kit/mesh/render.h"

#include "content/kit/mesh/facets.h"
#include "content/kit/picture/filters.h"

namespace kit {
namespace {

constexpr int kOversampling = 2;
constexpr double kNearClip = 1;
constexpr double kGamma = 2;  // light is linear, and pictures are not
constexpr Vec3 kOverLeftShoulder{-0.5, -0.6, 0.6};
constexpr Color kUnknown = 0xB8B8B8;

struct Vertex {
    Vec3 position;
    Color color;
};

Color sourceColor(const Surface& surface, const Look& look) {
    const auto find = [&](const std::map<int, Color>& colors) {
        return colors.contains(surface.index) ? colors.at(surface.index) : kUnknown;
    };
    switch (surface.kind) {
        case Surface::Kind::Colour: return kWhite;
        case Surface::Kind::Texture: return look.textures.contains(surface.index) ? kWhite : kUnknown;
        case Surface::Kind::Material: return find(look.materials);
        case Surface::Kind::LocalPen: return find(look.pens);
        case Surface::Kind::GlobalPen: return find(look.globalPens);
        default: return kUnknown;
    }
}

Color texelAt(const TextureMapping& mapping, Vec3 position) {
    using Plane = TextureMapping::Plane;
    const Vec3 offset = position - mapping.topLeft;
    return mapping.picture.sample((mapping.plane == Plane::YZ ? offset.y : offset.x) / mapping.size.x,
                                  -(mapping.plane == Plane::XY ? offset.y : offset.z) / mapping.size.y);
}

class Renderer {
public:
    Renderer(const Camera& camera, int width, int height, const Look& look)
        : view_(Placement::facing(camera.eye, camera.target)),
          screenDistance_(width / 2.0 / std::tan(radians(camera.fieldOfView / 2))),
          towardsLight_(unit(look.towardsLight.value_or(view_.direction(kOverLeftShoulder)))),
          look_(look),
          picture_(width, height),
          nearness_(static_cast<std::size_t>(width) * height) {}

    void draw(const Facet& facet) {
        Face face;
        for (const FacetCorner& corner : facet.corners) face.corners.push_back({corner.position});
        const bool fromBehind = dot(face.normal(), view_.origin - face.centre()) < 0;
        if (fromBehind && !facet.surface.isTwoSided) return;

        std::vector<Vertex> vertices;
        for (const auto& [position, normal, color] : facet.corners) {
            const double light = facet.surface.isGlowing ? 1 : lightOn(fromBehind ? -normal : normal);
            vertices.push_back({position, tinted(color, sourceColor(facet.surface, look_)) * light});
        }
        vertices = clipped(vertices);
        const bool textured =
            facet.surface.kind == Surface::Kind::Texture && look_.textures.contains(facet.surface.index);
        for (std::size_t i = 2; i < vertices.size(); ++i) {
            fill(vertices[0], vertices[i - 1], vertices[i],
                 textured ? &look_.textures.at(facet.surface.index) : nullptr);
        }
    }

    void draw(const Star& star) {
        if (view_.own(star.position).y < kNearClip) return;
        const Vec3 place = project(star.position);
        if (place.x < 0 || place.y < 0 || place.x >= picture_.width() || place.y >= picture_.height()) return;
        const int left = static_cast<int>(place.x) / kOversampling * kOversampling;
        const int top = static_cast<int>(place.y) / kOversampling * kOversampling;
        for (int i = 0; i < kOversampling * kOversampling; ++i)
            plot(left + i % kOversampling, top + i / kOversampling, place.z, star.color);
    }

    const Picture& picture() const { return picture_; }

private:
    double lightOn(Vec3 normal) const {
        const double light = look_.ambient + look_.directional * std::max(0.0, dot(normal, towardsLight_));
        return std::pow(std::min(light, 1.0), 1 / kGamma);
    }

    // Pixels in x and y, and one over the depth in z.
    Vec3 project(Vec3 position) const {
        const Vec3 seen = view_.own(position);
        const double scale = screenDistance_ / seen.y;
        return {picture_.width() / 2.0 + seen.x * scale, picture_.height() / 2.0 - seen.z * scale, 1 / seen.y};
    }

    std::vector<Vertex> clipped(const std::vector<Vertex>& vertices) const {
        std::vector<Vertex> kept;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vertex &from = vertices[i], &to = vertices[(i + 1) % vertices.size()];
            const double fromDepth = view_.own(from.position).y - kNearClip,
                         toDepth = view_.own(to.position).y - kNearClip;
            if (fromDepth >= 0) kept.push_back(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            const double t = fromDepth / (fromDepth - toDepth);
            kept.push_back({mix(from.position, to.position, t), mix(from.color, to.color, t)});
        }
        return kept;
    }

    void fill(const Vertex& a, const Vertex& b, const Vertex& c, const TextureMapping* texture) {
        const Vec3 p = project(a.position), q = project(b.position), r = project(c.position);
        const double area = cross(q - p, r - p).z;
        if (area == 0) return;
        const auto span = [](std::initializer_list<double> places, double size) {
            return std::pair<int, int>(std::clamp(std::min(places), 0.0, size),
                                       std::clamp(std::max(places) + 1, 0.0, size));
        };
        const auto [left, right] = span({p.x, q.x, r.x}, picture_.width());
        const auto [top, bottom] = span({p.y, q.y, r.y}, picture_.height());
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Vec3 pixel{x + 0.5, y + 0.5, 0};
                const auto share = [&](Vec3 from, Vec3 to) { return cross(from - pixel, to - pixel).z / area; };
                const double ofA = share(q, r) * p.z, ofB = share(r, p) * q.z, ofC = share(p, q) * r.z;
                if (ofA < 0 || ofB < 0 || ofC < 0) continue;
                const double nearness = ofA + ofB + ofC, towardsB = ofB > 0 ? ofB / (ofA + ofB) : 0;
                const auto blend = [&](auto Vertex::*value) {
                    return mix(mix(a.*value, b.*value, towardsB), c.*value, ofC / nearness);
                };
                const Color color = blend(&Vertex::color);
                plot(x, y, nearness, texture ? tinted(color, texelAt(*texture, blend(&Vertex::position))) : color);
            }
        }
    }

    void plot(int x, int y, double nearness, Color color) {
        double& nearest = nearness_[y * picture_.width() + x];
        if (nearness < nearest || color.alpha < 0.5) return;
        nearest = nearness;
        picture_.set(x, y, color.withAlpha(1));
    }

    Placement view_;
    double screenDistance_;
    Vec3 towardsLight_;
    const Look& look_;
    Picture picture_;
    std::vector<double> nearness_;
};

}  // namespace

Camera Camera::showing(Vec3 centre, double radius, double turn, double elevation) {
    constexpr double kLongLens = 24;
    return {centre + Placement::turned({turn, elevation}).forward * (radius / sine(kLongLens / 2)), centre, kLongLens};
}

Picture render(const Mesh& mesh, const Camera& camera, int width, int height, const Look& look) {
    Renderer renderer(camera, width * kOversampling, height * kOversampling, look);
    for (const Facet& facet : facetsOf(mesh)) renderer.draw(facet);
    for (const Star& star : mesh.stars) renderer.draw(star);
    return resized(renderer.picture(), width, height);
}

}  // namespace kit
