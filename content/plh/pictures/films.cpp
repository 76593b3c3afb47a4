#include "content/plh/pictures/films.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/base/random.h"
#include "content/kit/flic/flic_file.h"
#include "content/kit/mesh/render.h"
#include "content/kit/mesh/solids.h"
#include "content/kit/picture/filters.h"
#include "content/kit/picture/lettering.h"
#include "content/plh/cast/cast.h"
#include "content/plh/pictures/host.h"
#include "content/plh/pictures/scenery.h"
#include "games/PLH/defs/films.h"

namespace pictures {
namespace {

using namespace kit;

// A frame of this size always packs.
constexpr int kWidth = plh::kFilmWidth, kHeight = plh::kFilmHeight;
// The game shows a frame of the file at every render: about 48 a second while a film runs, and never more than a
// frame a field. Each picture is held for two frames of the file, which halves the file.
constexpr double kFramesPerSecond = 48;
constexpr int kHold = 2;
constexpr int kMillisecondsPerFrame = 20;

constexpr Color kGold = 0xF0C040, kMarble = 0xD9D3C7;

// A film that attract stops after a number of frames comes to rest on the picture it stops at; one that plays on
// is drawn for its time.
using Drawing = std::function<Picture(double time, double rest)>;  // seconds from the film's start

// When a frame of the file is shown, from the film's start.
constexpr double atFrame(int frame) { return frame / kFramesPerSecond; }

// When the picture shows that attract first stops a film at: the last one its fewest limited frames reach.
double restingTime(std::string_view file) {
    int fewest = plh::MostFramesShown(file);
    for (const plh::FilmShowing& showing : plh::kAttractFilms)
        if (file == showing.file && showing.frameLimit != 0) fewest = std::min(fewest, showing.frameLimit);
    return atFrame(fewest - kHold);
}

Picture pelicanOverTheMoon(double time, double rest) {
    const double t = ramp(0, rest, time);
    Picture p = nightSky(kWidth, kHeight, 3);
    moon(p, {200, 78}, 46);
    const Point at{mix(20, 236, t), mix(104, 62, t) + 4 * sine(t * 720)};
    p.fill(pelican(at, 1.5 + 0.8 * t, sine(time * 1300)), Color(0x020308));
    p.fill(rooftops(kWidth, kHeight, kHeight - 6, 9), Color(0x03040A));
    return p;
}

Picture bankAtNight(double time, double rest) {
    const double t = smoothRamp(0, rest, time);
    Picture p = nightSky(kWidth, kHeight, 5);
    moon(p, {mix(60, 48, t), mix(44, 36, t)}, mix(18, 24, t));
    // Two searchlights sweep the sky from behind the roofs and come to rest crossed over the bank.
    for (const double side : {-1.0, 1.0}) {
        const Point foot{kWidth / 2.0 + side * 130, kHeight};
        const double angle = side * mix(40, 14, t) + 6 * sine(time * 200);
        const Point tip = foot + Point{sine(angle) * -260 * side * side, -cosine(angle) * 260};
        p.fill(Shape::polygon({foot, tip + Point{-18, 0}, tip + Point{18, 0}}),
               Paint::linear(foot, tip, {Color(0xC0D0FF).withAlpha(0.35), Color(0xC0D0FF).withAlpha(0)}), Blend::Add);
    }
    p.fill(rooftops(kWidth, kHeight, kHeight - 40 + 30 * t, 21), Color(0x070912));
    bankFront(p, {kWidth / 2.0, mix(150, 112, t)}, mix(0.45, 0.82, t), ramp(0.25, 0.85, t));
    p.fill(Shape::rectangle(Box(0, kHeight - 8, kWidth, 8)), Color(0x06070C));
    return p;
}

// The four crew, posed. A walk's phase runs from 0 to 1 over one stride of each leg.
Pose walking(double phase, double stride) {
    const double s = sine(phase * 360), lift = std::max(0.0, cosine(phase * 360)),
                 other = std::max(0.0, -cosine(phase * 360));
    return {{"thigh.right", {.pitch = stride * s}},
            {"thigh.left", {.pitch = -stride * s}},
            {"shin.right", {.pitch = -1.4 * stride * lift}},
            {"shin.left", {.pitch = -1.4 * stride * other}},
            {"foot.right", {.pitch = 0.4 * stride * lift}},
            {"foot.left", {.pitch = 0.4 * stride * other}},
            {"arm.right", {.pitch = 5 - 0.8 * stride * s, .roll = 8}},
            {"arm.left", {.pitch = 5 + 0.8 * stride * s, .roll = -8}},
            {"forearm.right", {.pitch = 15}},
            {"forearm.left", {.pitch = 15}},
            {"chest", {.turn = 0.2 * stride * s}}};
}

Mesh crook(cast::Crook who, const Pose& pose, Vec3 spot, double turn) {
    static const std::array<std::array<Mesh, cast::kCrewParts>, cast::kCrooks> parts = [] {
        std::array<std::array<Mesh, cast::kCrewParts>, cast::kCrooks> all;
        for (int who = 0; who < cast::kCrooks; ++who) {
            all[who] = cast::crewParts(static_cast<cast::Crook>(who));
            for (Mesh& part : all[who]) part = cast::inSeatColours(part, who);  // each in the seat it is first shown at
        }
        return all;
    }();
    const auto& own = parts[who];
    const Mesh figure = cast::crewRig().assemble({own.begin(), own.end()}, pose);
    return figure.placed(Placement::turned({turn}, spot + kUp * cast::kRestHeight));
}

// Behind a side door of the bank a lock gives; the door swings in, and the crew stand in the light of the hall.
Picture theSideDoor(double time, double rest) {
    const double open = smoothRamp(atFrame(10), rest, time);  // the lock gives at frame 10
    Picture p(kWidth, kHeight, Paint::down({0x101420, 0x05060A}));
    const Box doorway(78, 16, 164, 174);
    // The hall beyond, and the crew in it against the light.
    Picture hall(kWidth, kHeight, Paint::radial({160, 80}, 150, {0xFFE6B0, 0xC08A40, 0x402810}));
    const Camera camera{{0, -7600, 1500}, {0, 0, 1350}, 42};
    Mesh crew;
    for (int who = 0; who < cast::kCrooks; ++who) {
        const double x = -1000 + 760.0 * who;
        crew += crook(static_cast<cast::Crook>(who), walking(0.1 * who, 6 * (1 - open)), {x, 300.0 * (who % 2), 0},
                      180 + 8 * (who - 1.5));
    }
    hall.draw(render(crew, camera, kWidth, kHeight, {.ambient = 0.15, .directional = 0.35}));
    p.draw(cropped(hall, doorway), {doorway.x, doorway.y});
    // The door, turning on its left hinge towards us.
    const double w = doorway.width * std::cos(open * 1.35);
    const double bulge = 26 * std::sin(open * 1.35);
    p.fill(Shape::polygon({{doorway.x, doorway.y},
                           {doorway.x + w, doorway.y - bulge},
                           {doorway.x + w, doorway.y + doorway.height + bulge},
                           {doorway.x, doorway.y + doorway.height}}),
           Paint::linear({doorway.x, 0}, {doorway.x + std::max(w, 1.0), 0}, {0x4A3A2A, 0x2A2018}));
    const Point handle{doorway.x + w * 0.86, doorway.y + 96};
    p.fill(Shape::circle(handle, 4), Color(0xC8A050));
    if (open < 0.05) {  // the pick in the lock, and the gloved hand that turns it
        const double twist = 10 * sine(time * 2400);
        p.stroke(Shape::line({handle + Point{0, 10}, handle + Point{40, 36 + twist}}), Color(0xB0B8C0), 2);
        const Point glove = handle + Point{44, 40 + twist};
        p.fill(Shape::rectangle(Box(glove.x - 8, glove.y - 12, 46, 30), 10), Color(0x18181C));
        p.fill(Shape::rectangle(Box(glove.x - 14, glove.y - 8, 18, 9), 4), Color(0x222228));  // finger and thumb
        p.fill(Shape::rectangle(Box(glove.x - 10, glove.y + 4, 14, 8), 4), Color(0x222228));
        p.fill(Shape::rectangle(Box(glove.x + 30, glove.y - 14, 40, 34), 6), Color(0x1E1F26));  // the sleeve
    }
    p.stroke(Shape::rectangle(doorway), Color(0x2A2E3A), 6);
    p.fill(Shape::polygon({{doorway.x, doorway.y + doorway.height},
                           {doorway.x + doorway.width, doorway.y + doorway.height},
                           {kWidth, kHeight},
                           {0, kHeight}}),
           Paint::down({Color(0xFFD890).withAlpha(0.5 * open), Color(0xFFD890).withAlpha(0)}), Blend::Add);
    return p;
}

// Across the dark lobby to the old locksmith, who waves from behind his desk.
Picture orvelInTheLobby(double time, double rest) {
    const double t = smoothRamp(0, rest, time);
    const double pan = mix(-140, 0, t);
    Picture p(kWidth, kHeight, Paint::down({0x1A1410, 0x0A0806}));
    for (int i = -2; i < 6; ++i) {  // pillars and the pools of lamplight between them
        const double x = 40 + 90.0 * i + pan;
        glow(p, {x + 45, 60}, 60, Color(kLamp).withAlpha(0.22));
        p.fill(Shape::rectangle(Box(x, 0, 22, kHeight)), Paint::down({0x6A6258, 0x2A2620}));
    }
    p.fill(Shape::rectangle(Box(0, 150, kWidth, 49)), Paint::down({0x7A1F2B, 0x2A0A0E}));  // the carpet
    const int frame = static_cast<int>(time * 12) % 20;
    const Picture host = resized(orvel(frame), 148, 193);
    p.draw(host, {86 + pan * 1.4, 12});
    p.fill(Shape::rectangle(Box(70 + pan * 1.4, 150, 180, 49), 3), Paint::down({0x6B4A2E, 0x3A2818}));  // his desk
    p.fill(Shape::rectangle(Box(70 + pan * 1.4, 146, 180, 6), 2), Color(0x8A6A44));
    letter(p, "ORVEL", Box(110 + pan * 1.4, 164, 100, 18), {.font = Font::SerifBold, .fill = kGold, .outlineWidth = 1});
    return p;
}

// The great round door: its wheel spins, the bolts draw back, it swings aside and gold light floods out.
Picture theVaultDoor(double time, double /*rest*/) {
    const double spin = smoothRamp(0, 1.6, time) * 540, swing = smoothRamp(1.8, 3.8, time);
    const Point centre{160, 100};
    Picture p(kWidth, kHeight, Paint::down({0x2A2E36, 0x101216}));
    for (int row = 0; row < 8; ++row)  // the steel plates of the wall
        p.stroke(Shape::line({{0, row * 26.0}, {kWidth, row * 26.0}}), Color(0x3A3E48), 1);
    const double inside = 84;
    p.fill(Shape::circle(centre, inside + 16), Paint::radial(centre, inside + 16, {0x1A1C20, 0x50545C}));  // the frame
    // The strongroom within: shelves of gold bars in a warm light, a few glinting.
    Picture room(kWidth, kHeight, Paint::radial(centre + Point{0, -20}, inside * 1.3, {0xFFE8A0, 0xB07830, 0x3A2410}));
    for (int shelf = 0; shelf < 4; ++shelf) {
        const double y = centre.y - 46 + shelf * 30.0;
        room.fill(Shape::rectangle(Box(centre.x - inside, y + 12, 2 * inside, 4)), Color(0x4A3018));
        for (int bar = 0; bar < 14; ++bar) {
            const double x = centre.x - inside + 6 + bar * 12.0 + (shelf % 2) * 6;
            room.fill(Shape::polygon({{x, y + 12}, {x + 10, y + 12}, {x + 8, y + 4}, {x + 2, y + 4}}),
                      Paint::down({0xFFE070, 0xC88C18}));
            if (std::fmod(bar * 0.37 + shelf * 0.21 + time * 1.2, 1.0) < 0.06)
                glow(room, {x + 5, y + 6}, 7, Color(0xFFFFE0).withAlpha(0.9));
        }
    }
    Picture opening(kWidth, kHeight);
    opening.fill(Shape::circle(centre, inside), kWhite);
    opening.draw(room, {}, 1, Blend::Inside);
    p.draw(opening);
    glow(p, centre, 150 * swing, Color(0xFFD060).withAlpha(0.25 * swing));
    // The door itself, seen narrower as it turns on its hinge at the right.
    const double squeeze = std::cos(swing * 1.45);
    const double offset = (1 - squeeze) * (inside + 10);
    const Shape door = Shape::ellipse(Box(centre.x - (inside + 10) * squeeze + offset, centre.y - inside - 10,
                                          2 * (inside + 10) * squeeze, 2 * (inside + 10)));
    p.fill(door, Paint::radial(centre + Point{offset - 20, -30}, 130, {0xB8C0CC, 0x6A7280, 0x2A2E36}));
    const Point hub{centre.x + offset, centre.y};
    for (int bolt = 0; bolt < 16; ++bolt) {  // the rim's bolts, drawn back once the wheel has turned
        const double a = bolt * 22.5, reach = (inside + 2) - 10 * smoothRamp(1.0, 1.6, time);
        p.fill(
            Shape::circle({hub.x + cosine(a) * reach * squeeze, hub.y + sine(a) * reach}, 4 * std::max(squeeze, 0.3)),
            Color(0x4A505A));
    }
    p.stroke(Shape::ellipse(Box(hub.x - 60 * squeeze, hub.y - 60, 120 * squeeze, 120)), Color(0x4A505A), 3);
    for (int spoke = 0; spoke < 3; ++spoke) {
        const double a = spin + spoke * 120;
        const Point tip{hub.x + cosine(a) * 52 * squeeze, hub.y + sine(a) * 52};
        p.stroke(Shape::line({{hub.x - (tip.x - hub.x), hub.y - (tip.y - hub.y)}, tip}), Color(0xC8A050), 6);
    }
    p.fill(Shape::circle(hub, 12), Color(0xD8B060));
    return p;
}

// From behind the crew as they walk down the marble corridor, past a camera, towards the lasers; we follow, but
// they draw slowly ahead.
constexpr double kCrewSpeed = 1500;  // a step of about a metre a second
constexpr double kFollowing = 0.75;  // of their speed

Picture theLongCorridor(double time, double /*rest*/) {
    Picture p(kWidth, kHeight, Color(0x000000));
    const double followed = time * kCrewSpeed * kFollowing;
    const Camera camera{{0, followed - 3000, 2300}, {0, followed + 20000, 1500}, 62};
    static const Mesh hall = [] {
        Mesh m = box({-2600, -4000, -60}, {2600, 70000, 0}, Surface(kMarble));
        m += box({-2700, -4000, 0}, {-2600, 70000, 4200}, Surface(0x6A5A48));
        m += box({2600, -4000, 0}, {2700, 70000, 4200}, Surface(0x6A5A48));
        m += box({-2700, -4000, 4200}, {2700, 70000, 4300}, Surface(0x2A2420));
        for (int i = 0; i < 24; ++i) {
            const double y = i * 3000.0;
            m += box({-2600, y, 0}, {2600, y + 1500, 10}, Surface(0x3A3430));  // the dark bands of the floor
            for (const double x : {-2500.0, 2500.0}) {
                m += box({x - 150, y, 0}, {x + 150, y + 400, 4200}, Surface(0xB8AE9C));
                m += box({x - 60, y + 1400, 3000}, {x + 60, y + 1600, 3300}, Surface(kLamp).glowing());
            }
        }
        m += box({2300, 12000, 3400}, {2600, 12400, 3700}, Surface(0x202020)) +  // a camera on the wall
             box({2200, 12100, 3450}, {2300, 12300, 3650}, Surface(0xE02020).glowing());
        return m;
    }();
    p.draw(render(hall, camera, kWidth, kHeight, {.ambient = 0.45, .directional = 0.5}));
    Mesh crew;
    for (int who = 0; who < cast::kCrooks; ++who) {
        const double stride = 28, walked = time * kCrewSpeed + who * 500;
        const double x = -1000 + 760.0 * who;
        crew +=
            crook(static_cast<cast::Crook>(who), walking(walked / 2600, stride), {x, walked + (who % 2) * 900, 0}, 0);
    }
    // The lasers further on come on one by one, and sweep.
    for (int beam = 0; beam < 3; ++beam) {
        if (time < 2.0 + beam * 1.5) continue;
        const double y = 24000 + beam * 2500, z = 900 + 500 * beam + 300 * sine(time * 70 + beam * 50);
        crew += box({-2600, y - 40, z - 40}, {2600, y + 40, z + 40}, Surface(0xFF3030).glowing())
                    .turned({0, 0, 8 * sine(time * 50 + beam * 80)});
    }
    p.draw(render(crew, camera, kWidth, kHeight, {.ambient = 0.35, .directional = 0.7}));
    return p;
}

// The name of the game drops in word by word, and a glint runs over it while the stars turn.
Picture theName(double time, double /*rest*/) {
    Picture p = nightSky(kWidth, kHeight, 17);
    moon(p, {270, 40}, 20);
    p.fill(pelican({150, 150}, 2.4, 0.3 * sine(time * 180)), Color(0x000000).withAlpha(0.6));
    const Lettering style{.font = Font::Heavy,
                          .fill = Paint::down({0xFFF4B0, 0xF0B030, 0xA06010}),
                          .outline = 0x201000,
                          .outlineWidth = 2.5,
                          .shadow = 0x000000,
                          .shadowOffset = {3, 3}};
    const double first = smoothRamp(0, 0.25, time), second = smoothRamp(0.3, 0.55, time);
    const auto drop = [](double t) { return (1 - t) * -120 + 6 * std::sin(t * 9) * (1 - t); };
    Picture name(kWidth, kHeight);
    letter(name, "PELICAN", Box(20, 30 + drop(first), 279, 58), style);
    letter(name, "HEIST", Box(60, 96 + drop(second) * -1.2, 199, 58), style);
    const double glint = std::fmod(time, 3.0) / 1.2;
    if (time > 0.8 && glint < 1) {
        const double x = mix(10, 330, glint);
        name.fill(Shape::polygon({{x, 24}, {x + 18, 24}, {x - 22, 160}, {x - 40, 160}}), Color(0xFFFFF0).withAlpha(0.6),
                  Blend::Inside);
    }
    p.draw(name);
    letter(p, "A NIGHT TO REMEMBER", Box(60, 172, 199, 12),
           {.font = Font::SansBold, .fill = Color(0xE0E0F0).withAlpha(ramp(0.8, 1.6, time)), .tracking = 0.3});
    return p;
}

// The drawing of each showing, in attract's order. A film shown twice is drawn once, for its first showing.
std::array<Drawing, plh::kAttractFilms.size()> drawings() {
    return {pelicanOverTheMoon, bankAtNight, theSideDoor, orvelInTheLobby, theVaultDoor, theLongCorridor, {}, theName};
}

}  // namespace

void saveFilms(Output& out) {
    const auto drawn = drawings();
    std::set<std::string_view> saved;
    for (std::size_t showing = 0; showing < plh::kAttractFilms.size(); ++showing) {
        const std::string_view file = plh::kAttractFilms[showing].file;
        if (!saved.insert(file).second) continue;
        const Drawing& draw = drawn[showing];
        if (!draw) throw std::runtime_error("no drawing for " + std::string(file));
        const int pictures = (plh::MostFramesShown(file) + kHold - 1) / kHold;
        const double rest = restingTime(file);
        const auto picture = [&](int number) { return draw(number * kHold / kFramesPerSecond, rest); };
        std::string path(file);
        std::ranges::replace(path, '\\', '/');
        saveFlic(out, path, pictures, kMillisecondsPerFrame, picture, kHold);
    }
}

}  // namespace pictures
