// The public of an arcade, made up from a seed: they come alone or in pairs, pay, and then do anything at all with the
// controls, or nothing. Times are seconds from opening. What a game's public does with its own controls, and how
// long its games can last, is the game's to say.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace day {

inline constexpr int kSeats = 2;
inline constexpr double kTap = 0.2;

using Times = std::vector<double>;
using Timetable = std::multimap<double, std::string>;  // lines of script, none of which may wait

// The standard distributions differ from one library to the next, and a seed should name one day everywhere.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    double between(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }
    bool oneIn(unsigned count) { return engine_() % count == 0; }

private:
    std::mt19937 engine_;
};

void hold(Timetable& timetable, double time, int seat, const std::string& button, double seconds);

// Where a player looks, and points the gun or hand, in degrees from straight ahead.
struct Aim {
    double left, up, handLeft, handUp;
};
// Anywhere at all, with the hand near the gaze.
Aim anyAim(Dice& dice);
// The lines that turn the seat's head and hand so, the hand rolled so many degrees to the right.
std::string posed(int seat, const Aim& aim, double roll = 0);

struct Habits {
    double longestHesitation;  // before the start button is tried again
    // From the moment a paid seat is free until it is free again, if every time limit of the game runs out.
    double longestVisit;
    // One thing that a player does with the game's controls at that moment, or does not.
    std::function<void(Timetable&, Dice&, double time, int seat)> fidget;
    // What two friends who have both paid at that moment do to play one game together.
    std::function<void(Timetable&, Dice&, double time)> share;
};

struct Customers {
    Timetable actions;
    std::array<Times, kSeats> coins;
};

// Nobody pays for a game that might not be over by closing time.
Customers inventCustomers(const Habits& habits, unsigned seed, double closingTime);

std::string scriptOf(const Timetable& timetable);

}  // namespace day
