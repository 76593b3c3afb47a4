// Both display units' head and hand sensors, read once a frame, and the headsets dimmed when nobody moves.
#pragma once

namespace plh {

void ReadTrackers();

}  // namespace plh
