// A row's view with the few moves that all its modes are made of.
#pragma once

#include <algorithm>

#include "games/VK7/core/timing.h"
#include "games/VK7/scene/view.h"

namespace vk7 {

inline const PARTOBJ& headOf(const PLAYERREC& figure) { return figure.part[Part::Head]; }

// The point between a figure's eyes, as far as a camera is concerned.
inline QRCVEC faceOf(const PLAYERREC& figure) { return headOf(figure).position() + kUp * kEyeOffset.z; }

struct Camera {
    explicit Camera(int viewRow) : row(viewRow % kRows), view(views[viewRow]), viewRow_(viewRow) {}

    const int row;  // the spare view goes with row 0
    VIEWREC& view;

    const PLAYERREC& player() const { return players[row]; }
    QRCVEC head() const { return headOf(player()).position(); }

    void switchTo(ViewMode mode) { VIEW_set_mode(mode, viewRow_); }

    void look() { VIEW_look_from(viewRow_); }
    void lookAt(QRCVEC target) { place(view.eye(), target); }
    void place(QRCVEC eye, QRCVEC target) {
        view.setEye(eye);
        view.target = target;
        look();
    }

    // One pass of a straight flight. False, and the eye stays, once it is nearer than `closeEnough`.
    bool flyTowards(QRCVEC goal, float speed, float closeEnough) {
        const QRCVEC way = goal - view.eye();
        if (length(way) < closeEnough) return false;
        view.setEye(view.eye() + normalised(way) * std::min(speed * frameTime, length(way)));
        return true;
    }

    // A point of the view's circle about the origin; the angle runs anticlockwise from +x.
    QRCVEC onOrbit(float height) const {
        return {std::cos(view.angle) * view.range, std::sin(view.angle) * view.range, height};
    }

private:
    int viewRow_;
};

}  // namespace vk7
