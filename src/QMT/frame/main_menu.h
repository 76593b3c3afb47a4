// The two menus from which every test is reached.
#pragma once

// Returns when the engineer ends the program.
void qmtMenu();
void qmtMenu2();
