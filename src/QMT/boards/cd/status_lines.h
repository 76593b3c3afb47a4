// The corner of the CD test that shows what the drive says of its disc, its lock and its playing.
#pragma once

#include "qrctypes.h"

void displayStatusLines(INT32 drive);
