// Tracker readings as every screen shows them: whole millimetres and whole degrees, in columns of six.
#pragma once

#include <array>
#include <string>

#include "matrix.h"

inline constexpr CHAR kPoseHeading[] = "    X     Y     Z    Az    El    Rl";
inline constexpr CHAR kReadingHeading[] = "    X     Y     Z    Az    El    Rl  Dist";

struct Component {
    FLOAT32 TRKREC::*field;
    bool isAngle;

    // In millimetres or degrees.
    FLOAT64 shown(const TRKREC& record) const;
};

inline constexpr std::array<Component, 6> kComponents{{
    {&TRKREC::x, false},
    {&TRKREC::y, false},
    {&TRKREC::z, false},
    {&TRKREC::az, true},
    {&TRKREC::el, true},
    {&TRKREC::rl, true},
}};

std::string poseText(const TRKREC& record);

// The pose, and then its distance from the origin.
std::string readingText(const TRKREC& record);

void matPrintAt(const QRCMAT* matrix, INT32 x, INT32 y);
