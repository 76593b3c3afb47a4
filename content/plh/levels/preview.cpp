#include "content/plh/levels/preview.h"

#include "content/kit/picture/lettering.h"
#include "content/plh/levels/design/terrain.h"

namespace heist {
namespace {

constexpr double kPixels = 24;  // a cell's width in the plan
constexpr double kTitle = 28;

kit::Point centreOf(int gx, int gy) { return {(gx + 0.5) * kPixels, kTitle + (kGridSide - gy - 0.5) * kPixels}; }

kit::Color floorColour(const LevelRecord& record) {
    if (record.subtype == DoorSection) return 0x8A6A30;
    switch (record.style) {
        case Room:
        case DecoratedRoom: return 0x4C5A78;
        case OpenTunnel: return 0x5E6E58;
        default: return 0x3A3E44;
    }
}

void drawWalls(kit::Picture& plan, const Terrain& terrain) {
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (!terrain.at(cell).section) continue;
        const kit::Point c = centreOf(cellX(cell), cellY(cell));
        const double h = kPixels / 2;
        const kit::Point corners[] = {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
        for (int side = 0; side < kDirections; ++side) {
            const int wall = terrain.at(cell).walls[side];
            if (wall == Open) continue;
            // Sides north, east, south and west are the plan's top, right, bottom and left edges.
            const kit::Point a = corners[side], b = corners[(side + 1) % 4];
            plan.stroke(kit::Shape::line({a, b}), (wall & 1) ? kit::Color(0xE8E4D8) : kit::Color(0xC08040),
                        (wall & 1) ? 2.0 : 1.2);
        }
    }
}

void drawThing(kit::Picture& plan, const LevelRecord& record) {
    const kit::Point c = centreOf(record.gx, record.gy);
    static constexpr std::uint32_t kSeats[] = {0xE03030, 0xE0D020, 0x3060F0, 0x30C040};
    switch (record.kind) {
        case PlayerStart: plan.fill(kit::Shape::star(c, 9, 4, 5), kSeats[record.subtype & 3]); return;
        case TargetObject:
            if (record.subtype == SpecialTarget) {
                plan.fill(kit::Shape::circle(c, 8), 0xFFD040).stroke(kit::Shape::circle(c, 8), kit::kBlack, 1.5);
            } else {
                const std::uint32_t colour = record.subtype < 4 ? kSeats[record.subtype] : 0xFFFFFF;
                const CellStep step = kSteps[record.direction & 3];
                const kit::Point at{c.x + step.dx * 7, c.y - step.dy * 7};
                plan.fill(kit::Shape::rectangle({at.x - 4, at.y - 4, 8, 8}), colour);
            }
            return;
        case EnemyObject:
            plan.fill(kit::Shape::polygon({{c.x, c.y - 7}, {c.x + 6, c.y + 5}, {c.x - 6, c.y + 5}}), 0xFF5020);
            return;
        case ItemObject: {
            const std::uint32_t colour = record.subtype == Coin             ? 0xF0C040
                                         : record.subtype == FullCrate      ? 0x9A6A3A
                                         : record.subtype == Laser          ? 0xFF2080
                                         : record.subtype == Balloon        ? 0x80E0FF
                                         : record.subtype == SecurityCamera ? 0xB0B0B0
                                                                            : 0x606060;
            plan.fill(kit::Shape::circle(c, record.subtype <= GreenArrow ? 3 : 4),
                      record.subtype <= GreenArrow ? kSeats[record.subtype] : colour);
            return;
        }
        default: return;
    }
}

}  // namespace

void previewLevel(kit::Output& out, const LevelPlan& plan, std::span<const LevelRecord> records) {
    out.preview("levels", "Level " + std::to_string(plan.level), [&] {
        kit::Picture picture(int(kGridSide * kPixels), int(kTitle + kGridSide * kPixels), 0x101014);
        for (const LevelRecord& record : records) {
            if (record.kind != SectionObject) continue;
            const kit::Point c = centreOf(record.gx, record.gy);
            picture.fill(kit::Shape::rectangle({c.x - kPixels / 2, c.y - kPixels / 2, kPixels, kPixels}),
                         floorColour(record));
        }
        drawWalls(picture, terrainOf(records));
        for (const LevelRecord& record : records) drawThing(picture, record);
        kit::letter(picture, std::string(plan.title), {4, 4, kGridSide * kPixels - 8, kTitle - 10});
        return picture;
    });
}

}  // namespace heist
