// The free memory of the graphics boards, of the first sound card and of the PC, on the status screen.
#pragma once

namespace korva {

void MEM_show_free();

}  // namespace korva
