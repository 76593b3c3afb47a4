#include "games/PLH/core/fatal.h"

#include <utility>

#include "games/PLH/core/program.h"
#include "key.h"
#include "pc/console.h"
#include "pc/runtime.h"

namespace plh {
namespace {

constexpr int kOrderlyStatus = 0;
constexpr int kFaultStatus = 1;
constexpr QrcKeyCode kGoOnKey = 'c';
// An unattended pod has nobody to press a key: the prompt ends the program by itself after this long.
constexpr FLOAT32 kPromptSeconds = 30;

}  // namespace

void EndProgram(Ending ending, std::string_view reason, Prompt prompt) {
    DiagnosticsMode = true;  // so that the reason can be seen
    const std::string_view shown = reason.substr(0, 255);
    if (!shown.empty()) {
        pc::print("\nThe program exited for the following reason :\n");
        pc::print("\t***** %s *****\n", shown);
    }
    pc::print("Press a key to exit program.....");
    QrcKey key;
    if (key.getKey(kPromptSeconds) && key == kGoOnKey && prompt == Prompt::MayGoOn) return;

    // Taken out of the hook first, so that a fault while closing can't start the closing again.
    if (const auto shutDown = std::exchange(ShutDownHook, nullptr)) shutDown();
    pc::exit(ending == Ending::Orderly ? kOrderlyStatus : kFaultStatus);
}

}  // namespace plh
