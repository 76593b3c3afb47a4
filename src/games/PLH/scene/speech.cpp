#include "games/PLH/scene/speech.h"

#include <algorithm>
#include <array>

#include "games/PLH/scene/sound.h"

namespace plh {
namespace {

constexpr FLOAT32 kAfterLine = 0.5f;  // a pause after each line
constexpr FLOAT32 kReminderDelay = 20.0f;
constexpr FLOAT32 kWarningDelay = 5.0f;
constexpr FLOAT32 kTunePending = 1000.0f;  // NextTuneTime2 stays this far ahead once its track has played

// The lines said once a level, in the order of their flags.
constexpr std::array<INT32, 10> kOnceLines{
    LineFollowTheArrows, LineFaceYourTarget, LineFindTheFinalTarget, LineWelcome,       LineFinalTargetNear,
    LineThirtySeconds,   LineTenSeconds,     LineFiveSeconds,        LineNotTheScenery, LineOwnTargetsFirst};

struct Window {
    FLOAT32 below;  // of the time left
    FLOAT32 margin;
    INT32 exempt;  // the announcement of this window, never held back
};
constexpr Window kWindows[] = {{11.0f, 6.0f, LineFiveSeconds}, {31.0f, 11.0f, LineTenSeconds}};
constexpr Window kOpenLevel{0, 31.0f, LineThirtySeconds};

int onceIndex(INT32 line) {
    const auto* found = std::ranges::find(kOnceLines, line);
    return found == kOnceLines.end() ? -1 : static_cast<int>(found - kOnceLines.begin());
}

FLOAT32 lineLength(INT32 line) {
    if (line < 1 || line > kSoundEventCount) return 0;
    return SoundLength(CurGame->SoundNumbers[EventOfLine(line)]);
}

// Whether the line, d seconds with its pause, fits before the announcements of the last half minute.
bool fitsTimeLeft(INT32 line, FLOAT32 d, FLOAT32 left) {
    Window window = kOpenLevel;
    for (const Window& each : kWindows) {
        if (left < each.below) {
            window = each;
            break;
        }
    }
    return line == window.exempt || d + window.margin <= left;
}

bool mayStart(const GAMEDATA& game, const SpeechState& state, INT32 line, FLOAT32 d) {
    if (game.Level == 0 || game.GameOver) return false;
    if (Now + kTunePending > game.NextTuneTime2) return false;
    if (Now < state.SpeechBusyUntil) return false;
    if (state.Said[onceIndex(LineNotTheScenery)] && line == LineNotTheScenery) return false;
    return fitsTimeLeft(line, d, game.TimeLeft);
}

}  // namespace

void Speak(INT32 seat, INT32 line) {
    if (seat < 0 || seat >= kSeats || line < 1 || line > kSoundEventCount) return;
    GAMEDATA& game = *CurGame;
    SpeechState& state = game.Speech[seat];
    const FLOAT32 d = lineLength(line) + kAfterLine;
    if (!mayStart(game, state, line, d)) return;
    PlayPlayerSound(game.SoundNumbers[EventOfLine(line)] + kDuckingSound, seat);
    state.SpeechBusyUntil = Now + d;
    if (line == LineOwnTargetsNotYet || line == LineFinalTargetNear) state.ReminderTime = Now + kReminderDelay;
    if (line == LineFaceYourTarget) state.WarningTime = Now + kWarningDelay;
    if (const int flag = onceIndex(line); flag >= 0) state.Said[flag] = 1;
}

void QueueSpeech(INT32 seat, INT32 line) {
    if (seat < 0 || seat >= kSeats) return;
    SpeechState& state = CurGame->Speech[seat];
    if (std::ranges::find(state.Queue, line) != state.Queue.end()) return;
    if (Now >= state.SpeechBusyUntil) return Speak(seat, line);
    state.Queue[state.QueueIndex] = static_cast<UINT8>(line);
    state.QueueIndex = static_cast<UINT8>((state.QueueIndex + 1) % state.Queue.size());
}

INT32 ProcessSpeechQueue(INT32 seat) {
    if (seat < 0 || seat >= kSeats) return 0;
    SpeechState& state = CurGame->Speech[seat];
    if (Now < state.SpeechBusyUntil) return 0;
    const auto size = static_cast<UINT8>(state.Queue.size());
    for (UINT8 step = 0; step <= size; ++step) {
        const auto place = static_cast<UINT8>((state.QueueIndex + step) % size);
        const UINT8 line = state.Queue[place];
        if (line == 0) continue;
        state.Queue[place] = 0;
        state.QueueIndex = place;
        Speak(seat, line);
        return 1;
    }
    return 0;
}

bool Said(INT32 seat, INT32 line) {
    const int flag = onceIndex(line);
    return seat >= 0 && seat < kSeats && flag >= 0 && CurGame->Speech[seat].Said[flag] != 0;
}

void PlayScoreComment(INT32 score) {
    ScoreCommentTrack track = CommentBad;
    if (score > 15000) {
        track = CommentSuperb;
    } else if (score > 10000) {
        track = CommentGood;
    } else if (score > 7500) {
        track = CommentFair;
    } else if (score > 5000) {
        track = CommentPoor;
    }
    PlayCD(track, kEverySeat);
}

}  // namespace plh
