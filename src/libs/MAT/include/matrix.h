// 3D maths. Points are row vectors (p' = p x M), so A x B applies A first; angles are radians.
// A null input is the identity or the zero vector, a null output is skipped, and an output may be
// one of the inputs.
#pragma once

#include <cstddef>

#include "qrctypes.h"

namespace pc {
class File;
}

struct QRCVEC {
    FLOAT32 x, y, z;

    constexpr FLOAT32& operator[](std::size_t axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr FLOAT32 operator[](std::size_t axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    bool operator==(const QRCVEC&) const = default;
};

constexpr QRCVEC operator+(QRCVEC a, QRCVEC b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr QRCVEC operator-(QRCVEC a, QRCVEC b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr QRCVEC operator-(QRCVEC v) { return {-v.x, -v.y, -v.z}; }
constexpr QRCVEC operator*(QRCVEC v, FLOAT32 s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr QRCVEC operator*(FLOAT32 s, QRCVEC v) { return v * s; }
constexpr QRCVEC operator/(QRCVEC v, FLOAT32 s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr QRCVEC& operator+=(QRCVEC& a, QRCVEC b) { return a = a + b; }
constexpr QRCVEC& operator-=(QRCVEC& a, QRCVEC b) { return a = a - b; }
constexpr QRCVEC& operator*=(QRCVEC& v, FLOAT32 s) { return v = v * s; }

// Indexed [row][column]. Rows 0 to 2 are the images of the x (right), y (forward) and z (up) axes;
// row 3 is the translation.
struct QRCMAT {
    enum Row : std::size_t { Right, Forward, Up, Position };

    FLOAT32 m[4][4];

    constexpr FLOAT32* operator[](std::size_t r) { return m[r]; }
    constexpr const FLOAT32* operator[](std::size_t r) const { return m[r]; }
    constexpr QRCVEC row(std::size_t r) const { return {m[r][0], m[r][1], m[r][2]}; }
    constexpr void setRow(std::size_t r, QRCVEC v) {
        m[r][0] = v.x;
        m[r][1] = v.y;
        m[r][2] = v.z;
    }
    bool operator==(const QRCMAT&) const = default;
};

// A rotation alone: rows 0 to 2 of a QRCMAT.
struct QRCMAT3 {
    QRCVEC rows[3];

    constexpr QRCVEC& operator[](std::size_t r) { return rows[r]; }
    constexpr const QRCVEC& operator[](std::size_t r) const { return rows[r]; }
    bool operator==(const QRCMAT3&) const = default;
};

// A pose, as a tracker sensor reports it. All angles 0 faces +y with +z up.
struct TRKREC {
    FLOAT32 x, y, z;  // millimetres
    FLOAT32 az;       // positive turns left
    FLOAT32 el;       // positive looks up
    FLOAT32 rl;       // positive lowers the right side

    bool operator==(const TRKREC&) const = default;
};

static_assert(sizeof(QRCVEC) == 12 && sizeof(QRCMAT) == 64 && sizeof(QRCMAT3) == 36 && sizeof(TRKREC) == 24);

inline constexpr QRCMAT MAT_IDENTITY{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
inline constexpr FLOAT32 MAT_TOLERANCE = 1e-6f;
inline constexpr INT32 MAT_ERR_SINGULAR = -1;

void MAT_Mult(const QRCMAT* a, const QRCMAT* b, QRCMAT* out);
void MAT_Copy(const QRCMAT* src, QRCMAT* dst);
void MAT_Identity(QRCMAT* m);
// Looks at the upper 3x3 only.
VBOOL MAT_IsUnitMatrix(const QRCMAT* m);

// These three return 0, or MAT_ERR_SINGULAR with out unchanged.
INT32 MAT_Invert(const QRCMAT* m, QRCMAT* out);
// Exchanges no rows, so it also refuses an invertible matrix that has a zero pivot.
INT32 MAT_InvertSlow(const QRCMAT* m, QRCMAT* out);
// out = b x inverse(a)
INT32 MAT_Divide(const QRCMAT* a, const QRCMAT* b, QRCMAT* out);

// out = step x m: the step is taken in m's own frame. Rotations are right-handed.
void MAT_RotateX(const QRCMAT* m, FLOAT32 angle, QRCMAT* out);
void MAT_RotateY(const QRCMAT* m, FLOAT32 angle, QRCMAT* out);
void MAT_RotateZ(const QRCMAT* m, FLOAT32 angle, QRCMAT* out);
void MAT_Translate(const QRCMAT* m, FLOAT32 x, FLOAT32 y, FLOAT32 z, QRCMAT* out);
void MAT_RotateAboutAxis(const QRCMAT* m, const QRCVEC* point, const QRCVEC* axis, FLOAT32 angle, QRCMAT* out);
void MAT_RotateAboutAxisFast(const QRCMAT* m, const QRCVEC* point, const QRCVEC* axis, FLOAT32 angle, QRCMAT* out);

// The pose of a viewer at position who looks along direction.
void MAT_LosToMat(const QRCVEC* position, const QRCVEC* direction, const QRCVEC* up, QRCMAT* out);
// Stands m upright, keeping its heading and position.
void MAT_AlignZ(QRCMAT* m);
void MAT_AnglesToMat(FLOAT32 x, FLOAT32 y, FLOAT32 z, FLOAT32 az, FLOAT32 el, FLOAT32 rl, QRCMAT* out);
void MAT_AnglesToMatFn(FLOAT32 az, FLOAT32 el, FLOAT32 rl, const QRCVEC* position, QRCMAT* out);
void MAT_RecToMat(const TRKREC* rec, QRCMAT* out);
void MAT_MatToRec(const QRCMAT* m, TRKREC& out);

// (v, 1) x m
void MAT_MultVecMat(const QRCVEC* v, const QRCMAT* m, QRCVEC* out);
void MAT_MultVec4Mat(const QRCVEC* v, const QRCMAT* m, FLOAT32 out[4]);
void MAT_Copy4To3(const QRCMAT* m, QRCMAT3* rotation, QRCVEC* position);
void MAT_Copy3To4(const QRCMAT3* rotation, const QRCVEC* position, QRCMAT* out);

void MAT_CopyVec(const QRCVEC* src, QRCVEC* dst);
void MAT_CrossProd(const QRCVEC* a, const QRCVEC* b, QRCVEC* out);
FLOAT32 MAT_DotProd(const QRCVEC* a, const QRCVEC* b);
void MAT_AddVec(const QRCVEC* a, const QRCVEC* b, QRCVEC* out);
void MAT_SubVec(const QRCVEC* a, const QRCVEC* b, QRCVEC* out);
FLOAT32 MAT_ModulusVec(const QRCVEC* v);
// Returns the length that v had. A vector too short to have a direction is left alone.
FLOAT32 MAT_UnitVec(QRCVEC* v);
void MAT_MultVec(const QRCVEC* v, FLOAT32 s, QRCVEC* out);
// a + s b
void MAT_MultAddVec(const QRCVEC* a, const QRCVEC* b, FLOAT32 s, QRCVEC* out);
// a + t (b - a)
void MAT_InterpolateVec(const QRCVEC* a, const QRCVEC* b, FLOAT32 t, QRCVEC* out);
FLOAT32 MAT_DistanceVec(const QRCVEC* a, const QRCVEC* b);

void MAT_CopyMat3(const QRCMAT3* src, QRCMAT3* dst);
void MAT_MultVecMat3(const QRCVEC* v, const QRCMAT3* m, QRCVEC* out);
void MAT_MultMat3(const QRCMAT3* a, const QRCMAT3* b, QRCMAT3* out);
// The transform (a, aOffset) followed by (b, bOffset).
void MAT_MultMatVecMatVec(const QRCMAT3* a, const QRCVEC* aOffset, const QRCMAT3* b, const QRCVEC* bOffset,
                          QRCMAT3* out, QRCVEC* outOffset);
void MAT_LosToMat3(const QRCVEC* direction, const QRCVEC* up, QRCMAT3* out);
void MAT_RotateXMat3(const QRCMAT3* m, FLOAT32 angle, QRCMAT3* out);
// Turns the opposite way to MAT_RotateY.
void MAT_RotateYMat3(const QRCMAT3* m, FLOAT32 angle, QRCMAT3* out);
void MAT_RotateZMat3(const QRCMAT3* m, FLOAT32 angle, QRCMAT3* out);

void MAT_Print(const QRCMAT* m);
void MAT_PrintMat3(const QRCMAT3* m);
void MAT_PrintVec(const QRCVEC* v);
void MAT_Fprint(pc::File* file, const QRCMAT* m);
void MAT_FprintVec(pc::File* file, const QRCVEC* v);
// These two give five decimals, the others four.
void MAT_FprintMatrix(pc::File* file, const QRCMAT* m);
void MAT_FprintRecord(pc::File* file, const TRKREC* rec);
