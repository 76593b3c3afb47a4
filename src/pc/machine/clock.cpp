#include "pc/machine/clock.h"

#include <algorithm>

namespace pc {

Alarm* Clock::earliest() const {
    const auto found = std::ranges::min_element(alarms_, {}, &Alarm::due_);
    return found == alarms_.end() ? nullptr : *found;
}

// An action may spend time itself, as an interrupt handler does, so this must bear being re-entered.
void Clock::ringAlarms(Duration until) {
    for (;;) {
        Alarm* alarm = earliest();
        nextDue_ = alarm ? alarm->due_ : Duration::max();
        if (nextDue_ > until) return;
        now_ = std::max(now_, alarm->due_);
        alarm->due_ = alarm->period_ > 0ns ? alarm->due_ + alarm->period_ : Duration::max();
        alarm->action_();
    }
}

Alarm::Alarm(Clock& clock, std::function<void()> action) : clock_(clock), action_(std::move(action)) {
    clock_.alarms_.push_back(this);
}

Alarm::~Alarm() { std::erase(clock_.alarms_, this); }

void Alarm::setAt(Duration moment) {
    due_ = moment;
    period_ = 0ns;
    clock_.nextDue_ = std::min(clock_.nextDue_, due_);
}

void Alarm::setEvery(Duration period) {
    setIn(period);
    period_ = period;
}

}  // namespace pc
