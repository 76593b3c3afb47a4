#include "games/shared/geometry.h"

#include <cmath>

namespace games {
namespace {

// Sine and cosine are taken in double precision and kept as FLOAT32, as the games' data was made with them.
struct SinCos {
    explicit SinCos(FLOAT32 angle)
        : s(static_cast<FLOAT32>(std::sin(double{angle}))), c(static_cast<FLOAT32>(std::cos(double{angle}))) {}
    FLOAT32 s, c;
};

QRCVEC rowOf(ConstRows4 m, int r) { return {m[r][0], m[r][1], m[r][2]}; }

void setRow(Rows4 m, int r, QRCVEC v) {
    m[r][0] = v.x;
    m[r][1] = v.y;
    m[r][2] = v.z;
}

QRCVEC timesRows(QRCVEC v, ConstRows4 m) {
    QRCVEC out;
    for (int j = 0; j < 3; ++j) out[j] = v.x * m[0][j] + v.y * m[1][j] + v.z * m[2][j];
    return out;
}

QRCVEC cross(QRCVEC a, QRCVEC b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

QRCMAT3 euler(FLOAT32 a, FLOAT32 b, FLOAT32 e) {
    const SinCos A(a), B(b), C(e);
    return {{{A.c * C.c + A.s * B.s * C.s, A.s * C.c - A.c * B.s * C.s, B.c * C.s},
             {-A.s * B.c, A.c * B.c, B.s},
             {A.s * B.s * C.c - A.c * C.s, -A.s * C.s - A.c * B.s * C.c, B.c * C.c}}};
}

Rows4 setRotation(Rows4 out, const QRCMAT3& rotation) {
    for (int r = 0; r < 3; ++r) setRow(out, r, rotation[r]);
    return out;
}

}  // namespace

QRCMAT3* MAT_from_euler(QRCMAT3* out, FLOAT32 a, FLOAT32 b, FLOAT32 e) {
    *out = euler(a, b, e);
    return out;
}

Rows4 MAT_from_euler4(Rows4 out, FLOAT32 a, FLOAT32 b, FLOAT32 e) { return setRotation(out, euler(a, b, e)); }

Rows4 MAT_from_two_angles(Rows4 out, FLOAT32 a, FLOAT32 b) {
    const SinCos A(a), B(b);
    return setRotation(out, {{{A.c, A.s, 0}, {-A.s * B.c, A.c * B.c, B.s}, {A.s * B.s, -A.c * B.s, B.c}}});
}

Rows4 MAT_from_angle(Rows4 out, FLOAT32 a) {
    const SinCos A(a);
    return setRotation(out, {{{A.c, A.s, 0}, {-A.s, A.c, 0}, {0, 0, 1}}});
}

Rows4 MAT_rotate_sincos(const QRCMAT3* m, FLOAT32 s, FLOAT32 c, Rows4 out) {
    QRCMAT3 turned;
    for (int r = 0; r < 3; ++r) {
        const QRCVEC row = (*m)[r];
        turned[r] = {c * row.x - s * row.y, s * row.x + c * row.y, row.z};
    }
    return setRotation(out, turned);
}

Rows4 MAT_mul3(ConstRows4 a, ConstRows4 b, Rows4 out) {
    QRCMAT3 product;
    for (int r = 0; r < 3; ++r) product[r] = timesRows(rowOf(a, r), b);
    return setRotation(out, product);
}

QRCMAT* MAT_copy(const QRCMAT* source, QRCMAT* destination) {
    *destination = *source;
    return destination;
}

Rows4 MAT_copy_rot(ConstRows4 source, Rows4 destination) {
    for (int r = 0; r < 3; ++r) setRow(destination, r, rowOf(source, r));
    return destination;
}

Rows4 MAT_look_along(const QRCVEC* d, const QRCVEC* up, Rows4 out) {
    const QRCVEC side = cross(*d, *up);
    const FLOAT32 length = VEC_length(d), sideLength = VEC_length(&side);
    if (length == 0 || sideLength == 0) return out;
    const QRCVEC forward = *d / length, right = side / sideLength, over = cross(right, forward);
    return setRotation(out, {{right, forward, over / VEC_length(&over)}});
}

QRCVEC* MAT_transform_point(ConstRows4 m, const QRCVEC* v, QRCVEC* out, const QRCVEC* t) {
    *out = timesRows(*v, m) + *t;
    return out;
}

QRCVEC* MAT_rotate_vector(ConstRows4 m, const QRCVEC* v, QRCVEC* out) {
    *out = timesRows(*v, m);
    return out;
}

QRCVEC* MAT_mul_vector(ConstRows4 m, const QRCVEC* v, QRCVEC* out) {
    QRCVEC inRows;
    for (int r = 0; r < 3; ++r) inRows[r] = m[r][0] * v->x + m[r][1] * v->y + m[r][2] * v->z;
    *out = inRows;
    return out;
}

QRCVEC* VEC_copy(const QRCVEC* source, QRCVEC* destination) {
    *destination = *source;
    return destination;
}

QRCVEC* VEC_add_to(const QRCVEC* a, QRCVEC* b) {
    *b += *a;
    return b;
}

QRCVEC* VEC_sub(const QRCVEC* a, const QRCVEC* b, QRCVEC* out) {
    *out = *a - *b;
    return out;
}

QRCVEC* VEC_cross(const QRCVEC* a, const QRCVEC* b, QRCVEC* out) {
    *out = cross(*a, *b);
    return out;
}

FLOAT32 VEC_length(const QRCVEC* v) {
    const FLOAT32 square = v->x * v->x + v->y * v->y + v->z * v->z;
    return square > 0 ? std::sqrt(square) : 0;
}

QRCVEC* VEC_normalise(QRCVEC* v) {
    const FLOAT32 length = VEC_length(v);
    if (length > 0) *v = *v / length;
    return v;
}

QRCVEC* VEC_turn_towards(QRCVEC* v, const QRCVEC* target, FLOAT32 distance, FLOAT32 speed, FLOAT32 frameTime) {
    const FLOAT32 share = std::fabs(speed) * frameTime / distance;
    for (int i = 0; i < 3; ++i) {
        FLOAT32& component = (*v)[i];
        const FLOAT32 aim = (*target)[i];
        const FLOAT32 stepped = component + (aim - component) * share;
        // A share of 1 or more, and the share of no distance, which is no number, reach the aim.
        if (component < aim) {
            component = share < 1 && stepped < aim ? stepped : aim;
        } else if (component > aim) {
            component = share < 1 && stepped > aim ? stepped : aim;
        }
    }
    return VEC_normalise(v);
}

}  // namespace games
