// The kernel images that a program can carry in place of the files maina.out and mainb.out.
#pragma once

#include <vector>

#include "qrctypes.h"

// One piece of an image; the pieces in order are the COFF file.
struct PIXCOFFBLK {
    INT32 blkSize;
    const UINT8* data;
};

const std::vector<PIXCOFFBLK>& pixbinaTable();
const std::vector<PIXCOFFBLK>& pixbinbTable();
