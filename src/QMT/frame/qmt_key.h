// The keyboard, as every screen must read it. Reading is also the program's idle loop: it serves the network,
// watches the CD drives, and in a soak test makes up the keys and logs them.
#pragma once

#include <string>

#include "key.h"

// The headsets' brightness whenever the program has something to show in them.
inline constexpr UINT8 kWorkingBrightness = 200;

class QmtKey : public QrcKey {
public:
    using QrcKey::QrcKey;

    // Never blocks; without a key the value is NO_KEY. SPACE also switches the backlights, and Alt+F4 only
    // switches the rate display.
    VBOOL getKey();
    VBOOL getKey(FLOAT32 timeoutSeconds);
    VBOOL waitForKey();

    static void setLogKey(VBOOL on) { logKey = on; }
    static void setRandomKeys(VBOOL on) { generateRandomKeys = on; }
    static VBOOL randomKeys() { return generateRandomKeys; }
    static UINT32 nRandomCharacters() { return nRandomChars; }

private:
    VBOOL nextKey();
    VBOOL randomKey();
    std::string keyToString() const;
    void logKeyToFile() const;

    static inline VBOOL logKey = FALSE;
    static inline VBOOL generateRandomKeys = FALSE;
    static inline UINT32 nRandomChars = 0;
};

// For `switch (pollKey())` and the like, where the shift state doesn't matter.
QrcKeyCode pollKey();  // NO_KEY if there is none
QrcKeyCode awaitKey();
void awaitEscape();
