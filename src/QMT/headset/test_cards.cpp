#include "QMT/headset/test_cards.h"

#include <algorithm>

#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "misc_file.h"
#include "pc/text.h"
#include "pix.h"
#include "qrcmask.h"

namespace {

constexpr std::size_t kMostBitmaps = 256, kNameLength = 12, kDescriptionLength = 60;
constexpr INT16 kCardWidth = 640, kCardHeight = 480;

constexpr INT16 kDigitWidth = 45, kDigitHeight = 60, kDigitsAcross = 5;
constexpr INT16 numberDestinationX = 464, numberDestinationY = 417;

// The library ends the program if it is asked to load with no board running.
INT32 loadOnBoards(const CHAR* name) {
    return configOf(PIX_GetConfig).activeChannels != 0 ? PIX_LoadBitmap(name, PIX_FORMAT_VST) : PIX_ERR_NO_CHANNEL;
}

// Centred in a channel's larger picture, or squeezed into a smaller one.
PIXBITMAP placedCard(INT32 handle) {
    INT32 width = kCardWidth, height = kCardHeight;
    PIX_GetResolution(PIX_CHANNEL1, &width, &height);
    const INT32 shownWidth = std::min<INT32>(width, kCardWidth);
    const INT32 shownHeight = std::min<INT32>(height, kCardHeight);
    return {.bitmap = handle,
            .srcdx = kCardWidth,
            .srcdy = kCardHeight,
            .dstx = static_cast<INT16>((width - shownWidth) / 2),
            .dsty = static_cast<INT16>((height - shownHeight) / 2),
            .dstdx = static_cast<FLOAT32>(shownWidth),
            .dstdy = static_cast<FLOAT32>(shownHeight)};
}

bool namesBitmap(std::string_view path) { return path.find(".VST") != path.npos || path.find(".vst") != path.npos; }

void reportMissingList() {
    SCR_PrintAt(kCentred, 128, ink::kText, " Cannot find the bitmaps.cfg file ");
    SCR_PrintAt(kCentred, 144, ink::kText, "Press Esc to exit");
    awaitEscape();
}

void reportBadBitmap(const std::string& name, INT32 error, std::size_t loaded) {
    constexpr INT32 kLeft = 160, kTop = 320, kLines = 3;
    SCR_PrintAt(kLeft, kTop, ink::kError, "Error reading bitmap file %s", name);
    SCR_PrintAt(kLeft, kTop + SCR_CharY, ink::kError, "Error = %ld, %ld", error, loaded);
    SCR_PrintAt(kLeft, kTop + 2 * SCR_CharY, ink::kError, "Press any key to continue");
    awaitKey();
    SCR_FillRectangle(kLeft, kTop, SCR_X - 1, kTop + kLines * SCR_CharY - 1, ink::kErase);
}

}  // namespace

INT32 TestCards::loadBitmaps() {
    pc::File* list = FILE_Fopen("bitmaps\\bitmaps.cfg", "r");
    if (!list) {
        reportMissingList();
        return -1;
    }
    readList(list);
    FILE_Fclose(list);
    digits_ = loadOnBoards("bitmaps\\numbers.vst");
    return 0;
}

void TestCards::readList(pc::File* list) {
    FILE_GetNewLines(list, FALSE);
    bool lastWasLoaded = false;  // a description goes with the name before it, or is dropped with it
    CHAR text[FILE_TOKEN_SIZE];
    while (FILE_GetToken(list, text) == 0) {
        if (pc::equalsIgnoringCase(text, "BITMAP_NAME:")) {
            lastWasLoaded = FILE_GetToken(list, text) == 0 && load(text);
        } else if (pc::equalsIgnoringCase(text, "SHORT_DESCRIPTION:")) {
            const std::string_view line = FILE_GetLine(list, text) == 0 ? text : "no description present";
            if (lastWasLoaded) entries_.back().description = line.substr(0, kDescriptionLength);
        }
    }
}

bool TestCards::load(const std::string& path) {
    if (!namesBitmap(path) || entries_.size() == kMostBitmaps) return false;
    const std::string name = path.substr(path.rfind('\\') + 1, kNameLength);
    const INT32 handle = loadOnBoards(FILE_ConstructName(path.c_str()));
    if (handle < 0) {
        reportBadBitmap(name, handle, entries_.size());
        return false;
    }
    entries_.push_back({name, " ", placedCard(handle)});
    SCR_PrintAt(kCentred, 256, ink::kLabel, "Bitmaps loaded = %ld", entries_.size());
    return true;
}

void TestCards::displayBitmap(UINT32 bitmapIndex) const {
    const UINT32 channels = configOf(PIX_GetConfig).activeChannels;
    PIX_SelectChannels(channels);
    PIX_DrawBitmap(&entries_[bitmapIndex].testCard);
    for (const int channel : qrc::bitsOf(channels)) {
        PIX_SelectChannels(1u << channel);
        drawChannelNumber(channel + 1);
    }
    PIX_SelectChannels(channels);
}

void TestCards::drawChannelNumber(INT32 number) const {
    PIXBITMAP numberMap{.bitmap = digits_,
                        .srcdx = kDigitWidth,
                        .srcdy = kDigitHeight,
                        .dstx = numberDestinationX,
                        .dsty = numberDestinationY,
                        .dstdx = kDigitWidth,
                        .dstdy = kDigitHeight};
    for (const CHAR c : pc::format("%d", number)) {
        const INT32 digit = c - '0';
        numberMap.srcx = digit % kDigitsAcross * kDigitWidth;
        numberMap.srcy = digit / kDigitsAcross * kDigitHeight;
        PIX_DrawBitmap(&numberMap);
        numberMap.dstx += kDigitWidth;
    }
}
