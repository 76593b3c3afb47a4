#include "content/vk7/pictures/shots.h"

#include "content/vk7/cast/moves.h"
#include "content/vk7/cast/posing.h"
#include "content/vk7/cast/wyvorn.h"
#include "content/vk7/pictures/backdrops.h"
#include "content/vk7/pictures/logos.h"
#include "content/vk7/pictures/shrine.h"
#include "content/vk7/pictures/sky.h"
#include "content/vk7/pictures/sprites.h"
#include "content/vk7/pictures/stage.h"
#include "games/VK7/defs/files.h"

namespace pictures {
namespace {

using vk7::Character;

constexpr double kFacingCamera = 180, kFacingLeft = 90, kFacingRight = -90;
constexpr double kBeatRate = 28, kWalkRate = 34;  // frames of a clip a second
// Poses of the flourish picked for the stills; they need not meet the game's kFlourishStopFrame and kFlourishTurnFrame.
constexpr double kHeroFrame = 7, kTriumphFrame = 18;

// A curve from the first point to the last, drawn towards the two between.
struct Flight {
    Vec3 from, leaving, arriving, to;

    Vec3 at(double t) const {
        const Vec3 middle = mix(leaving, arriving, t);
        return mix(mix(mix(from, leaving, t), middle, t), mix(middle, mix(arriving, to, t), t), t);
    }
    Placement placement(double t) const { return Placement::facing(at(t), at(t + 0.01)); }
};

Picture courtBackdrop(Point moon, double moonRadius, double horizon, std::uint64_t seed) {
    Picture picture = filmSky(seed);
    drawMoon(picture, moon, moonRadius);
    drawCloudSea(picture, horizon, seed);
    return picture;
}

Picture sunburst(Point centre, Color color) {
    constexpr int kRays = 14;
    Picture picture(vk7::kFlicWidth, vk7::kFlicHeight,
                    Paint::radial(centre, 230, {color * 0.6, mix(color * 0.4, kNight, 0.7), kNight}));
    for (int ray = 0; ray < kRays; ++ray) {
        const Shape beam = Shape::polygon({{0, 0}, {400, -42}, {400, 42}}).turned(kFullTurn * ray / kRays);
        picture.fill(beam.moved(centre), Paint::radial(centre, 260, {color.withAlpha(0.4), color.withAlpha(0)}));
    }
    return picture;
}

// The raid, in seconds.
constexpr double kSwoopStart = 0.6, kShotFired = 2.75, kShotHits = 3.0, kBlastEnd = 3.5, kRaidEnd = 5.6;
constexpr Flight kSwoop{{17000, 16000, 12000}, {9000, 12000, 9000}, {7000, 1500, 3800}, {2200, 600, 4200}};
constexpr Flight kRetreat{kSwoop.to, {-3000, 2500, 4500}, {-3000, 14000, 8000}, {16000, 60000, 17000}};
constexpr Vec3 kGunnerSpot{-4300, -700, 0}, kMuzzle{-2500, -1000, 3350};

Mesh pursuer(double time) {
    if (time < kShotHits)
        return wyvorn(cast::wyvornFly().at(time * kBeatRate), kSwoop.placement(ramp(kSwoopStart, kShotHits, time)));
    const double frame = (time - kShotHits) * kBeatRate, rollEnd = cast::wyvornRoll().frameCount() - 1;
    const Pose pose = frame < rollEnd ? cast::wyvornRoll().at(frame) : cast::wyvornFly().at(frame - rollEnd);
    return wyvorn(pose, kRetreat.placement(ramp(kShotHits, kRaidEnd, time)));
}

Mesh gunner(const Raider& raider, double time) {
    const double recoil = time < kShotFired ? 0 : ramp(kShotFired + 0.3, kShotFired, time);
    const Pose aiming = cast::fire().at(19 * ramp(1.2, 2.2, time)) + cast::trunk(-10 * recoil) +
                        cast::gunArm({.swing = 22 * smoothRamp(1.6, 2.4, time) + 20 * recoil});
    const double joy = smoothRamp(4.1, 4.6, time);
    return raider.posed(mix(aiming, cast::flourish().at(kTriumphFrame), joy), kGunnerSpot,
                        mix(kFacingRight, -150, joy)) +
           shadowUnder(kGunnerSpot, 750);
}

Mesh thief(const Raider& raider, double time) {
    const Vec3 spot = mix(Vec3{4600, 1400, 0}, Vec3{-8600, 1400, 0}, time / kRaidEnd);
    return raider.posed(cast::eggWalk().at(time * kWalkRate) + cast::trunk(8), spot, kFacingLeft + 12) +
           shadowUnder(spot, 600);
}

void drawGunfire(Picture& picture, Point muzzle, Point target, double time) {
    if (time >= kShotFired && time < kShotHits) {
        const double flown = ramp(kShotFired, kShotHits, time);
        const Point head = muzzle + (target - muzzle) * flown;
        picture.stroke(Shape::line({muzzle, head}), Paint::linear(muzzle, head, {kFire.withAlpha(0.2), kPaleGold}), 4);
        shine(picture, head, 18, kGold);
        glint(picture, muzzle, 20 * (1 - flown), kPaleGold);
    } else if (time >= kShotHits && time < kBlastEnd) {
        const double age = ramp(kShotHits, kBlastEnd, time);
        shine(picture, target, 70, kFire.withAlpha(1 - age));
        picture.drawScaled(explosion(3 * age), Box(target.x, target.y, 0, 0).inset(-mix(28, 46, age)),
                           ramp(1, 0.75, age));
    }
}

// A band of light that crosses a picture as `progress` goes from 0 to 1.
Picture gleaming(Picture picture, double progress) {
    const double x = mix(-60, picture.width() + 20, progress);
    const Paint band =
        Paint::linear({x, 0}, {x + 40, 16}, {kWhite.withAlpha(0), kWhite.withAlpha(0.8), kWhite.withAlpha(0)});
    return picture.fill(Shape::rectangle(picture.box()), band, Blend::Inside);
}

}  // namespace

// The wyvorn comes out of the moon, and passes over the viewer's head.
Shot homecoming() {
    constexpr double kSeconds = 4.6;
    static constexpr Flight kApproach{
        {46000, 112000, 22000}, {4000, 40000, 6000}, {3000, 14000, -2500}, {-2200, -1500, 2600}};
    const Stage stage(cropped(panorama(), Box(8, 0, vk7::kFlicWidth, vk7::kFlicHeight)), {{}, kForward});
    return {kSeconds, [=](double time) {
                Picture picture =
                    stage.film(wyvorn(cast::wyvornFly().at(time * kBeatRate), kApproach.placement(time / kSeconds)));
                caption(picture, "HIGH ABOVE THE CLOUDS", time - 0.5);
                return picture;
            }};
}

Shot vigil() {
    const Stage stage(courtBackdrop({160, 88}, 62, 150, 11), {{0, -8200, 1500}, {0, 0, 2900}, 64}, court());
    const Mesh eggs = nest().moved({0, -1200, 0});
    return {3.6, [=](double time) {
                const double beat = time * kBeatRate, bob = 160 * sine(beat * 15 - 120);
                const Vec3 place{0, 3200, mix(3600, 9500, std::pow(ramp(1.5, 0, time), 2)) + bob};
                const Placement hovering = Placement::turned({kFacingCamera + 16 * sine(time * 110)}, place);
                Picture picture = stage.film(wyvorn(cast::wyvornHover().at(beat), hovering) + eggs);
                caption(picture, "THE WYVORN GUARDS ITS EGGS", time - 0.7);
                return picture;
            }};
}

Shot introduction(Character character) {
    struct Billing {
        Color color;
        std::string_view epithet;
    };
    constexpr Billing kBillings[] = {
        {0xFFC020, "THE HORNET"}, {0x48A0FF, "THE SHADOW"}, {0x30D070, "THE RANGER"}, {0xFF4830, "THE FLAME"}};
    const int number = games::numberOf(character);
    const Billing billing = kBillings[number];
    const double side = number % 2 == 0 ? -1 : 1;  // they stand left and right by turns
    const Stage stage(sunburst({160 + 78 * side, 84}, billing.color),
                      {{-1050 * side, -5600, 2300}, {-1050 * side, 0, 2450}, 42});
    const Raider raider(character);

    return {
        1.6, [=](double time) {
            const double away = std::pow(ramp(0.45, 0, time), 2);
            const Pose pose = cast::flourish().at(kHeroFrame * ramp(0.1, 0.8, time));
            Picture picture =
                stage.film(raider.posed(pose, {2200 * side * away, 0, 0}, kFacingCamera - side * (14 + 90 * away)));
            const double left = 84 - side * (72 + 200 * away);
            const Paint paint = Paint::down({kWhite, mix(billing.color, kWhite, 0.3), billing.color});
            letter(
                picture, kNames[number], {left, 62, 152, 40},
                {.font = Font::Heavy, .size = 30, .fill = paint, .outline = kInk, .outlineWidth = 2.5, .slant = 0.18});
            if (away == 0)
                letter(picture, billing.epithet, {left, 104, 152, 18},
                       {.size = 12, .outline = kInk, .outlineWidth = 2, .tracking = 0.15});
            return picture;
        }};
}

// Vega runs with an egg, the wyvorn swoops after her, and Sting drives it off.
Shot raid() {
    const Stage stage(courtBackdrop({232, 62}, 26, 122, 12), {{0, -11000, 3000}, {0, 0, 3000}, 58},
                      court() + nest().moved({4600, 3000, 0}));
    const Raider vega(Character::Vega, true), sting(Character::Sting);
    return {kRaidEnd, [=](double time) {
                Picture picture = stage.film(pursuer(time) + gunner(sting, time) + thief(vega, time));
                drawGunfire(picture, stage.onScreen(kMuzzle), stage.onScreen(kSwoop.to - kRight * 900), time);
                caption(picture, time < kBlastEnd ? "STEAL ONE AND RUN!" : "BRING IT HOME TO SCORE",
                        time < kBlastEnd ? time - 0.2 : time - kBlastEnd);
                return picture;
            }};
}

Shot curtainCall() {
    const Stage stage(courtBackdrop({160, 64}, 52, 140, 13), {{0, -12000, 2200}, {0, 0, 3750}, 56}, court());
    const std::vector<Raider> raiders{Raider(Character::Stealth), Raider(Character::Vega), Raider(Character::Sting),
                                      Raider(Character::Blaize)};
    const Picture title = titleLogo();
    return {3.8, [=](double time) {
                Mesh lineUp;
                for (int i = 0; const Raider& raider : raiders) {
                    const Vec3 spot{(i - 1.5) * 2100, 1200, 0};
                    const double frame = mix(kHeroFrame, kTriumphFrame, ramp(0.7, 1.5, time - 0.15 * i++));
                    lineUp += raider.posed(cast::flourish().at(frame), spot, kFacingCamera - spot.x / 200) +
                              shadowUnder(spot, 700);
                }
                const double top = 6 - 100 * std::pow(ramp(0.6, 0.2, time), 2);
                return stage.film(lineUp).draw(gleaming(title, ramp(1.6, 2.6, time)), {42, std::round(top)});
            }};
}

}  // namespace pictures
