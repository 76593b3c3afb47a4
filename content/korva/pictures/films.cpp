#include "content/korva/pictures/films.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/kit/flic/flic_file.h"
#include "content/korva/pictures/style.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/sounds.h"
#include "pc/format.h"

namespace pictures {
namespace {

// The game shows a frame of the file at every render; a new picture every other frame halves the file.
constexpr int kMillisecondsPerFrame = 20;
constexpr int kHold = 2;
constexpr double kPicturesPerSecond = 1000.0 / (kMillisecondsPerFrame * kHold);
constexpr int kWidth = korva::kFlicWidth, kHeight = korva::kFlicHeight;
constexpr Point kVanishing{kWidth / 2.0, kHeight * 0.45};

struct Cue {
    double seconds;
    int sound;
};

struct Film {
    std::string name;  // in the flics directory, without its extension
    double seconds;
    std::function<Picture(double time)> draw;
    std::vector<Cue> cues;
};

// Where a point at distance z (in sleepers) of the track stands on the screen.
Point onTrack(double x, double height, double z) {
    const double scale = 60 / z;
    return {kVanishing.x + x * scale, kVanishing.y + height * scale};
}

void drawRails(Picture& picture, double travelled) {
    for (int i = 0; i < 24; ++i) {
        const double z = 1 + i - std::fmod(travelled, 1.0);
        const double shade = std::clamp(3.0 / z, 0.0, 1.0);
        const Point l = onTrack(-1.4, 1, z), r = onTrack(1.4, 1, z);
        picture.stroke(Shape::line({l, r}), Color(0x7A5A3E) * shade, std::max(0.5, 5 / z));
    }
    for (const double side : {-1.0, 1.0})
        picture.stroke(Shape::line({onTrack(side, 1, 0.9), kVanishing + Point{side * 2, 4}}), kIron, 2);
}

// A ring of rough rock at distance z, lit by the torch on its left.
void drawArch(Picture& picture, double z, int number) {
    const double shade = std::clamp(4.0 / z, 0.0, 1.0);
    const Point a = onTrack(-3.9, 1, z), b = onTrack(-2.5, 1, z);
    const Point c = onTrack(2.5, 1, z), d = onTrack(3.9, 1, z);
    const double top = onTrack(0, -2.2, z).y, cap = onTrack(0, -3.0, z).y;
    const Shape left = Shape::polygon({a, b, {b.x, top}, {kVanishing.x, top - (top - cap) * 0.3}, {a.x, cap}});
    const Shape right = Shape::polygon({c, d, {d.x, cap}, {kVanishing.x, cap}, {c.x, top}});
    const Shape lintel = Shape::rectangle({a.x, cap - 2, d.x - a.x, top - cap + 2});
    const double rough = 0.85 + 0.15 * sine(number * 97.0);
    const Paint stone =
        Paint::down({Color(0x9A7A5C) * (shade * rough), Color(0x5A4232) * shade, Color(0x2A1C14) * shade});
    picture.fill(left + right + lintel, stone);
    const Point torch = onTrack(-2.3, -0.8, z);
    shine(picture, torch, 60 / z, kEmber.withAlpha(0.9 * shade));
    picture.fill(Shape::circle(torch, std::max(0.8, 3 / z)), kFlame);
}

constexpr double kEyes = 4.2;  // they open in the dark ahead

Picture caveRide(double time) {
    Picture picture(kWidth, kHeight, Paint::radial(kVanishing, 130, {0x5A2A10, 0x24140C, 0x080504}));
    const double travelled = time * 6;  // sleepers a second
    const double glow = ramp(3.5, 5.5, time);
    shine(picture, kVanishing, 18 + 60 * glow, kBlood.withAlpha(0.4 + 0.5 * glow));
    drawRails(picture, travelled);
    for (int i = 7; i >= 0; --i) {
        const double z = 0.8 + i * 2.5 - std::fmod(travelled / 2, 2.5);
        drawArch(picture, z, i - static_cast<int>(travelled / 5));
    }
    // Two eyes open in the dark ahead as the cart nears.
    if (time > kEyes) {
        const double open = smoothRamp(kEyes, kEyes + 0.5, time);
        for (const double side : {-1.0, 1.0})
            picture.fill(Shape::ellipse({kVanishing.x + side * 9 - 4, kVanishing.y - 6, 8, 3 * open}), Color(0xFFD040));
    }
    return picture;
}

// The keep on its crag, a storm over it and bats off the walls.
Shape keepOutline() {
    Shape crag = Shape::polygon(
        {{0, 150}, {0, 118}, {40, 110}, {78, 92}, {100, 96}, {150, 88}, {190, 104}, {240, 112}, {240, 150}});
    Shape keep = Shape::rectangle({96, 52, 40, 44}) + Shape::rectangle({84, 38, 14, 58}) +
                 Shape::rectangle({134, 30, 14, 66}) + Shape::polygon({{82, 38}, {91, 20}, {100, 38}}) +
                 Shape::polygon({{132, 30}, {141, 10}, {150, 30}});
    for (int i = 0; i < 5; ++i) keep += Shape::rectangle({97 + i * 8.0, 47, 5, 6});
    return crag + keep;
}

Shape bat(Point at, double size, double flap) {
    const double lift = size * 0.8 * sine(flap);
    return Shape::polygon({{at.x - size, at.y - lift},
                           {at.x - size * 0.4, at.y - lift * 0.3 + size * 0.2},
                           {at.x, at.y + size * 0.3},
                           {at.x + size * 0.4, at.y - lift * 0.3 + size * 0.2},
                           {at.x + size, at.y - lift},
                           {at.x, at.y - size * 0.2}});
}

Shape lightning(std::uint64_t seed) {
    Random random(seed);
    std::vector<Point> points{{170, 0}};
    while (points.back().y < 70) points.push_back(points.back() + Point{random.between(-12, 8), random.between(6, 14)});
    return Shape::line(points);
}

constexpr double kFlash = 2.2;

Picture keepInStorm(double time) {
    const double flash = time > kFlash ? std::exp(-(time - kFlash) * 5) : 0;
    Picture picture(
        kWidth, kHeight,
        Paint::down({mix(Color(0x05040C), 0xB0B0D0, flash), mix(Color(0x1A0E26), 0x8080A0, flash), 0x2A1420}));
    const Point moon{60, 40};
    shine(picture, moon, 40, Color(0xC02020).withAlpha(0.5));
    picture.fill(Shape::circle(moon, 16), Paint::radial(moon + Point{-4, -4}, 18, {0xFF8070, 0xB02018}));
    for (int i = 0; i < 3; ++i) {
        const double x = std::fmod(i * 90 + time * 14, 330) - 60;
        picture.fill(Shape::ellipse({x, 14 + i * 12.0, 90, 14}), Color(0x140A18).withAlpha(0.85));
    }
    if (flash > 0.2) picture.stroke(lightning(7), Color(0xF0F0FF).withAlpha(flash), 1.5);
    picture.fill(keepOutline(), mix(Color(0x050308), 0x303040, flash));
    for (const Point window : {Point{114, 66}, Point{139, 50}})
        shine(picture, window, 6 + 2 * sine(time * 900), kFlame.withAlpha(0.9));
    for (int i = 0; i < 9; ++i) {
        const double start = 0.3 + i * 0.22, age = time - start;
        if (age < 0) continue;
        const Point at{120 + 30 * sine(i * 70.0) + age * (i % 2 ? 70 : -80),
                       50 - age * (18 + i * 3) + 8 * sine(age * 500)};
        picture.fill(bat(at, 3 + age * 2.2, age * 1400 + i * 60), Color(0x000000).withAlpha(0.9));
    }
    return picture;
}

// The dragon of the deep rises from the lava, and breathes.
Shape dragonShape(Point at, double size, double flap) {
    const auto p = [&](double x, double y) { return at + Point{x * size, y * size}; };
    Shape body = Shape::ellipse({at.x - 14 * size, at.y - 6 * size, 28 * size, 20 * size});
    body += Shape::polygon({p(-5, -2), p(-4, -22), p(0, -30), p(6, -28), p(3, -20), p(5, -2)});
    body += Shape::polygon({p(-2, -30), p(-6, -38), p(0, -34), p(6, -38), p(4, -30)});  // horns
    const double lift = 18 * sine(flap);
    for (const double side : {-1.0, 1.0}) {
        body += Shape::polygon({p(side * 10, -2), p(side * 30, -20 - lift), p(side * 56, -28 - lift * 1.4),
                                p(side * 48, -14 - lift), p(side * 50, -4 - lift * 0.6), p(side * 38, -2 - lift * 0.4),
                                p(side * 36, 6), p(side * 14, 10)});
    }
    return body;
}

constexpr double kBreath = 3.4;

Picture dragonOfTheDeep(double time) {
    Picture picture(kWidth, kHeight, Paint::down({0x000000, 0x1A0604, 0x5A1406, 0xC04010}));
    for (int i = 0; i < 9; ++i) {
        const double x = i * 30.0 + 10 * sine(i * 130.0);
        picture.fill(Shape::polygon({{x - 10, 0}, {x + 10, 0}, {x + 2, 20 + 14 * std::abs(sine(i * 77.0))}}),
                     Color(0x0A0604));
    }
    const double rise = smoothRamp(0.2, 2.8, time);
    const Point at{kWidth / 2.0, mix(190, 86, rise)};
    const double size = 1.1 + 0.25 * rise;
    shine(picture, at, 70, kEmber.withAlpha(0.35));
    picture.fill(dragonShape(at, size, time * 330), Paint::down({0x2A0A08, 0x120404}));
    for (const double side : {-1.0, 1.0})
        picture.fill(Shape::circle(at + Point{side * 2.5 * size, -27 * size}, 1.3), Color(0xFFE060));
    if (time > kBreath) {
        const double blast = ramp(kBreath, kBreath + 1.6, time);
        const Point mouth = at + Point{0, -24 * size};
        const double reach = 40 + 200 * blast;
        // The breath billows: puffs that swell and redden as they leave the mouth, each frame a little otherwise.
        Random puffs(12);
        constexpr int kPuffs = 36;
        for (int i = kPuffs - 1; i >= 0; --i) {
            const double along = reach * (i + 0.5) / kPuffs, share = along / 240;
            const double sway = 0.32 * along * sine(puffs.between(0, 360) + time * 900);
            const Point centre = mouth + Point{sway, along};
            const double radius = 4 + 0.22 * along * puffs.between(0.8, 1.2);
            const Color heat = share < 0.25  ? mix(Color(0xFFF4C0), kFlame, share / 0.25)
                               : share < 0.6 ? mix(kFlame, kEmber, (share - 0.25) / 0.35)
                                             : mix(kEmber, Color(0x801808), (share - 0.6) / 0.4);
            picture.fill(Shape::circle(centre, radius), heat.withAlpha(0.22 * (1 - 0.5 * share)), Blend::Add);
        }
        shine(picture, mouth + Point{0, reach * 0.5}, reach, kFlame.withAlpha(0.6 * blast));
    }
    // Embers rise all the while.
    Random random(11);
    for (int i = 0; i < 40; ++i) {
        const double x = random.between(0, kWidth), speed = random.between(20, 50), phase = random.between(0, 10);
        const double y = kHeight - std::fmod(phase * 15 + time * speed, kHeight);
        picture.fill(Shape::circle({x + 4 * sine(time * 200 + i * 40.0), y}, 0.8), kFlame.withAlpha(0.8));
    }
    return picture;
}

std::vector<Film> films() {
    using namespace korva::sound;
    return {
        {"caveride",
         6,
         caveRide,
         {{0, kRolling}, {0.9, kClatter}, {2.2, kClatter}, {3.6, kClatter}, {kEyes, kCaveGrowl}}},
        {"keep", 6, keepInStorm, {{0, kOwl}, {0.4, kWings}, {kFlash, kThunder}, {3.2, kWings}, {4.4, kOwl}}},
        {"dragon", 6, dragonOfTheDeep, {{0.3, kDeepRumble}, {1.4, kWings}, {2.6, kDragonRoar}, {kBreath, kBurst}}},
    };
}

// Unlike a fade, it needs no colours of its own in the clip's one palette.
Picture throughIris(const Picture& picture, double opening) {
    const Point centre = picture.box().centre();
    Picture blades(picture.width(), picture.height(), kBlack);
    blades.fill(Shape::circle(centre, opening * std::hypot(centre.x, centre.y)), kWhite, Blend::Erase);
    return Picture(picture).draw(blades);
}

// The frame of the file at which a moment of the clip is first shown, counting from 1.
int frameAt(double seconds) { return 1 + static_cast<int>(seconds * kPicturesPerSecond) * kHold; }

}  // namespace

void saveFilms(Output& out) {
    std::string list = "REM Attract's clips, each followed by its file of sound cues.\n";
    for (const Film& film : films()) {
        const auto draw = [&](int number) {
            const double time = number / kPicturesPerSecond;
            return throughIris(film.draw(time), ramp(0, 0.4, std::min(time, film.seconds - time)));
        };
        const int pictures = 1 + static_cast<int>(film.seconds * kPicturesPerSecond);
        saveFlic(out, "flics/" + film.name + ".flc", pictures, kMillisecondsPerFrame, draw, kHold);
        std::string cues;
        for (const Cue& cue : film.cues) cues += pc::format("%d %d\n", frameAt(cue.seconds), cue.sound);
        out.writeText("flics/" + film.name + ".cue", cues);
        list += pc::format("flics\\%s.flc flics\\%s.cue\n", film.name, film.name);
    }
    out.writeText("runfiles/flics.dbs", list);
}

}  // namespace pictures
