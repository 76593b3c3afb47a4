#include "games/shared/interval_average.h"

#include <algorithm>

namespace games {

bool IntervalAverage::add(float now) {
    if (last_ == 0) {
        *this = {};
    } else {
        float& oldest = intervals_[count_++ % intervals_.size()];
        sum_ -= oldest;
        oldest = now - last_;
        sum_ += oldest;
    }
    last_ = now;
    return sum_ > 0;
}

void IntervalAverage::putBack(float seconds) {
    if (last_ != 0) last_ -= seconds;
}

float IntervalAverage::mean() const { return sum_ / std::min<UINT32>(count_, intervals_.size()); }

}  // namespace games
