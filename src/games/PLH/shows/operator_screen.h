// The operator's settings menu, drawn in both headsets and steered with the joysticks' two buttons: the top
// button moves the box and the trigger chooses. It is shown at start-up when the run line asks for it.
#pragma once

namespace plh {

// Shows the menu until the operator leaves it or lets it time out, then applies and saves the settings.
void OperatorScreen();

}  // namespace plh
