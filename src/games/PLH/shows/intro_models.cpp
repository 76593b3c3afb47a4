// The intro models: flat bitmaps in a unit's last 80 view slots, for the attract pages and their letters.
#include <array>
#include <cstring>
#include <string>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/shows/attract_units.h"
#include "games/PLH/world/model_table.h"
#include "key.h"
#include "pix.h"

namespace plh {
namespace {

constexpr int kMostIntroModels = 100;
constexpr int kIntroViewSlots = kUnitSlots - kAttractSlots;  // 80, from slot 176 of each unit
constexpr INT32 kNotShown = -1;
constexpr INT32 kTextPriority = 10000, kPagePriority = 9000;
constexpr UINT16 kMasked = PIX_BLIT_MASK, kBlended = PIX_BLIT_TRANSPARENCY;
constexpr INT16 kCell = 16;
constexpr int kCellsInARow = 32;

struct IntroModel {
    PIXMODEL model{};
    std::array<INT32, kUnits> status{kNotShown, kNotShown};  // the view slot it takes on each unit
};

std::array<IntroModel, kMostIntroModels> introModels{};
int IntroModelCount = 0;
std::array<std::array<INT32, kIntroViewSlots>, kUnits> IntroViewList = [] {
    std::array<std::array<INT32, kIntroViewSlots>, kUnits> free{};
    for (auto& unit : free) unit.fill(kNotShown);
    return free;
}();
std::array<INT32, kUnits> IntroViewCounter{};

// Bitmap handles: the font by the game's loader and directly as .vst, and the pages.
INT32 fontBitmap = -1, flicFontBitmap = -1;
std::array<PIXBITMAP, kTextSlots> textRecords{};
PIXBITMAP titleRecord{}, noticeRecord{};
std::array<PIXBITMAP, 3> pageRecords{};
std::array<INT32, kTextSlots> textModels{};
std::array<INT32, kPageModels> pageModels{};

bool isIntroModel(int model) { return model >= 0 && model < IntroModelCount; }
UINT32 librarySlot(INT32 unit, INT32 viewSlot) {
    return static_cast<UINT32>(unit * kUnitSlots + kAttractSlots + viewSlot);
}

// -1 when all 100 are taken.
int allocIntroModel(PIXBITMAP& record, INT32 priority) {
    if (IntroModelCount >= kMostIntroModels) {
        DebugPrint("\nError - Intro Model limit reached.\n");
        return -1;
    }
    IntroModel& intro = introModels[IntroModelCount];
    PIX_InitModel(&intro.model);
    intro.model.id = PIX_ID_SCREEN_BLIT;
    intro.model.priority = priority;
    intro.model.update = PIX_UPDATE_ALL;
    intro.model.data = &record;
    return IntroModelCount++;
}

PIXBITMAP flatRecord(INT32 bitmap, UINT16 mode, INT16 width, INT16 height, FLOAT32 shownHeight, INT16 x, INT16 y,
                     UINT16 transparency) {
    PIXBITMAP record{};
    record.mode = mode;
    record.bitmap = bitmap;
    record.srcdx = width;
    record.srcdy = height;
    record.dstx = x;
    record.dsty = y;
    record.dstdx = width;
    record.dstdy = shownHeight;
    record.transparency = transparency;
    record.update = PIX_UPDATE_ALL;
    return record;
}

INT32 loadFont(const char* path, const char* failure) {
    const INT32 handle = PIX_LoadBitmap(path, PIX_FORMAT_VST);
    if (handle >= 0) return handle;
    PIX_PrintError(handle);
    FatalExitNow("%s", failure);
}

INT32 loadPage(const char* name, const char* failure) {
    const std::string path = std::string("bitmaps\\") + name + (SixteenBit ? ".16b" : ".vst");
    const INT32 handle = PIX_LoadBitmap(path.c_str(), PIX_FORMAT_VST);
    if (handle >= 0) return handle;
    PIX_PrintError(handle);
    FatalExitNow("%s", failure);
}

void loadFonts() {
    fontBitmap = loadFont(SixteenBit ? "bitmaps\\TitleTxt.16b" : "bitmaps\\TitleTxt.vst",
                          "Failed to load demo text bitmap titletxt.16b");
    flicFontBitmap = loadFont("bitmaps\\TitleTxt.vst", "Failed to load demo text bitmap titletxt.vst");
}

void allocTextModels() {
    for (int slot = 0; slot < kTextSlots; ++slot) {
        textRecords[slot] = flatRecord(fontBitmap, kMasked, kCell, kCell, kCell, 0, 0, 0);
        textModels[slot] = allocIntroModel(textRecords[slot], kTextPriority);
    }
}

void allocPageModels() {
    constexpr INT16 kTitleWidth = 350, kTitleHeight = 250, kNoticeHeight = 248;
    constexpr INT16 kPageWidth = 320, kPageHeight = 200, kPageX = 15, kPageY = 23;
    constexpr FLOAT32 kPageShownHeight = 202.0f;
    constexpr UINT16 kOpaque = 255;
    titleRecord = flatRecord(loadPage("TitleScr", "Failed to load title screen bitmap"), kBlended, kTitleWidth,
                             kTitleHeight, kTitleHeight, 0, 0, kOpaque);
    noticeRecord = flatRecord(loadPage("copyrite", "Failed to load copyright screen bitmap"), kBlended, kTitleWidth,
                              kNoticeHeight, kNoticeHeight, 0, 0, 0);
    constexpr std::array<std::pair<const char*, const char*>, 3> kPages{{
        {"text1", "Failed to load Inst1 screen bitmap"},
        {"text2", "Failed to load Inst2 screen bitmap"},
        {"text3", "Failed to load Inst3 screen bitmap"},
    }};
    for (std::size_t page = 0; page < kPages.size(); ++page)
        pageRecords[page] = flatRecord(loadPage(kPages[page].first, kPages[page].second), kBlended, kPageWidth,
                                       kPageHeight, kPageShownHeight, kPageX, kPageY, kOpaque);
    pageModels[TitleModel] = allocIntroModel(noticeRecord, kPagePriority);
    TitleShowsNotice.fill(1);
    for (int page = 0; page < 3; ++page)
        pageModels[FirstPageModel + page] = allocIntroModel(pageRecords[page], kPagePriority);
}

// Sends the model's record again to the slot it holds on the unit.
void resend(int model, INT32 unit) {
    PIXMODEL& data = introModels[model].model;
    data.update = PIX_UPDATE_ALL;
    if (PIX_SetModel(librarySlot(unit, introModels[model].status[unit]), &data) != 0)
        DebugPrint("Error in SetModel (IntroShowModel) \n");
}

void IntroShowModel(int model, INT32 unit) {
    if (!isIntroModel(model) || unit < 0 || unit >= kUnits)
        return DebugPrint("\n(IntroShowModel) Naughty Modelnum %i, view %i\n", model, unit);
    IntroModel& intro = introModels[model];
    if (intro.status[unit] != kNotShown) return;
    INT32 viewSlot = 0;
    while (viewSlot < kIntroViewSlots && IntroViewList[unit][viewSlot] != kNotShown) ++viewSlot;
    if (viewSlot == kIntroViewSlots) return DebugPrint("\nNo more Intro view models !!\n");
    intro.model.update = PIX_UPDATE_ALL;
    if (PIX_SetModel(librarySlot(unit, viewSlot), &intro.model) != 0)
        DebugPrint("Error in SetModel (IntroShowModel) \n");
    if (PIX_AddModelToView(librarySlot(unit, viewSlot), static_cast<UINT32>(unit + 1)) != 0)
        DebugPrint("Error in AddModelToView (IntroShowModel) \n");
    IntroViewList[unit][viewSlot] = model;
    intro.status[unit] = viewSlot;
    ++IntroViewCounter[unit];
    ++ModelsInView[unit];
}

void IntroHideModel(int model, INT32 unit) {
    if (!isIntroModel(model) || unit < 0 || unit >= kUnits)
        return DebugPrint("\n(IntroHideModel) Naughty Modelnum %i, view %i\n", model, unit);
    IntroModel& intro = introModels[model];
    const INT32 viewSlot = intro.status[unit];
    if (viewSlot == kNotShown) return;
    PIX_RemoveModelFromView(librarySlot(unit, viewSlot), static_cast<UINT32>(unit + 1));
    IntroViewList[unit][viewSlot] = kNotShown;
    intro.status[unit] = kNotShown;
    --IntroViewCounter[unit];
}

// Shown with its record as it stands: sent again when it is up already.
void showOrResend(int model, INT32 unit) {
    if (!isIntroModel(model)) return IntroShowModel(model, unit);
    if (introModels[model].status[unit] == kNotShown) return IntroShowModel(model, unit);
    resend(model, unit);
}

void hideSlots(INT32 first, INT32 last, INT32 unit) {
    for (INT32 slot = first; slot <= last; ++slot) IntroHideModel(textModels[slot], unit);
}

void waitForOperator() {
    QrcKey key;
    key.waitForKey();
}

void checkIntroModels() {
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        INT32 visible = 0;
        for (int model = 0; model < IntroModelCount; ++model) {
            const INT32 status = introModels[model].status[unit];
            if (status == kNotShown) continue;
            ++visible;
            if (IntroViewList[unit][status] == model) continue;
            LogMessage("\nINTRO CONFLICT ModelNum=%i Status[%i]=%i ..... IntroViewList[View]=%i \n", model, unit,
                       status, IntroViewList[unit][status]);
            waitForOperator();
        }
        if (visible == IntroViewCounter[unit]) continue;
        LogMessage("\nINTRO CONFLICT IntroViewCounter[%i]=%i Visible Models=%i\n", unit, IntroViewCounter[unit],
                   visible);
        waitForOperator();
    }
}

}  // namespace

