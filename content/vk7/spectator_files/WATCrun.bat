@echo off
rem The spectator has no data of its own: it runs in the directory of the game.
cd \VK7
\WATC\WATC.exe %1 %2 %3 %4 %5 %6 %7 %8 %9
cd \WATC
