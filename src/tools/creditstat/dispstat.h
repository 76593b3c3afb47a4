// How one experience's day of credits is shown.
#pragma once

#include "credit_record.h"

// A heading, and a block for every period of the day that has credits.
void displayRecord(const CreditRecord& record);
