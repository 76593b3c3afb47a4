// The faults found in the configuration file during this run, and the screen that lists them.
#pragma once

#include <string>

#include "qrctypes.h"

struct CONFIGERROR {
    INT32 err_num;
    std::string err_text;
    std::string lib_name;
    std::string fn_name;
    std::string file_name;
    INT32 file_line;
    std::string text;
};

void logConfigError(CONFIGERROR error);
void closeErrorLog();

void configErrors();
void displayErrors(INT32 first, INT32 n);
