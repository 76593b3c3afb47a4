#include <cmath>

#include "content/kit/base/random.h"
#include "content/kit/mesh/solids.h"
#include "content/korva/world/models.h"
#include "content/korva/world/texturing.h"

namespace world {
namespace {

constexpr Color kIron = 0x5A5650;
constexpr Color kSleeper = 0x3E2C1E;
constexpr double kRailTop = 160;

constexpr Projections kCaveStone{korva::CaveRockFloor, korva::CaveRock, korva::CaveRockSide};
constexpr Projections kCryptStone{korva::CryptVault, korva::CryptBrick, korva::CryptBrickSide};
constexpr Projections kPaved{korva::Flagstone, korva::CryptBrick, korva::CryptBrickSide};
constexpr Projections kWoodland{korva::ForestFloor, korva::ForestFloor, korva::ForestFloor};

Vec3 rightOf(double heading) { return {cosine(heading), sine(heading), 0}; }
Vec3 forwardOf(double heading) { return {-sine(heading), cosine(heading), 0}; }

using Line = std::function<LinePoint(double)>;

Line lineOf(const Piece& piece, int side) {
    return [piece, side](double t) { return lineAt(piece, side, t); };
}

// A line that drifts `sideways(t)` off another, as a veering cart does.
Line drifted(Line line, std::function<double(double)> sideways) {
    return [line, sideways](double t) {
        LinePoint p = line(t);
        p.position = p.position + rightOf(p.heading) * sideways(t);
        return p;
    };
}

int stepsOf(const Piece& piece) {
    return piece.shape == Shape::Left || piece.shape == Shape::Right || piece.shape == Shape::Rise ||
                   piece.shape == Shape::Fall || piece.shape == Shape::Jump || piece.shape == Shape::Land
               ? 8
               : 4;
}

// Two rails and their sleepers from `from` to `to` along the line.
Mesh railsAlong(const Line& line, double from, double to, int steps) {
    Mesh mesh;
    for (const double offset : {-kRailHalf, kRailHalf}) {
        const auto railAt = [&](double u, double v) {
            const LinePoint p = line(mix(from, to, v));
            const double across = u < 0.5 ? mix(-50, 50, u * 2) : 50;
            const double up = u < 0.5 ? kRailTop : mix(kRailTop, 40, (u - 0.5) * 2);
            return p.position + rightOf(p.heading) * (offset + across) + Vec3{0, 0, up};
        };
        mesh += sheet(2, steps, railAt, Surface(kIron).smooth(40));
    }
    const int sleepers = std::max(1, int(std::lround((to - from) * kSectionLength / 900)));
    for (int i = 0; i < sleepers; ++i) {
        const LinePoint p = line(mix(from, to, (i + 0.5) / sleepers));
        const Placement at{rightOf(p.heading), forwardOf(p.heading), kUp, p.position};
        const Color wood = mix(kSleeper, 0x2A1E16, (i * 37 % 10) / 10.0);
        mesh += box({-900, -130, -40}, {900, 130, 40}, wood).placed(at);
    }
    return mesh;
}

// The rails of one track through a piece: broken where a jump leaves them and a landing meets them again.
Mesh railsOf(const Piece& piece, int side) {
    const Line line = lineOf(piece, side);
    if (piece.shape == Shape::Jump) return railsAlong(line, 0, 0.45, 4);
    if (piece.shape == Shape::Land) return railsAlong(line, 0.55, 1, 4);
    return railsAlong(line, 0, 1, stepsOf(piece));
}

// The crossing rails of a split and its join, drawn with track 1: each track's veer to the other.
Mesh crossings(const Piece& piece) {
    const double half = piece.shape == Shape::Split ? 0 : 0.5;
    const auto across = [](double x) { return x * x * (3 - 2 * x); };
    const Line one = drifted(lineOf(piece, 0), [=](double t) { return kGauge * across(half + t / 2); });
    const Line two = drifted(lineOf(piece, 0), [=](double t) { return kGauge * (1 - across(half + t / 2)); });
    return railsAlong(one, 0, 1, 6) + railsAlong(two, 0, 1, 6);
}

// A sheet between the tracks' surroundings: u across from `left` to `right` of track 1's line, v along the
// piece; `shape(u)` gives the height at u and how far inwards it leans.
struct Profile {
    double left, right;
    std::function<Vec3(double u)> at;  // x across from track 1's line, 0, z
};

Mesh sweep(const Piece& piece, const Profile& profile, int columns, const Surface& surface) {
    const Line line = lineOf(piece, 0);
    const auto pointAt = [&](double u, double v) {
        const LinePoint p = line(v);
        const Vec3 own = profile.at(u);
        return p.position + rightOf(p.heading) * own.x + Vec3{0, 0, own.z};
    };
    return sheet(columns, stepsOf(piece), pointAt, surface.twoSided());
}

// The ground under both tracks, from `left` to `right` of track 1's line; `gap` leaves a chasm over part of it.
Mesh groundOf(const Piece& piece, double left, double right, Color colour, Color far) {
    const Profile flat{0, 1, [=](double u) { return Vec3{mix(left, right, u), 0, -60}; }};
    return sweep(piece, flat, 6, Surface(colour)).shaded([=](Vec3 p, Vec3) {
        const double middle = kGauge / 2;
        return mix(kWhite, far, ramp(0, std::max(middle - left, right - middle), std::abs(p.x - middle)));
    });
}

// The warm pool of the torch that stands by the middle of each section.
double torchLight(Vec3 p) { return std::exp(-std::pow((p.y - kSectionLength / 2) / 2600, 2)); }

// A rough vault over both tracks, its rock darkest overhead and warm where the torches stand.
Mesh caveOf(const Piece& piece) {
    constexpr double kHalf = kGauge / 2 + 3400, kHeight = 6400;
    const Profile arch{
        0, 1, [](double u) {
            const double a = 180 * (1 - u);
            const double wobble = 300 * std::sin(u * 23.0) + 200 * std::sin(u * 57.0);
            return Vec3{kGauge / 2 + (kHalf + wobble) * cosine(a), 0, -100 + (kHeight + wobble) * sine(a)};
        }};
    Mesh rock = sweep(piece, arch, 16, Surface(0x7A6656)).shaded([](Vec3 p, Vec3) {
        const double up = ramp(500, 6500, p.z);
        return mix(mix(Color(0xA08070), Color(0x2C2436), up), Color(0xFFB070), 0.6 * torchLight(p) * (1 - up));
    });
    if (piece.shape == Shape::Jump || piece.shape == Shape::Land) {
        // Over the chasm the floor falls away into the dark.
        constexpr double lip = 0.5;  // the chasm begins halfway along a jump and ends halfway along a landing
        const Profile floor{0, 1, [](double u) {
                                return Vec3{mix(-kHalf + kGauge / 2, kHalf + kGauge / 2, u), 0, -60};
                            }};
        const Line line = lineOf(piece, 0);
        const auto pointAt = [&](double u, double v) {
            const double t = piece.shape == Shape::Jump ? v * lip : lip + v * (1 - lip);
            const LinePoint p = line(t);
            const Vec3 own = floor.at(u);
            return p.position - Vec3{0, 0, p.position.z} + rightOf(p.heading) * own.x + Vec3{0, 0, own.z};
        };
        const Mesh ledge = sheet(4, 3, pointAt, Surface(0x6A5A4C).twoSided());
        return rock + ledge;
    }
    return rock + groundOf(piece, -kHalf + kGauge / 2 + 300, kHalf + kGauge / 2 - 300, 0x5A4A3E, 0x2A2026);
}

// Far below a jump and its landing, the lava that the dragon of the deep rises from: it lights itself, and crawls
// (texanim.dbs).
Mesh lavaUnder(const Piece& piece) {
    constexpr double kHalf = kGauge / 2 + 3400, kLavaDepth = 3000;  // near enough to be seen before the far clip
    const Line line = lineOf(piece, 0);
    // Level under both: a landing begins at the top of the flight, and ends on the rails' height.
    const double rails = line(piece.shape == Shape::Land ? 1 : 0).position.z;
    const auto deepAt = [&](double u, double v) {
        const LinePoint p = line(v);
        return p.position - Vec3{0, 0, p.position.z} + rightOf(p.heading) * mix(-kHalf, kHalf + kGauge, u) +
               Vec3{0, 0, rails - kLavaDepth};
    };
    return sheet(12, 8, deepAt, Surface::texture(korva::Lava - 1).glowing().twoSided());
}

// Black water standing in a gutter between the tracks, a little over the flags.
Mesh gutterOf(const Piece& piece) {
    const Profile gutter{0, 1, [](double u) {
                             return Vec3{mix(kRailHalf + 700, kGauge - kRailHalf - 700, u), 0, -30};
                         }};
    return sweep(piece, gutter, 1, Surface::texture(korva::DarkWater - 1));
}

// Stone walls with a pillar at each end of the section, a barrel vault and worn flagstones.
Mesh cryptOf(const Piece& piece) {
    constexpr double kLeft = -2800, kRight = kGauge + 2800, kWall = 3600;
    const Profile vault{0, 1, [](double u) {
                            if (u < 0.2) return Vec3{kLeft, 0, mix(0, kWall, u / 0.2)};
                            if (u > 0.8) return Vec3{kRight, 0, mix(kWall, 0, (u - 0.8) / 0.2)};
                            const double a = 180 * (1 - (u - 0.2) / 0.6);
                            return Vec3{kGauge / 2 + (kRight - kGauge / 2) * cosine(a), 0, kWall + 2200 * sine(a)};
                        }};
    Mesh mesh = sweep(piece, vault, 14, Surface(0x8C8478)).shaded([](Vec3 p, Vec3) {
        const double band = std::fmod(std::abs(p.z), 600) < 60 ? 0.7 : 1.0;
        const Color stone = mix(Color(0x9A9080), Color(0x2A2A36), ramp(1000, 5800, p.z)) * band;
        return mix(stone, Color(0xFFA050), 0.35 * torchLight(p) * (1 - ramp(0, 4000, p.z)));
    });
    mesh += groundOf(piece, kLeft, kRight, 0x6E665C, 0x3A3632);
    const Line line = lineOf(piece, 0);
    const LinePoint p = line(0);
    const Placement at{rightOf(p.heading), forwardOf(p.heading), kUp, p.position};
    for (const double x : {kLeft + 250, kRight - 250})
        mesh += box({x - 350, -350, 0}, {x + 350, 350, kWall + 400}, Surface(0x7A7266), 60).placed(at);
    return mesh;
}

// A clearing between black trunks: mossy ground, fading into mist at the sides.
Mesh forestOf(const Piece& piece) {
    Mesh ground = groundOf(piece, -9000, kGauge + 9000, 0x6A7A4A, 0x34403A).shaded([](Vec3 p, Vec3) {
        const double moss = 0.75 + 0.25 * std::sin(p.x * 0.0011) * std::cos(p.y * 0.0013);
        return Color(0xFFFFFF) * moss;
    });
    const Profile bank{0, 1, [](double u) {
                           const double x =
                               u < 0.5 ? mix(-14000, -9000, u * 2) : mix(kGauge + 9000, kGauge + 14000, (u - 0.5) * 2);
                           const double z = u < 0.5 ? mix(3500, -60, u * 2) : mix(-60, 3500, (u - 0.5) * 2);
                           return Vec3{x, 0, z};
                       }};
    return ground + sweep(piece, bank, 4, Surface(0x202A22)).shaded([](Vec3 p, Vec3) {
        return mix(Color(0x8A9A78), Color(0x303838), ramp(0, 3500, p.z));
    });
}

// A high hall: panelled walls, a red runner between the tracks, a gate where the piece is one.
Mesh castleOf(const Piece& piece) {
    constexpr double kLeft = -3200, kRight = kGauge + 3200, kWall = 7000;
    const Profile walls{0, 1, [](double u) {
                            if (u < 0.5) return Vec3{kLeft, 0, mix(kWall, -60, u * 2)};
                            return Vec3{kRight, 0, mix(-60, kWall, (u - 0.5) * 2)};
                        }};
    Mesh mesh = sweep(piece, walls, 6, Surface(0x8A7C6A)).shaded([](Vec3 p, Vec3) {
        const double panel = std::fmod(p.z + 10000, 1750) < 120 ? 0.6 : 1.0;
        return mix(Color(0xA89880), Color(0x383040), ramp(0, kWall, p.z)) * panel;
    });
    mesh += groundOf(piece, kLeft, kRight, 0x7A7064, 0x4A4440);
    mesh = textured(mesh, kPaved);
    const Profile runner{0, 1, [](double u) {
                             return Vec3{mix(kRailHalf + 500, kGauge - kRailHalf - 500, u), 0, -40};
                         }};
    mesh += sweep(piece, runner, 1, Surface(0x8A1C1C));
    if (piece.shape == Shape::Gate) {
        const LinePoint p = lineOf(piece, 0)(0.5);
        const Placement at{rightOf(p.heading), forwardOf(p.heading), kUp, p.position};
        for (const double x : {kLeft + 400, kRight - 400, kGauge / 2})
            mesh += box({x - 500, -600, 0}, {x + 500, 600, 5200}, Surface(0x6E6458), 80).placed(at);
        mesh += box({kLeft, -700, 5200}, {kRight, 700, 6400}, Surface(0x5E5448), 80).placed(at);
        for (int i = 0; i < 9; ++i) {
            const double x = mix(kLeft + 900, kRight - 900, i / 8.0);
            if (std::abs(x) < 1400 || std::abs(x - kGauge) < 1400) continue;
            mesh += box({x - 60, -60, 1800}, {x + 60, 60, 5200}, Surface(0x2A2622)).placed(at);
        }
    }
    return mesh;
}

// A bridge of stone high in the open night, with battlements on both sides and arches beneath.
Mesh rampartOf(const Piece& piece) {
    constexpr double kLeft = -2200, kRight = kGauge + 2200;
    Mesh mesh = groundOf(piece, kLeft, kRight, 0x8A8276, 0x6A6258);
    const Profile under{
        0, 1, [](double u) {
            if (u < 0.3) return Vec3{kLeft, 0, mix(-60, -5000, u / 0.3)};
            if (u > 0.7) return Vec3{kRight, 0, mix(-5000, -60, (u - 0.7) / 0.3)};
            return Vec3{mix(kLeft, kRight, (u - 0.3) / 0.4), 0, -5000 + 1500 * sine(180 * (u - 0.3) / 0.4)};
        }};
    mesh += sweep(piece, under, 8, Surface(0x6A6258)).shaded([](Vec3 p, Vec3) {
        return mix(Color(0x908878), Color(0x303044), ramp(0, -5000, p.z));
    });
    const Line line = lineOf(piece, 0);
    constexpr int kMerlons = 4;
    for (int i = 0; i < kMerlons; ++i) {
        const LinePoint p = line((i + 0.5) / kMerlons);
        const Placement at{rightOf(p.heading), forwardOf(p.heading), kUp, p.position};
        for (const double x : {kLeft + 200, kRight - 200}) {
            mesh += box({x - 200, -1000, 0}, {x + 200, 1000, 900}, Surface(0x9A9284), 40).placed(at);
            mesh += box({x - 200, -500, 900}, {x + 200, 500, 1700}, Surface(0x9A9284), 40).placed(at);
        }
    }
    return mesh;
}

}  // namespace

Mesh sectionModel(Realm realm, const Piece& piece, int side) {
    Mesh rails = railsOf(piece, side);
    if (side == 1) return rails;
    if (piece.shape == Shape::Split || piece.shape == Shape::Join) rails += crossings(piece);
    switch (realm) {
        case Realm::Cave: {
            const bool chasm = piece.shape == Shape::Jump || piece.shape == Shape::Land;
            return rails + textured(caveOf(piece), kCaveStone) + (chasm ? lavaUnder(piece) : Mesh());
        }
        case Realm::Crypt: return rails + textured(cryptOf(piece), kCryptStone) + gutterOf(piece);
        case Realm::Forest: return rails + textured(forestOf(piece), kWoodland);
        case Realm::Castle: return rails + castleOf(piece);
        case Realm::Rampart: return rails + textured(rampartOf(piece), kPaved);
    }
    return rails;
}

}  // namespace world
