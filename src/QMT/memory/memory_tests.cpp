#include "QMT/memory/memory_tests.h"

#include <algorithm>
#include <vector>

#include "QMT/frame/libraries.h"
#include "QMT/frame/modes.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/session.h"
#include "QMT/memory/card_tests.h"
#include "QMT/memory/text_screen.h"
#include "QMT/screen/screen.h"
#include "pc/runtime.h"
#include "pc/timing.h"
#include "pc/video.h"
#include "pix.h"
#include "qrcmask.h"

namespace {

constexpr INT16 kHeadingX = 5, kVerdictX = 40, kPromptX = 21, kPromptRow = 24;
constexpr UINT32 kClosingPauseMs = 2000, kResultsPauseMs = 1000;

// How the cards of one kind are reported.
struct Report {
    std::string_view heading, subject, failures;
    INT16 row, failuresRow;
};

constexpr Report kProcessorReport{"Testing Graphics card memory",
                                  "Testing Processor Card:  ", "Errors detected on Graphics card(s), numbers ", 7, 26};
constexpr Report kVideoReport{"Testing Video card memory", "Testing Video Card : ", "Errors detected on Video card(s) ",
                              9, 27};

struct Findings {
    std::size_t cards = 0;
    std::vector<INT32> failed{};  // card numbers, from 1
};

struct MEMTEST {
    Findings graphicsCard, videoCard;
    bool aborted = false;
};

MEMTEST memoryStatus;

struct Cards {
    std::vector<PIXPROCCARD> processors;
    std::vector<PIXVIDEOCARD> video;
};

Cards listCards() {
    PIXCONFIG config{};
    if (const INT32 error = PIX_GetConfig(&config); error < 0) {
        PIX_PrintError(error);
        pc::exit(kFailureStatus);
    }
    Cards cards;
    for (const int index : qrc::bitsOf(config.validChannels)) {
        const PIXCHANNEL& channel = config.channel[index];
        cards.processors.insert(cards.processors.end(), channel.procCard, channel.procCard + channel.noProc);
        if (channel.videoCard && !std::ranges::count(cards.video, channel.videoCard->ioAddr, &PIXVIDEOCARD::ioAddr))
            cards.video.push_back(*channel.videoCard);
    }
    return cards;
}

void printVerdict(INT16 row, TextColour colour, std::string_view text) {
    colourPrint(kVerdictX, row, colour, Black, colour == LightRed, pc::format("%-39s", text));
}

void showVerdict(INT16 row, Verdict verdict, INT32 card) {
    switch (verdict) {
        case Verdict::Passed:
            return printVerdict(row, LightGreen, pc::format("Memory test successful for card  %d", card));
        case Verdict::Failed:
            return printVerdict(row, LightRed, pc::format("Memory test reveal a problem on card %d", card));
        case Verdict::Aborted: return printVerdict(row, Yellow, "Memory test was aborted");
    }
}

void showSummary(const Report& report, const Findings& findings) {
    if (findings.failed.empty()) return printVerdict(report.row, LightGreen, "Memory tests were successful");
    showVerdict(report.row, Verdict::Failed, findings.failed.front());
    std::string line(report.failures);
    for (const INT32 card : findings.failed) line += pc::format("%-3d", card);
    printPlain(kHeadingX, report.failuresRow, Red, line);
}

// False if a key stopped it.
template <class Card>
bool testCards(std::vector<Card>& cards, Verdict (*test)(Card&), const Report& report, Findings& findings) {
    printPlain(kHeadingX, report.row, White, report.heading);
    for (INT32 number = 1; Card & card : cards) {
        drawTestBox();
        showSubject(pc::format("%s%d", report.subject, number));
        const Verdict verdict = test(card);
        showVerdict(report.row, verdict, number);
        if (verdict == Verdict::Aborted) return false;
        if (verdict == Verdict::Failed) findings.failed.push_back(number);
        ++number;
    }
    showSummary(report, findings);
    return true;
}

// False if a key stopped it.
bool videoRamTest() {
    Cards cards = listCards();
    memoryStatus = {.graphicsCard{cards.processors.size()}, .videoCard{cards.video.size()}};
    memoryStatus.aborted =
        !testCards(cards.processors, testProcessorCard, kProcessorReport, memoryStatus.graphicsCard) ||
        !testCards(cards.video, testVideoCard, kVideoReport, memoryStatus.videoCard);
    eraseTestBox();
    pc::delay(kClosingPauseMs);
    return !memoryStatus.aborted;
}

INT32 chooseTestVideoMode() {
    PIXCONFIG config = configOf(PIX_GetConfig);
    for (PIXVIDEOCARD& card : config.videoCard) card.videoMode = PIX_PAL | PIX_DUAL;
    return PIX_UpdateConfig(&config);
}

void showFindings(INT32 y, std::string_view label, const Findings& findings) {
    constexpr INT32 kX = 280;
    SCR_PrintAt(80, y, ink::kText, "%s", label);
    if (findings.cards == 0) return;
    if (memoryStatus.aborted)
        SCR_PrintAt(kX, y, ink::kPass, "Memory test was aborted");
    else if (findings.failed.empty())
        SCR_PrintAt(kX, y, ink::kPass, "Memory test successful");
    else
        SCR_PrintAt(kX, y, ink::kError, "Memory test revealed a problem on card %ld", findings.failed.front());
}

}  // namespace

INT32 memoryScreen() {
    closeLibraries();
    const INT32 error = chooseTestVideoMode();
    pc::bios::setVideoMode(pc::VideoMode::Text80x50);  // the errors are listed below row 24
    pc::bios::showCursor(false);
    printPlain(34, 1, Yellow, "MEMORY TESTS");
    printPlain(kPromptX, kPromptRow, Yellow, "Press any key to exit during the test");

    QmtKey key;
    if (error < 0) {
        printPlain(kHeadingX, 6, Red, "Error reported during PIX_UpdateConfig");
        pc::delay(kClosingPauseMs);
    } else if (videoRamTest()) {
        printPlain(kPromptX, kPromptRow, Yellow, "       Press any key to continue     ");
        key.waitForKey();
    }

    closeLibraries();
    pc::bios::setVideoMode(pc::VideoMode::Text80x25);
    return key == ESC && key.shiftPressed() ? -1 : 0;
}

void testMemory(VBOOL once) {
    stopBackgroundWork();
    do {
        memoryScreen();
    } while (!once && pollKey() != ESC);
    startSession();
}

void showMemoryResults() {
    setupScreen("MEMORY TESTS");
    showFindings(112, "Graphics card memory", memoryStatus.graphicsCard);
    showFindings(144, "Video card memory", memoryStatus.videoCard);
    pc::delay(kResultsPauseMs);
    awaitEscape();
}
