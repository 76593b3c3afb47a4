// The games' 3D arithmetic: rotations built from angles, points and directions turned, and a direction stepped
// towards another. Row vectors, as in MAT: v turned by M is v x M, and A x B applies A first. Angles are radians,
// the third axis is up.
//
// A matrix in rows of four is a QRCMAT, or three rows of four whose fourth column is not used; either passes as its
// rows. These functions read and write only the rotation, elements [0..2][0..2], unless they say otherwise, and
// return what they wrote.
#pragma once

#include "matrix.h"

namespace games {

using Rows4 = FLOAT32 (*)[4];
using ConstRows4 = const FLOAT32 (*)[4];

// R = Ry(e) x Rx(b) x Rz(a): turned by e about the second axis, then by b about the first, then by a about the
// third. The angles come as a tracker record's azimuth, elevation and roll, or as a file's three angles.
QRCMAT3* MAT_from_euler(QRCMAT3* out, FLOAT32 a, FLOAT32 b, FLOAT32 e);
Rows4 MAT_from_euler4(Rows4 out, FLOAT32 a, FLOAT32 b, FLOAT32 e);
// Rx(b) x Rz(a), which is MAT_from_euler4(a, b, 0).
Rows4 MAT_from_two_angles(Rows4 out, FLOAT32 a, FLOAT32 b);
// Rz(a): (1, 0, 0) turns to (cos a, sin a, 0).
Rows4 MAT_from_angle(Rows4 out, FLOAT32 a);
// out = m x Rz(t), given s = sin t and c = cos t.
Rows4 MAT_rotate_sincos(const QRCMAT3* m, FLOAT32 s, FLOAT32 c, Rows4 out);
// out = a x b. Out may be either input.
Rows4 MAT_mul3(ConstRows4 a, ConstRows4 b, Rows4 out);
// All sixteen elements.
QRCMAT* MAT_copy(const QRCMAT* source, QRCMAT* destination);
Rows4 MAT_copy_rot(ConstRows4 source, Rows4 destination);
// Rows 0, 1, 2 become the right side, the direction d and the up side. Where d is zero or points along up there is
// no such frame, and out keeps the axes that it had.
Rows4 MAT_look_along(const QRCVEC* d, const QRCVEC* up, Rows4 out);

// out = v x m + t. Out may be v.
QRCVEC* MAT_transform_point(ConstRows4 m, const QRCVEC* v, QRCVEC* out, const QRCVEC* t);
// out = v x m
QRCVEC* MAT_rotate_vector(ConstRows4 m, const QRCVEC* v, QRCVEC* out);
// out = m x v as a column: v in the axes of m's rows.
QRCVEC* MAT_mul_vector(ConstRows4 m, const QRCVEC* v, QRCVEC* out);

QRCVEC* VEC_copy(const QRCVEC* source, QRCVEC* destination);
QRCVEC* VEC_add_to(const QRCVEC* a, QRCVEC* b);  // b += a
QRCVEC* VEC_sub(const QRCVEC* a, const QRCVEC* b, QRCVEC* out);
QRCVEC* VEC_cross(const QRCVEC* a, const QRCVEC* b, QRCVEC* out);
// 0 for a vector of no length, and for one that is no number.
FLOAT32 VEC_length(const QRCVEC* v);
// A vector of no length keeps its direction, which is none.
QRCVEC* VEC_normalise(QRCVEC* v);
// Steps each component of v towards the target by the share of the distance that speed covers in this frame,
// stopping at the target, then normalises v. A step that covers the distance, or a distance of 0, arrives.
QRCVEC* VEC_turn_towards(QRCVEC* v, const QRCVEC* target, FLOAT32 distance, FLOAT32 speed, FLOAT32 frameTime);

}  // namespace games
