#include "games/VK7/shows/selection_scene.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr Character kCharacters[] = {Character::Sting, Character::Stealth, Character::Vega, Character::Blaize};

struct Place {
    float x, y, heading;
};
constexpr games::EnumArray<Character, Place, kPlayableCharacters> kPlaces{{
    {0, 2000, -kPi / 2},
    {0, -2000, kPi / 2},
    {2000, 0, -kPi},
    {-2000, 0, 0},
}};
constexpr float kSignHeight = 3600;
constexpr int kNearestSignPriority = 1;  // or its owner's head would hide it
constexpr int kStandPriority = priority::kStarField + 1;

// The centre platform of the seat's own copy of the arena.
ARENAOBJ& standOf(int seat) { return arenaObjects[seat][Zone::Centre][0]; }

void turnStand(int seat, float heading) {
    standOf(seat).setRotation(orientation(heading));
    standOf(seat).send();
}

void buildCharacter(int seat, Character character) {
    auto& [figure, nameSign] = selectionFigures[seat][character];
    const Place& place = kPlaces[character];
    figure.character = character;
    FIGURE_init(figure, slots::selectionFigure(seat, games::numberOf(character)));
    figure.pos = {place.x, place.y, kRootHeight};
    figure.heading = place.heading;
    figure.startAnim(Anim::Walk);
    ANIM_set_pose(figure);

    CHARNAME_init(seat, character);
    nameSign.setPosition({place.x, place.y, kSignHeight});
    nameSign.send();
}

void show(int seat, Character character) {
    auto& [figure, nameSign] = selectionFigures[seat][character];
    FIGURE_add_to_views(figure, windowView[seat]);
    nameSign.addTo(windowView[seat]);
}

}  // namespace

int SELECTION_sector(float viewAngle) {
    constexpr float kEighth = kPi / 4;
    if (std::fabs(viewAngle) <= kEighth) return 3;
    if (std::fabs(viewAngle) > 3 * kEighth) return 1;
    return viewAngle > 0 ? 0 : 2;
}

void SELECTION_build(int seat) {
    showSky(windowView[seat]);
    standOf(seat).setPriority(kStandPriority);
    standOf(seat).send(PIX_UPDATE_ALL);
    standOf(seat).addTo(windowView[seat]);
    for (const Character character : kCharacters) {
        buildCharacter(seat, character);
        show(seat, character);
    }
}

void SELECTION_animate(int seat, float standHeading) {
    turnStand(seat, standHeading);
    const Character nearest = kCharacterInSector[SELECTION_sector(standHeading)];
    for (auto& [figure, nameSign] : selectionFigures[seat]) {
        ANIM_set_pose(figure);
        nameSign.setPriority(figure.character == nearest ? kNearestSignPriority : 0);
        nameSign.send();
    }
}

void SELECTION_hide(int seat, Character character) {
    auto& [figure, nameSign] = selectionFigures[seat][character];
    FIGURE_remove_from_views(figure, windowView[seat]);
    nameSign.removeFrom(windowView[seat]);
}

void SELECTION_show_only(int seat, Character character) {
    for (const Character other : kCharacters) SELECTION_hide(seat, other);
    show(seat, character);
}

void SELECTION_remove(int seat) {
    turnStand(seat, 0);
    standOf(seat).removeFrom(windowView[seat]);
    PIX_RemoveModelFromView(slots::kStarField, windowView[seat]);
    for (const Character character : kCharacters) SELECTION_hide(seat, character);
}

}  // namespace vk7
