#include "tests/play/vk7/day/customers.h"

#include <algorithm>
#include <random>

namespace day {
namespace {

constexpr double kLongestGap = 400;  // between two arrivals
constexpr double kLull = 1500;       // long enough for every attract scene, and for the headsets to go dark
constexpr double kLongestMood = 90;
constexpr double kTap = 0.2;

class Crowd {
public:
    Crowd(unsigned seed, double closingTime) : dice_(seed), closingTime_(closingTime) {}

    Customers gather() {
        arrive();
        for (int seat = 1; seat <= kSeats; ++seat) {
            for (double time = 0; time < closingTime_; time += between(1, kLongestHesitation))
                hold(time, seat, "start", kTap);
            for (double time = 0; time < closingTime_;) time = spendMood(time, seat);
        }
        customers_.actions.erase(customers_.actions.lower_bound(closingTime_), customers_.actions.end());
        return std::move(customers_);
    }

private:
    // The standard distributions differ from one library to the next, and a seed should name one day everywhere.
    double between(double low, double high) { return low + (high - low) * dice_() / std::mt19937::max(); }
    bool oneIn(unsigned count) { return dice_() % count == 0; }

    void arrive() {
        // However short the day, both seats are played.
        for (int seat = 1; seat <= kSeats; ++seat) pay(between(0, kLongestHesitation), seat);

        for (double time = kLongestGap; time < closingTime_; time += oneIn(30) ? kLull : between(0, kLongestGap)) {
            if (oneIn(3))
                payAsPair(time);
            else
                pay(time, oneIn(2) ? 1 : 2);
        }
    }

    void payAsPair(double time) {
        for (int seat = 1; seat <= kSeats; ++seat) pay(time, seat);
        hold(time + between(0, 1), oneIn(2) ? 1 : 2, "link", kTap);
    }

    // A coin that goes in during a game waits its turn.
    void pay(double time, int seat) {
        const double over = std::max(time, surelyFree_[seat - 1]) + kLongestVisit;
        if (over > closingTime_) return;
        surelyFree_[seat - 1] = over;
        customers_.coins[seat - 1].push_back(time);
        customers_.actions.emplace(time, "coin " + std::to_string(seat) + '\n');
    }

    // Returns the time at which it is over.
    double spendMood(double time, int seat) {
        const double end = time + between(0, kLongestMood);
        if (oneIn(4)) return end;
        for (; time < end; time += between(0.1, 1.5)) fidget(time, seat);
        return time;
    }

    void fidget(double time, int seat) {
        if (oneIn(3)) return lookAround(time, seat);
        if (oneIn(2)) return hold(time, seat, "fire", kTap);
        if (oneIn(8)) return hold(time, seat, "link", kTap);
        hold(time, seat, "walk", between(0.5, 5));
    }

    void lookAround(double time, int seat) {
        const double left = between(-180, 180), up = between(-50, 50);
        const double gunLeft = left + between(-45, 45), gunUp = up + between(-35, 35);
        customers_.actions.emplace(time, steps::look(seat, left, up) + steps::point(seat, gunLeft, gunUp));
    }

    void hold(double time, int seat, const std::string& button, double seconds) {
        const std::string which = std::to_string(seat) + ' ' + button + '\n';
        customers_.actions.emplace(time, "press " + which);
        customers_.actions.emplace(time + seconds, "release " + which);
    }

    std::mt19937 dice_;
    double closingTime_;
    std::array<double, kSeats> surelyFree_{};
    Customers customers_;
};

}  // namespace

Customers inventCustomers(unsigned seed, double closingTime) { return Crowd(seed, closingTime).gather(); }

steps::Script scriptOf(const Timetable& timetable) {
    steps::Script script;
    double now = 0;
    for (const auto& [time, lines] : timetable) {
        script += steps::wait(time - now) + lines;
        now = time;
    }
    return script;
}

}  // namespace day
