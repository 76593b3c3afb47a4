#include "QMT/memory/card_tests.h"

#include <algorithm>

#include "QMT/memory/text_screen.h"
#include "pc/console.h"
#include "pc/timing.h"
#include "pix.h"

namespace {

constexpr INT16 kFifoErrorRow = 14, kErrorRow = 25;
constexpr UINT32 kStatusPauseMs = 1000;

constexpr UINT32 kDramWords = 4 << 20, kVramWords = 2 << 20;
constexpr UINT32 kNominalFifoWords = 2048;
constexpr UINT32 kMostFifoWords = 4 * kNominalFifoWords;  // a FIFO that takes more has a dead flag
constexpr UINT32 kTableBytes = 1024;

struct Table {
    UINT32 device;
    std::string_view name;
};

constexpr Table kTables[] = {{PIX_DEVICE_HSYNC1, "HSYNC1"},
                             {PIX_DEVICE_HSYNC2, "HSYNC2"},
                             {PIX_DEVICE_HSYNC3, "HSYNC3"},
                             {PIX_DEVICE_VSYNC, "VSYNC"},
                             {PIX_DEVICE_PROCID, "PROCID"}};

struct Palette {
    UINT32 device, palette, entries;
    std::string_view writing, reading;
};

constexpr Palette kPalettes[] = {
    {PIX_DEVICE_RAMDAC_A, PIX_RAMDAC_MAIN, 256, "Testing RAMDAC A", "Reading Main Palette"},
    {PIX_DEVICE_RAMDAC_A, PIX_RAMDAC_OVERLAY, 16, "Writing Overlay Palette", "Reading Overlay Palette"},
    {PIX_DEVICE_RAMDAC_B, PIX_RAMDAC_MAIN, 256, "Testing RAMDAC B  - Writing", "Testing RAMDAC B  - Reading"},
    {PIX_DEVICE_RAMDAC_B, PIX_RAMDAC_OVERLAY, 16, "Writing Overlay Palette", "Reading Overlay Palette"},
};

// How the test of a card stands. Once it is aborted, the remaining stages do nothing.
class Progress {
public:
    Verdict verdict() const { return aborted_ ? Verdict::Aborted : failed_ ? Verdict::Failed : Verdict::Passed; }

    bool begin(std::string_view stage) {
        if (!goesOn()) return false;
        showStage(stage);
        clearPercentageBar();
        shown_ = -1;
        return true;
    }

    bool reach(INT32 percentage) {
        if (percentage == shown_) return true;
        displayPercentageBar(shown_ = std::clamp(percentage, 0, 100));
        return goesOn();
    }

    // A stage that visits `count` places, and looks up from its work once in each hundredth.
    void run(std::string_view stage, UINT32 count, auto visit) {
        if (!begin(stage)) return;
        UINT32 place = 0;
        for (UINT32 percentage = 0; percentage < 100 && reach(percentage); ++percentage) {
            for (const UINT32 end = count * (percentage + 1) / 100; place < end; ++place) visit(place);
        }
    }

    void failAt(std::string_view where) {
        failed_ = true;
        colourPrint(28, kErrorRow, Red, Black, true, "Error located at hex ");
        printPlain(49, kErrorRow, White, pc::format("%-17s", where));
    }

    void failFifo(std::string_view text) {
        if (aborted_) return;
        failed_ = true;
        colourPrint(22, kFifoErrorRow, White, Red, false, pc::format("%-26s", text));
    }

