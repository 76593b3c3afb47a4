// The busy waits that the card drivers share.
#pragma once

#include <vector>

#include "pc/bytes.h"
#include "pc/timing.h"
#include "qrctypes.h"

namespace trk {

using Words = std::vector<UINT16>;

// Low byte first, as they lie in memory.
inline pc::Bytes bytesOf(const Words& words) {
    pc::ByteWriter writer;
    for (const UINT16 word : words) writer.u16(word);
    return writer.bytes();
}

// False if the time ran out first.
bool waitFor(FLOAT32 seconds, auto done) {
    if (done()) return true;
    const INT32 start = pc::processClock();
    while (pc::processClock() - start < seconds * pc::kClockTicksPerSecond) {
        if (done()) return true;
    }
    return false;
}

// read(most) gives the words that are waiting now.
Words readWithin(FLOAT32 seconds, std::size_t wanted, auto read) {
    Words words;
    waitFor(seconds, [&] {
        for (const UINT16 word : read(wanted - words.size())) words.push_back(word);
        return words.size() == wanted;
    });
    return words;
}

// Takes all that is waiting at each poll, so words left over from an earlier exchange make this one
// record too long and are then gone.
Words readRecord(int polls, std::size_t wanted, auto read) {
    constexpr std::size_t kMostWords = 200;
    Words words;
    for (int poll = 0; poll < polls && words.size() < wanted; ++poll) {
        for (const UINT16 word : read(kMostWords - words.size())) words.push_back(word);
    }
    return words;
}

// Calls identify(attempt, pause) until it succeeds, allowing the card half a second more each time.
bool probe(auto identify) {
    constexpr int kAttempts = 4;
    constexpr UINT32 kStepMs = 500;
    UINT32 pauseMs = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (identify(attempt, pauseMs)) return true;
        pauseMs += kStepMs;
        pc::delay(pauseMs);
    }
    return false;
}

}  // namespace trk
