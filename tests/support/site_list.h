// Addresses for the pods of a linked test.
#pragma once

#include <string>

namespace test {

// The text of --site for so many pods: free ports on a loopback address that only this process's
// tests use, so that tests which run at the same time cannot take them.
std::string freeSiteList(int pods);

}  // namespace test
