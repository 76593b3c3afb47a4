#include "tests/play/day/customers.h"

#include <algorithm>

#include "pc/format.h"

namespace day {
namespace {

constexpr double kLongestGap = 400;  // between two arrivals
constexpr double kLull = 1500;       // long enough for every attract scene, and for the headsets to go dark
constexpr double kLongestMood = 90;

class Crowd {
public:
    Crowd(const Habits& habits, unsigned seed, double closingTime)
        : habits_(habits), dice_(seed), closingTime_(closingTime) {}

    Customers gather() {
        arrive();
        for (int seat = 1; seat <= kSeats; ++seat) {
            for (double time = 0; time < closingTime_; time += dice_.between(1, habits_.longestHesitation))
                hold(customers_.actions, time, seat, "start", kTap);
            for (double time = 0; time < closingTime_;) time = spendMood(time, seat);
        }
        customers_.actions.erase(customers_.actions.lower_bound(closingTime_), customers_.actions.end());
        return std::move(customers_);
    }

private:
    void arrive() {
        // However short the day, both seats are played.
        for (int seat = 1; seat <= kSeats; ++seat) pay(dice_.between(0, habits_.longestHesitation), seat);

        for (double time = kLongestGap; time < closingTime_;
             time += dice_.oneIn(30) ? kLull : dice_.between(0, kLongestGap)) {
            if (dice_.oneIn(3))
                payAsPair(time);
            else
                pay(time, dice_.oneIn(2) ? 1 : 2);
        }
    }

    void payAsPair(double time) {
        for (int seat = 1; seat <= kSeats; ++seat) pay(time, seat);
        habits_.share(customers_.actions, dice_, time);
    }

    // A coin that goes in during a game waits its turn.
    void pay(double time, int seat) {
        const double over = std::max(time, surelyFree_[seat - 1]) + habits_.longestVisit;
        if (over > closingTime_) return;
        surelyFree_[seat - 1] = over;
        customers_.coins[seat - 1].push_back(time);
        customers_.actions.emplace(time, "coin " + std::to_string(seat) + '\n');
    }

    // Returns the time at which it is over.
    double spendMood(double time, int seat) {
        const double end = time + dice_.between(0, kLongestMood);
        if (dice_.oneIn(4)) return end;
        for (; time < end; time += dice_.between(0.1, 1.5)) habits_.fidget(customers_.actions, dice_, time, seat);
        return time;
    }

    const Habits& habits_;
    Dice dice_;
    double closingTime_;
    std::array<double, kSeats> surelyFree_{};
    Customers customers_;
};

}  // namespace

void hold(Timetable& timetable, double time, int seat, const std::string& button, double seconds) {
    const std::string which = std::to_string(seat) + ' ' + button + '\n';
    timetable.emplace(time, "press " + which);
    timetable.emplace(time + seconds, "release " + which);
}

Aim anyAim(Dice& dice) {
    Aim aim{};
    aim.left = dice.between(-180, 180);
    aim.up = dice.between(-50, 50);
    aim.handLeft = aim.left + dice.between(-45, 45);
    aim.handUp = aim.up + dice.between(-35, 35);
    return aim;
}

std::string posed(int seat, const Aim& aim, double roll) {
    return pc::format("head %d 0 120 1400 %.1f %.1f 0\nhand %d 60 270 1000 %.1f %.1f %.1f\n", seat, aim.left, aim.up,
                      seat, aim.handLeft, aim.handUp, roll);
}

Customers inventCustomers(const Habits& habits, unsigned seed, double closingTime) {
    return Crowd(habits, seed, closingTime).gather();
}

std::string scriptOf(const Timetable& timetable) {
    std::string script;
    double now = 0;
    for (const auto& [time, lines] : timetable) {
        script += "wait " + std::to_string(time - now) + '\n' + lines;
        now = time;
    }
    return script;
}

}  // namespace day
