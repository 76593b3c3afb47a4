// The write-and-read-back tests of one card, shown in the test box. A waiting key stops a test and stays waiting.
#pragma once

#include "pix_config.h"

enum class Verdict { Passed, Failed, Aborted };

// Its memory and its command FIFO.
Verdict testProcessorCard(PIXPROCCARD& card);

// Its timing tables and its palettes.
Verdict testVideoCard(PIXVIDEOCARD& card);
