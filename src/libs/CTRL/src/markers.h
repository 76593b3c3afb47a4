// Keeps the library's version markers in the program file.
#pragma once

void CTRLI_Dummy();
