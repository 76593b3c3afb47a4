// The title, the panels and frames, the sight and the screen-wide overlays.
#pragma once

#include "content/korva/pictures/style.h"

namespace pictures {

Picture titleLogo();      // "KORVA" on a crest
Picture stoneBackdrop();  // behind the hi-score table, the settings and the waiting words
Picture solid(int width, int height, Color color);
Picture sight();
Picture clawSlash();
Picture damageFrame();  // an iron rim round the bar, open in the middle

}  // namespace pictures
