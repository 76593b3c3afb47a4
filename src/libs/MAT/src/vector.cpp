#include <cmath>

#include "operands.h"

using namespace mat;

void MAT_CopyVec(const QRCVEC* src, QRCVEC* dst) { store(dst, load(src)); }

void MAT_CrossProd(const QRCVEC* a, const QRCVEC* b, QRCVEC* out) { store(out, cross(load(a), load(b))); }

FLOAT32 MAT_DotProd(const QRCVEC* a, const QRCVEC* b) { return a && b ? a->x * b->x + a->y * b->y + a->z * b->z : 0; }

void MAT_AddVec(const QRCVEC* a, const QRCVEC* b, QRCVEC* out) { store(out, load(a) + load(b)); }

void MAT_SubVec(const QRCVEC* a, const QRCVEC* b, QRCVEC* out) { store(out, load(a) - load(b)); }

FLOAT32 MAT_ModulusVec(const QRCVEC* v) { return std::sqrt(MAT_DotProd(v, v)); }

FLOAT32 MAT_UnitVec(QRCVEC* v) {
    const FLOAT32 length = MAT_ModulusVec(v);
    if (length > MAT_TOLERANCE) *v = *v / length;
    return length;
}

void MAT_MultVec(const QRCVEC* v, FLOAT32 s, QRCVEC* out) { store(out, load(v) * s); }

void MAT_MultAddVec(const QRCVEC* a, const QRCVEC* b, FLOAT32 s, QRCVEC* out) { store(out, load(a) + s * load(b)); }

void MAT_InterpolateVec(const QRCVEC* a, const QRCVEC* b, FLOAT32 t, QRCVEC* out) {
    store(out, load(a) + t * (load(b) - load(a)));
}

FLOAT32 MAT_DistanceVec(const QRCVEC* a, const QRCVEC* b) {
    const QRCVEC difference = load(a) - load(b);
    return MAT_ModulusVec(&difference);
}
