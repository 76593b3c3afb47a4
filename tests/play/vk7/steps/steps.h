// What a player of VK7 does, as pieces of script that are joined with +. Seats are 1 and 2, times are seconds.
// Each step returns when the game is ready for the one that follows it here.
#pragma once

#include <initializer_list>
#include <string>

namespace steps {

using Script = std::string;

Script wait(double seconds);
Script until(const std::string& text, double seconds);
Script tap(int seat, const std::string& button);
Script shot(int seat, const std::string& name);                    // into NAME.png
Script record(int seat, const std::string& name);                  // into NAME.wav, to the end of the run
Script look(int seat, double degreesLeft, double degreesUp = 0);   // with head and gun
Script point(int seat, double degreesLeft, double degreesUp = 0);  // with the gun alone

// A pod runs several times faster while it draws nothing.
inline const Script kStopDrawing = "fault no-scene\n", kDraw = "mend no-scene\n";
Script glimpse(int seat, const std::string& name);  // a shot of such a pod, which takes 0.1 s

// Both from the same moment. Neither may hold an `until`.
Script together(const Script& first, const Script& second);

// As the game's own list has them. A game's clock starts at 90 s at least, whatever the length chosen.
enum MenuItem {
    SavedSettings,
    Start,
    Seconds60,
    Seconds120,
    Seconds180,
    Seconds240,
    Seconds270,
    Seconds300,
    Seconds330,
    Seconds360,
    ClearHiScores,
    KeepHiScores,
    NotLinked,
    LinkedMaster,
    LinkedSlave,
    BillboardsOn,
    BillboardsOff,
};

// From switching on, through the operator's menu, to the title.
Script awaitMenu();
Script chooseInMenu(std::initializer_list<MenuItem> items);  // and then Start
Script startUp(std::initializer_list<MenuItem> items = {});

Script payAndStart(int seat);
Script payAndLink();  // both seats

Script standReady(int seat);

// In the order in which they come round.
enum Character { Vega, Sting, Blaize, Stealth };
Script chooseCharacter(int seat, Character character);
Script watchFlourish();  // after the last choice

Script chooseBeginner(int seat);  // to the start of the lesson
Script chooseAdvanced(int seat);
Script followLesson(int seat);  // to the guide's last words

Script awaitGame(int players, double seconds);
Script skipIntro(int seat);  // with two seats, play starts when both have

// From the first title to the first moment of play.
Script startAdvancedGame(int seat);
Script startAdvancedGameForTwo();

// A place in the arena: x east, y north.
struct Place {
    double x, y;
};
inline constexpr Place kStartPlaces[] = {{9000, -9000}, {-9000, -9000}, {-9000, 9000}, {9000, 9000}};

// Finds his way by dead reckoning, so a hit that he does not expect leaves him lost.
class Walker {
public:
    Walker(int seat, Place start);  // facing the centre
    Walker(int seat, Place start, Place facing);

    Script face(Place target);
    Script walkTo(Place target);
    Script shootAt(Place target, double degreesUp = 0);
    Script reelFrom(Place shooter);

    // Up the nearest stairs that lead straight to a nest, and back to the centre with an egg.
    Script fetchEgg();
    Script deliverEgg();

private:
    double bearingOf(Place target) const;

    int seat_;
    Place at_;
    double ahead_;       // the bearing that he has with his head straight
    double turned_ = 0;  // from that
};

Script enterInitials(int seat, const std::string& initials);  // and END

Script quit();

}  // namespace steps
