// From the drivers' raw readings to the records and matrices that callers get.
#pragma once

// Must follow every change of a sensor offset in the configuration.
void TRKI_PrepareSensorOffsets();
