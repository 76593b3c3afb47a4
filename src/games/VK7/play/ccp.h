// Computer-controlled players. One raids the nests, and turns on its opponent whenever he comes into view.
#pragma once

namespace vk7 {

void CCP_init(int row);
void CCP_look_ahead(int row);  // after the figure has been put somewhere new

void CCP_process(int row);  // each pass in PlayerState::Walking

void CCP_provoke(int row);          // it has been hit
void CCP_end_chase(int row);        // it has had enough of hunting
void CCP_notice_lost_egg(int row);  // on its way home with an empty hand, it goes hunting instead

}  // namespace vk7
