// Ways for a save to be cut short, for tests that show the earlier file outlives them.
//
//     test::onFullDisk(10, [] { pc::saveFile("scores", bytes); });
//     test::killAtEveryStep([] { HISCORE_write(); }, 0, 80, [&] { EXPECT_EQ(pc.read("scores"), "old"); });
#pragma once

#include <cstddef>
#include <functional>

namespace test {

// Runs `save` as though the disk were full once a file reached `bytes`: a write past it fails.
void onFullDisk(std::size_t bytes, const std::function<void()>& save);

// Runs `save` in child processes that are killed: one at each point where it spends the pod's time,
// and then one as a write takes a file past each of some forty sizes from `fromBytes` to `toBytes`,
// with what fitted written. After each child, and after the one that finished, `check` looks at the files and
// may put the earlier ones back. The test's own machine is left as it was.
void killAtEveryStep(const std::function<void()>& save, std::size_t fromBytes, std::size_t toBytes,
                     const std::function<void()>& check);

}  // namespace test
