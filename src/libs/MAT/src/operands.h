// The library's rule for null pointers, in one place. Inputs are copied, which is also what lets an
// output be one of them.
#pragma once

#include "matrix.h"

namespace mat {

inline QRCVEC load(const QRCVEC* v) { return v ? *v : QRCVEC{}; }
inline TRKREC load(const TRKREC* rec) { return rec ? *rec : TRKREC{}; }
inline QRCMAT load(const QRCMAT* m) { return m ? *m : MAT_IDENTITY; }
inline QRCMAT3 load(const QRCMAT3* m) { return m ? *m : QRCMAT3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }

template <class T>
void store(T* out, const T& value) {
    if (out) *out = value;
}

inline QRCVEC cross(QRCVEC a, QRCVEC b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline QRCVEC unit(QRCVEC v) {
    MAT_UnitVec(&v);
    return v;
}

}  // namespace mat
