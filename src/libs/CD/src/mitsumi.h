// The commands that go straight to a Mitsumi drive's port. All else reaches it through MSCDEX.
#pragma once

#include "state.h"

INT32 MakeMitsumiPlayCall(cdi::Drive& drive, const CDIQRECORD& play);
INT32 CDI_MitsumiPause(const cdi::Drive& drive);
INT32 CDI_MitsumiStatus(cdi::Drive& drive, INT32 StatusType);
