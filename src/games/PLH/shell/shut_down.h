// The end of the program: the libraries closed in their fixed order, and the exit banner.
#pragma once

namespace plh {

enum Library { LibraryEXP, LibraryMISC, LibraryPIX, LibraryCD, LibraryTRK, LibraryCTRL, kLibraries };

void MarkOpen(Library library);
bool IsOpen(Library library);

void CloseLibraries();  // and the camera records; then the exit banner
void ShowExitBanner();

}  // namespace plh
