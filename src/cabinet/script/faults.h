// The ways in which a script can break the pod, and mend it again.
#pragma once

#include <functional>

#include "cabinet/cabinet.h"
#include "cabinet/script/words.h"

namespace cabinet {

using Fault = std::function<void(Cabinet&)>;

// Reads NAME and its arguments; for mending, without the amounts. Throws ScriptError.
Fault parseFault(Words& words, bool broken);

}  // namespace cabinet
