// In an advanced game a double press of the walk button doubles a player's speed, for as long as his gauge lasts.
#pragma once

namespace vk7 {

class Sprint {
public:
    // Each pass. Works the seat's gauge, and says by how much to multiply the walking speed.
    float update(int seat, bool walkHeld);

    // Seconds since the walk button was last let go, or since the player was last reminded of it.
    float idleTime() const { return idleTime_; }
    void markReminded();

private:
    float hold(int seat);
    void release(int seat);

    bool sprinting_ = false;
    bool walkHeld_ = false;
    float idleTime_ = 0;
};

void GAUGE_draw(int seat);

}  // namespace vk7
