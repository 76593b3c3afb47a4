#include "content/plh/models/sections.h"

#include <string>

#include "content/kit/base/random.h"
#include "content/kit/mesh/model_file.h"
#include "content/plh/models/look.h"
#include "games/PLH/defs/sections.h"

namespace models {
namespace {

// The surfaces of one section: the level's pens, or the vault's steel.
struct Finish {
    Surface ceiling, trim, walls, rails, floor, lamps;
};
const Finish kLevelFinish{kCeiling, kTrim, kWalls, kRails, kFloor, kLamps};
const Finish kVaultFinish{Surface(kDarkSteel),      Surface(kBrass),   Surface(kSteel).smooth(20),
                          Surface(kBrass).smooth(), Surface(0x4A4E54), Surface(0xF0F4FF).glowing()};

// The front side's wall, at +y; `side` turns it to the right side (1), the back (2) or the left (3).
Mesh wall(std::uint8_t kind, double height, const Finish& f, int side, bool vault) {
    Mesh m;
    const double inner = kHalf - kWallDepth;
    if (kind == plh::FullWall) {
        m += box({-kHalf, inner, 0}, {kHalf, kHalf, height}, f.walls);
        m += box({-kHalf, inner - 30, 0}, {kHalf, inner, 180}, f.trim);                            // skirting
        m += box({-kHalf, inner - 20, height - 420}, {kHalf, inner, height - 360}, f.lamps);       // a strip light
        if (height > kStorey) m += box({-kHalf, inner - 25, 1150}, {kHalf, inner, 1250}, f.trim);  // a dado rail
        if (vault) {
            for (int bolt = -2; bolt <= 2; ++bolt)
                m += cylinder(60, 0, 40, 6, f.rails).turned({0, 90, 0}).moved({bolt * 1000.0, inner, height * 0.5});
        }
    } else if (kind == plh::LowWall) {
        m += box({-kHalf, inner, 0}, {kHalf, kHalf, kParapet}, f.walls);
        m += box({-kHalf, inner - 40, kParapet}, {kHalf, kHalf + 20, kParapet + 60}, f.trim);
    }
    return m.turned({-90.0 * side, 0, 0});
}

Mesh floorOf(int style, const Finish& f) {
    if (style != plh::Pit) {
        return box({-kHalf, -kHalf, -80}, {kHalf, kHalf, 0}, f.floor) +
               box({-900, -900, 0}, {900, 900, 8}, f.trim);  // a border of inlay in the middle
    }
    // A catwalk of slats over a dark shaft.
    Mesh m = box({-kHalf, -kHalf, -1500}, {kHalf, kHalf, -1400}, Surface(kBlack));
    for (int slat = -6; slat <= 6; ++slat)
        m += box({-kHalf, slat * 380.0 - 120, -60}, {kHalf, slat * 380.0 + 120, 0}, f.rails);
    return m;
}

Mesh ceilingAt(double height, const Finish& f) {
    return box({-kHalf, -kHalf, height}, {kHalf, kHalf, height + 80}, f.ceiling) +
           box({-600, -600, height - 20}, {600, 600, height}, f.lamps);
}

double ceilingOf(plh::CeilingRule rule) {
    switch (rule) {
        case plh::CeilingRule::Storey: return kStorey;
        case plh::CeilingRule::TallRoom: return kTallRoom;
        default: return 0;  // open to the night sky
    }
}

// An open gallery is glazed over its low walls and roofed in glass, the night sky outside: the bank's light wells.
const Surface kNightGlass = Surface(0x101A34).smooth(30);
constexpr double kMullion = 40;

// The sky through a pane: stars of one pixel just inside the glass, dim and bright, some twinkling. `across` and
// `up` span the pane from `corner`; the seed gives each pane a sky of its own.
Mesh starsOn(Vec3 corner, Vec3 across, Vec3 up, int count, std::uint64_t seed) {
    constexpr Color kTints[] = {0xFFFFFF, 0xE8ECFF, 0xC8D4FF, 0xFFF0D0, 0x9AA4C0, 0x8088A0, 0x707890, 0x5A6078};
    Random random(seed);
    Mesh m;
    for (int star = 0; star < count; ++star) {
        const double a = random.unit();
        const double b = random.unit();
        const int tint = random.below(static_cast<int>(std::size(kTints)));
        const int phase = random.below(6);
        m.stars.push_back(
            {corner + across * a + up * b, kTints[tint], static_cast<std::uint8_t>(phase < 4 ? 0 : phase - 3)});
    }
    return m;
}

Mesh glazing(std::uint8_t kind, int side) {
    if (kind != plh::LowWall) return {};
    constexpr int kWallStars = 28;
    const double outer = kHalf - 10, bottom = kParapet + 60;
    Mesh m = box({-kHalf, outer, bottom}, {kHalf, kHalf, kStorey}, kNightGlass);
    for (int bar = -2; bar <= 2; ++bar)
        m += box({bar * 1250.0 - kMullion, outer - 30, bottom}, {bar * 1250.0 + kMullion, outer, kStorey}, kTrim);
    m += box({-kHalf, outer - 30, 2400}, {kHalf, outer, 2460}, kTrim);
    m += starsOn({-kHalf, outer - 3, bottom}, {2 * kHalf, 0, 0}, {0, 0, kStorey - bottom}, kWallStars, 71 + side);
    return m.turned({-90.0 * side, 0, 0});
}

Mesh glassRoof() {
    constexpr int kRoofStars = 70;
    Mesh m = box({-kHalf, -kHalf, kStorey}, {kHalf, kHalf, kStorey + 80}, kNightGlass);
    for (int bar = -1; bar <= 1; ++bar) {
        m += box({bar * 1670.0 - kMullion, -kHalf, kStorey - 60}, {bar * 1670.0 + kMullion, kHalf, kStorey}, kTrim);
        m += box({-kHalf, bar * 1670.0 - kMullion, kStorey - 60}, {kHalf, bar * 1670.0 + kMullion, kStorey}, kTrim);
    }
    return m + starsOn({-kHalf, -kHalf, kStorey - 3}, {2 * kHalf, 0, 0}, {0, 2 * kHalf, 0}, kRoofStars, 70);
}

Mesh section(const plh::SectionWalls& walls, int style, double ceiling, const Finish& f, bool vault) {
    const double height = ceiling > 0 ? ceiling : kStorey;
    const bool gallery = style == plh::OpenTunnel && ceiling == 0;
    Mesh m = floorOf(style, f);
    if (gallery) m += glassRoof();
    for (int side = 0; side < plh::kDirections; ++side) {
        m += wall(walls[side], height, f, side, vault);
        if (gallery) m += glazing(walls[side], side);
        // A post where this side's wall meets the next one's.
        const int next = (side + 1) % plh::kDirections;
        if (walls[side] != plh::Open && walls[next] != plh::Open) {
            const double top = walls[side] == plh::FullWall && walls[next] == plh::FullWall ? height : kParapet + 60;
            m += box({kHalf - 220, kHalf - 220, 0}, {kHalf, kHalf, top}, f.trim).turned({-90.0 * side, 0, 0});
        }
    }
    if (ceiling > 0) m += ceilingAt(ceiling, f);
    return m;
}

// What stands against the front wall of a decorated junction. Round things are drawn along -z and tipped
// forward onto the wall, so that they stand out into the room.
Mesh decoration(int number, bool tunnel) {
    const double wallFace = kHalf - kWallDepth;
    const auto onWall = [&](Mesh piece, double z) { return piece.moved({0, wallFace, z}); };
    if (tunnel) {
        switch (number) {
            case 0: return onWall(box({-1800, -160, 0}, {1800, 0, 160}, kDucts).repeated(3, {0, 0, 260}), 2200);
            case 1:
                return onWall(box({-450, -200, -600}, {450, 0, 600}, Surface(kDarkSteel)), 1600) +
                       onWall(box({-380, -210, -80}, {380, -200, 80}, Surface(kAlarmRed).glowing()), 1900);
            case 2:
                return onWall(box({-900, -80, -500}, {900, 0, 500}, Surface(kDarkSteel)), 1800) +
                       onWall(box({-850, -90, -40}, {850, -80, 40}, kTrim).repeated(7, {0, 0, 130}), 1420);
            case 3:
                return onWall(box({-700, -40, -500}, {700, 0, 500}, Surface(0xE8C020)), 1900) +
                       onWall(box({-500, -50, -60}, {500, -40, 60}, Surface(kBlack)).repeated(3, {0, 0, 250}), 1650);
            case 4:
                return onWall(box({-300, -180, 0}, {-240, 0, 3400}, Surface(kSteel)) +
                                  box({240, -180, 0}, {300, 0, 3400}, Surface(kSteel)) +
                                  box({-240, -120, 0}, {240, -80, 60}, Surface(kSteel)).repeated(11, {0, 0, 300}),
                              0);
            default:
                return onWall(torus(400, 50, 16, 6, Surface(kAlarmRed)).turned({0, -90, 0}), 1500) +
                       onWall(cylinder(80, -300, 0, 8, kDucts).turned({0, -90, 0}), 1500);
        }
    }
    switch (number) {
        case 0:
            return onWall(cylinder(700, -80, 0, 24, Surface(kMarble)).turned({0, -90, 0}), 4600) +
                   onWall(box({-30, -100, -500}, {30, -80, 80}, Surface(kBlack)), 4600);  // the bank's clock
        case 1:
            return onWall(box({-1100, -60, -800}, {1100, 0, 800}, Surface(kBrass)), 3800) +
                   onWall(box({-950, -70, -650}, {950, -60, 650}, Surface(0x2E3C5A)), 3800);  // the founder
        case 2: {
            Mesh boxes;  // safe deposit boxes, brass on steel
            for (int row = 0; row < 5; ++row)
                for (int column = -4; column <= 4; ++column)
                    boxes += box({column * 500.0 - 220, -60, row * 520.0 + 400},
                                 {column * 500.0 + 220, 0, row * 520.0 + 860}, Surface(row % 2 ? kSteel : 0x8A929E));
            return onWall(boxes, 0);
        }
        case 3:
            return onWall(cylinder(1500, -220, 0, 32, Surface(kSteel).smooth()).turned({0, -90, 0}), 1700) +
                   onWall(torus(450, 70, 16, 6, Surface(kBrass)).turned({0, -90, 0}), 1700).moved({0, -260, 0});
        case 4:
            return onWall(box({-1200, -40, -700}, {1200, 0, 700}, Surface(kWood)), 1800) +
                   onWall(box({-1000, -50, -200}, {-300, -40, 500}, Surface(kPaper)), 1800) +
                   onWall(box({200, -50, -500}, {900, -40, 300}, Surface(kPaper)), 1800);
        case 5:
            return onWall(cylinder(260, -120, 0, 16, Surface(kAlarmRed)).turned({0, -90, 0}), 2600) +
                   onWall(box({-80, -60, -1200}, {80, 0, -300}, Surface(kSteel)), 2600);
        default:
            return box({-1400, wallFace - 500, 0}, {1400, wallFace, 450}, Surface(kWood)) +
                   cylinder(300, 0, 600, 10, Surface(0x8A5A3A)).moved({1900, wallFace - 400, 0}) +
                   ellipsoid({500, 500, 600}, 10, Surface(0x2F6A30)).moved({1900, wallFace - 400, 1000});
    }
}

void saveDecorated(Output& out, std::string_view name, int number, bool tunnel, bool vault) {
    const double ceiling = tunnel ? plh::kDecoratedTunnelCeiling : plh::kDecoratedRoomCeiling;
    const Mesh m = section(plh::kDecoratedWalls, tunnel ? plh::FullTunnel : plh::Room, ceiling,
                           vault ? kVaultFinish : kLevelFinish, vault);
    saveModel(out, "models/" + std::string(name) + ".bin", m + decoration(number, tunnel));
}

// A wall across the passage, with an opening for the two leaves.
// A door's cell is built of its two frames and its leaves alone: each frame carries the floor, the side walls and
// the ceiling of its half of the cell, from the cell's edge (behind it) to the cell's centre (ahead).
Mesh doorFrame(const Finish& f) {
    const double open = 1300, top = 3000, inner = kHalf - kWallDepth;
    const double edge = -plh::kDoorPieceOffset, centre = plh::kDoorPieceOffset;
    Mesh m = box({-kHalf, -80, 0}, {-open, 80, kStorey}, f.walls) + box({open, -80, 0}, {kHalf, 80, kStorey}, f.walls) +
             box({-open, -80, top}, {open, 80, kStorey}, f.walls) +
             box({-open - 60, -110, 0}, {-open, 110, top + 60}, f.trim) +
             box({open, -110, 0}, {open + 60, 110, top + 60}, f.trim) +
             box({-open, -110, top}, {open, 110, top + 60}, f.trim) +
             box({-300, -120, top + 150}, {300, -100, top + 350}, f.lamps);
    m += box({-kHalf, edge, -80}, {kHalf, centre, 0}, f.floor) +
         box({-kHalf, edge, kStorey}, {kHalf, centre, kStorey + 80}, f.ceiling);
    for (const double side : {-1.0, 1.0}) {
        m += box({side * inner, edge, 0}, {side * kHalf, centre, kStorey}, f.walls);
        m += box({side * (inner - 30), edge, 0}, {side * inner, centre, 180}, f.trim);  // skirting
    }
    return m;
}

Mesh rail() {
    Mesh m = tube({{{0, -kHalf, 1000}, 45}, {{0, kHalf, 1000}, 45}}, 8, kRails);
    for (int post = -2; post <= 2; ++post) m += cylinder(35, 0, 1000, 6, kRails).moved({0, post * 1200.0, 0});
    return m;
}

void saveSingles(Output& out) {
    saveModel(out, "models/FTUNDOOR.bin", doorFrame(kLevelFinish));
    saveModel(out, "models/ZTUNDOOR.bin", doorFrame(kVaultFinish));
    saveModel(out, "models/Rail.bin", rail());
    saveModel(
        out, "models/ROOMROOF.bin",
        box({-kHalf, -kHalf, -100}, {kHalf, kHalf, 0}, kCeiling) + box({-500, -500, -120}, {500, 500, -100}, kLamps));
    saveModel(out, "models/ROOMWALL.bin",
              box({-kHalf, -kWallDepth, 0}, {kHalf, kWallDepth, kTallRoom}, kWalls) +
                  box({-kHalf, -90, 1150}, {kHalf, 90, 1250}, kTrim));
    saveModel(out, "models/ROOMCOVE.bin",
              sideExtrusion({{0, kTallRoom}, {-500, kTallRoom}, {0, kTallRoom - 500}}, -kHalf, kHalf, kTrim));
    for (const auto& [name, finish, vault] :
         {std::tuple{"ROOMDWAY", kLevelFinish, false}, std::tuple{"ZOOMDWAY", kVaultFinish, true}}) {
        Mesh m = floorOf(plh::Room, finish) + ceilingAt(kTallRoom, finish);
        for (int corner = 0; corner < 4; ++corner)
            m += box({kHalf - 400, kHalf - 400, 0}, {kHalf, kHalf, kTallRoom}, finish.trim)
                     .turned({90.0 * corner, 0, 0});
        saveModel(out, std::string("models/") + name + ".bin", m);
    }
}

}  // namespace

void saveSections(Output& out) {
    for (const plh::SectionKind& kind : plh::kSectionKinds) {
        if (!kind.setsWalls || kind.shape == plh::RoomDoorway) continue;
        const double ceiling = ceilingOf(kind.ceiling);
        saveModel(out, "models/" + std::string(kind.model) + ".bin",
                  section(kind.walls, kind.style, ceiling, kLevelFinish, false));
        if (!kind.variant.empty())
            saveModel(out, "models/" + std::string(kind.variant) + ".bin",
                      section(kind.walls, kind.style, ceiling, kVaultFinish, true));
    }
    saveSingles(out);
    for (int number = 0; number < plh::kRoomDecorations; ++number) {
        saveDecorated(out, plh::kDecoratedRoomModels[number], number, false, false);
        saveDecorated(out, plh::kDecoratedVaultModels[number], number, false, true);
    }
    for (int number = 0; number < plh::kTunnelDecorations; ++number)
        saveDecorated(out, plh::kDecoratedTunnelModels[number], number, true, false);
}

}  // namespace models
