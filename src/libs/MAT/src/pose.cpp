#include <cmath>

#include "operands.h"

using namespace mat;

void MAT_LosToMat(const QRCVEC* position, const QRCVEC* direction, const QRCVEC* up, QRCMAT* out) {
    QRCMAT3 rotation;
    MAT_LosToMat3(direction, up, &rotation);
    MAT_Copy3To4(&rotation, position, out);
}

void MAT_AlignZ(QRCMAT* m) {
    if (!m) return;
    constexpr QRCVEC kUp{0, 0, 1};
    QRCVEC forward = cross(kUp, m->row(QRCMAT::Right));
    const bool onItsSide = MAT_UnitVec(&forward) < MAT_TOLERANCE;
    if (onItsSide) forward = m->row(QRCMAT::Forward);

    const QRCVEC right = unit(cross(forward, kUp));
    m->setRow(QRCMAT::Right, right);
    m->setRow(QRCMAT::Forward, unit(cross(kUp, right)));
    m->setRow(QRCMAT::Up, kUp);
}

void MAT_AnglesToMat(FLOAT32 x, FLOAT32 y, FLOAT32 z, FLOAT32 az, FLOAT32 el, FLOAT32 rl, QRCMAT* out) {
    const FLOAT32 ca = std::cos(az), sa = std::sin(az);
    const FLOAT32 ce = std::cos(el), se = std::sin(el);
    const FLOAT32 cr = std::cos(rl), sr = std::sin(rl);
    store(out, {{
                   {ca * cr - sa * se * sr, ca * se * sr + sa * cr, -ce * sr, 0},
                   {-sa * ce, ca * ce, se, 0},
                   {sa * se * cr + ca * sr, sa * sr - ca * se * cr, ce * cr, 0},
                   {x, y, z, 1},
               }});
}

void MAT_AnglesToMatFn(FLOAT32 az, FLOAT32 el, FLOAT32 rl, const QRCVEC* position, QRCMAT* out) {
    const QRCVEC p = load(position);
    MAT_AnglesToMat(p.x, p.y, p.z, az, el, rl, out);
}

void MAT_RecToMat(const TRKREC* rec, QRCMAT* out) {
    const TRKREC r = load(rec);
    MAT_AnglesToMat(r.x, r.y, r.z, r.az, r.el, r.rl, out);
}

void MAT_MatToRec(const QRCMAT* m, TRKREC& out) {
    const QRCMAT pose = load(m);
    const QRCVEC right = pose.row(QRCMAT::Right);
    const QRCVEC forward = pose.row(QRCMAT::Forward);
    const QRCVEC position = pose.row(QRCMAT::Position);
    const FLOAT32 level = std::hypot(forward.x, forward.y);

    out = {.x = position.x, .y = position.y, .z = position.z, .el = std::atan2(forward.z, level)};
    if (level >= MAT_TOLERANCE) {
        out.az = std::atan2(-forward.x, forward.y);
        out.rl = std::atan2(-right.z, pose.row(QRCMAT::Up).z);
    } else {
        // Looking straight up or down, azimuth and roll are the same turn.
        out.az = std::atan2(right.y, right.x);
    }
}
