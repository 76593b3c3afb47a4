// Small turns of the rotation part of a model's or a view's matrix: rows of four, the 3 x 3 rotation in the
// first three columns of rows 0 to 2. None of them touches the position row or the fourth column, except
// MatTransposeMul, which writes that column of rows 0 to 2 as 0. Angles are radians.
#pragma once

#include "matrix.h"

namespace plh {

// About z by q quarter turns (only q mod 4 counts); one quarter turn takes local +y to world +x.
void MatFromQuarterTurn(QRCMAT& m, int q);
// Turns the model about its own z: each row's first two columns turned by a.
void MatRotateZ(QRCMAT& m, FLOAT32 a);
void MatPreRotateZ(QRCMAT& m, FLOAT32 a);
void MatRotateX(QRCMAT& m, FLOAT32 a);
void MatPreRotateX(QRCMAT& m, FLOAT32 a);
void MatPreRotateY(QRCMAT& m, FLOAT32 a);
// A view tilted by a from the level: -pi/2 looks straight down.
void MatSetRotateX(QRCMAT& m, FLOAT32 a);
// The rotation by a about z after b about x, as the shared two-angle rotation.
void MatFromTwoAngles(QRCMAT& m, FLOAT32 a, FLOAT32 b);
// destination = transpose(a) x b, over the rotations.
void MatTransposeMul(const QRCMAT& a, const QRCMAT& b, QRCMAT& destination);

}  // namespace plh