void InitIntroModels() {
    loadFonts();
    allocTextModels();
    allocPageModels();
}

void CheckIntroModels() { checkIntroModels(); }

INT32 DrawAttractText(INT32 x, INT32 y, const char* text, INT32 align, INT32 firstSlot, INT32 unit) {
    const auto count = static_cast<INT32>(std::strlen(text));
    if (align == AlignCentre) x -= 8 * count;
    if (align == AlignRight) x -= 16 * count;
    for (INT32 at = 0; at < count; ++at) {
        const INT32 slot = firstSlot + at;
        if (slot < 0 || slot >= kTextSlots) break;
        const auto code = static_cast<unsigned char>(text[at]);
        if (code == ' ') continue;
        PIXBITMAP& record = textRecords[slot];
        record.bitmap = FlicOpen ? flicFontBitmap : fontBitmap;
        record.srcx = static_cast<INT16>(code % kCellsInARow * kCell);
        record.srcy = static_cast<INT16>(code / kCellsInARow * kCell);
        record.dstx = static_cast<INT16>(x + kCell * at);
        record.dsty = static_cast<INT16>(y - kCell / 2);
        record.update = PIX_UPDATE_ALL;
        showOrResend(textModels[slot], unit);
    }
    return count;
}

void HideAttractText(UINT32 groups, INT32 unit) {
    if (groups & CreditPromptText) hideSlots(kPromptSlot, kTextSlots - 1, unit);
    if (groups & HiscoreRowText) hideSlots(kHiscoreSlot, kHeadingSlot - 1, unit);
    if (groups & HeadingText) hideSlots(kHeadingSlot, kPromptSlot - 1, unit);
}

PIXBITMAP& TitleBitmap(INT32 unit) { return TitleShowsNotice[unit] ? noticeRecord : titleRecord; }
PIXBITMAP& PageBitmap(PageModel page) { return pageRecords[page - FirstPageModel]; }

// The title model is one for both units, each showing its own of the two pictures.
void ShowPage(PageModel page, INT32 unit) {
    if (page == TitleModel && isIntroModel(pageModels[page]))
        introModels[pageModels[page]].model.data = &TitleBitmap(unit);
    showOrResend(pageModels[page], unit);
}

void HidePage(PageModel page, INT32 unit) { IntroHideModel(pageModels[page], unit); }

void HideIntroAll(INT32 unit) {
    for (int page = 0; page < kPageModels; ++page) HidePage(static_cast<PageModel>(page), unit);
    hideSlots(0, kTextSlots - 1, unit);
}

void ShowTitleBitmap(INT32 unit, bool notice) {
    if (TitleShowsNotice[unit] == static_cast<INT32>(notice)) return;
    HidePage(TitleModel, unit);
    TitleShowsNotice[unit] = notice;
    TitleBitmap(unit).update = PIX_UPDATE_ALL;
    ShowPage(TitleModel, unit);
}

}  // namespace plh