    bool goesOn() {
        aborted_ = aborted_ || pc::keyWaiting();
        return !aborted_;
    }

private:
    bool failed_ = false, aborted_ = false;
    INT32 shown_ = -1;
};

void testWords(Progress& progress, const PIXPROCCARD& card, std::string_view name, UINT32 words) {
    progress.run(pc::format("Testing %s  Writing", name), words,
                 [&](UINT32 i) { PIX_WriteProcMemory(&card, 2 * i, static_cast<UINT16>(i)); });
    progress.run(pc::format("Testing %s  Reading", name), words, [&](UINT32 i) {
        UINT16 word = 0;
        PIX_ReadProcMemory(&card, 2 * i, &word);
        if (word != static_cast<UINT16>(i)) progress.failAt(pc::format("%x", 2 * i));
    });
}

void showFifoStatus(const PIXPROCCARD& card) {
    switch (PIX_FIFOStatus(&card)) {
        case PIX_FIFO_EMPTY: showSubject("FIFO Status : FIFO Empty"); break;
        case PIX_FIFO_HALF_FULL: showSubject("FIFO Status : FIFO Half Full"); break;
        case PIX_FIFO_FULL: showSubject("FIFO Status : FIFO Full"); break;
    }
    pc::delay(kStatusPauseMs);
}

// Returns the number of words that went in.
UINT32 fillFifo(Progress& progress, const PIXPROCCARD& card) {
    UINT32 count = 0, half = 0;
    if (!progress.begin("Testing FIFO - Filling FIFO")) return count;
    while (count < kMostFifoWords && progress.reach(100 * count / kNominalFifoWords)) {
        const INT32 status = PIX_FIFOStatus(&card);
        if (status == PIX_FIFO_FULL) break;
        if (status == PIX_FIFO_HALF_FULL && half == 0) half = count;
        PIX_WriteFIFO(&card, static_cast<UINT16>(count++));
    }
    // The flag rises with the first word beyond the half.
    if (count + 2 != 2 * half) progress.failFifo("Error in FIFO write stage.");
    return count;
}

void emptyFifo(Progress& progress, const PIXPROCCARD& card, UINT32 written) {
    if (!progress.begin("Testing FIFO - Emptying FIFO")) return;
    UINT32 count = 0;
    while (count <= written && PIX_FIFOStatus(&card) != PIX_FIFO_EMPTY &&
           progress.reach(100 * count / kNominalFifoWords)) {
        UINT16 word = 0;
        PIX_ReadFIFO(&card, &word);
        ++count;
    }
    if (count != written) progress.failFifo("Error in FIFO read stage.");
}

void testFifo(Progress& progress, PIXPROCCARD& card) {
    if (!progress.begin("Testing FIFO")) return;
    PIX_ResetFIFO(&card);
    showFifoStatus(card);
    emptyFifo(progress, card, fillFifo(progress, card));
    showFifoStatus(card);
    PIX_DisableFIFO(&card);
}

void compare(Progress& progress, UINT32 address, UINT32 read, UINT32 written) {
    if (read != written) progress.failAt(pc::format("%-4x: %x", address, read));
}

// Both banks are written before either is read, so that one which answers for both is found out.
void testTable(Progress& progress, PIXVIDEOCARD& card, const Table& table) {
    const auto pattern = [](UINT32 bank, UINT32 address) { return static_cast<UINT8>(bank == 0 ? address : ~address); };
    for (const UINT32 bank : {0, 1}) {
        progress.run(pc::format("Writing %s Bank %d", table.name, bank), kTableBytes, [&](UINT32 address) {
            PIX_WriteVideoDPRAM(&card, table.device, bank, address, pattern(bank, address));
        });
    }
    for (const UINT32 bank : {0, 1}) {
        progress.run(pc::format("Reading %s Bank %d", table.name, bank), kTableBytes, [&](UINT32 address) {
            UINT8 byte = 0;
            PIX_ReadVideoDPRAM(&card, table.device, bank, address, &byte);
            compare(progress, address, byte, pattern(bank, address));
        });
    }
}

void testPalette(Progress& progress, PIXVIDEOCARD& card, const Palette& palette) {
    const auto pattern = [](UINT32 entry) { return entry << 8 * (entry % 3); };  // red, green and blue by turns
    progress.run(palette.writing, palette.entries, [&](UINT32 entry) {
        PIX_WriteVideoRAMDAC(&card, palette.device, palette.palette, entry, pattern(entry));
    });
    progress.run(palette.reading, palette.entries, [&](UINT32 entry) {
        UINT32 colour = 0;
        PIX_ReadVideoRAMDAC(&card, palette.device, palette.palette, entry, &colour);
        compare(progress, entry, colour, pattern(entry));
    });
}

}  // namespace

Verdict testProcessorCard(PIXPROCCARD& card) {
    Progress progress;
    testWords(progress, card, "DRAM", kDramWords);
    testWords(progress, card, "VRAM", kVramWords);
    testFifo(progress, card);
    return progress.verdict();
}

Verdict testVideoCard(PIXVIDEOCARD& card) {
    Progress progress;
    for (const Table& table : kTables) testTable(progress, card, table);
    for (const Palette& palette : kPalettes) testPalette(progress, card, palette);
    return progress.verdict();
}
