#pragma once

// Keeps the library's version markers in the program file.
void CTRLI_Dummy();
