#include "QMT/tracker/figure.h"

#include <optional>

#include "QMT/frame/modes.h"
#include "QMT/screen/screen.h"
#include "pc/maths.h"

namespace {

enum Column { X, Y, Z, W };

constexpr QRCVEC kViewpoint{0, -3, 0}, kLineOfSight{0, 1, 0}, kUp{0, 0, 1};
constexpr FigureWindow view_window{-1.1f, -1.1f, 1.1f, 1.1f};

constexpr QRCVEC vertex_list[] = {
    {0, 0, 0},        {1, 0, 0},         {0, 1, 0},         {0, 0, 1},         // the axes
    {1, 0.1f, 0.1f},  {1, -0.1f, -0.1f}, {1, -0.1f, 0.1f},  {1, 0.1f, -0.1f},  // X
    {0, 1, -0.1f},    {0.1f, 1, 0.1f},   {-0.1f, 1, 0.1f},                     // Y
    {-0.1f, 0.1f, 1}, {0.1f, 0.1f, 1},   {-0.1f, -0.1f, 1}, {0.1f, -0.1f, 1},  // Z
};
constexpr int line_list[][2] = {{0, 1}, {0, 2},  {0, 3},   {4, 5},   {6, 7},  {8, 2},
                                {9, 2}, {10, 2}, {11, 12}, {12, 13}, {13, 14}};

struct Slot {
    FigureWindow screenWindow;
    QRCMAT viewMatrix;
    std::optional<QRCMAT> shown;
};

Slot slots[kFigureSlots];

bool isSlot(UINT32 slot) {
    if (checkingAssertions()) QMT_Assert(slot < kFigureSlots, __FILE_NAME__, __LINE__, "Trying to use too many slots");
    return slot < kFigureSlots;
}

// The view plane is x across and z up.
QRCMAT windowMapping(const FigureWindow& view, const FigureWindow& screen) {
    QRCMAT mapping = MAT_IDENTITY;
    mapping[X][X] = (screen.left - screen.right) / (view.left - view.right);
    mapping[Z][Z] = (screen.bottom - screen.top) / (view.bottom - view.top);
    mapping[W][X] = (screen.left + screen.right) / 2 - (view.left + view.right) / 2;
    mapping[W][Z] = (screen.bottom + screen.top) / 2 - (view.bottom + view.top) / 2;
    return mapping;
}

struct Pixel {
    INT32 x, y;
};

Pixel project(const QRCVEC& vertex, const QRCMAT& toScreen) {
    FLOAT32 point[4];
    MAT_MultVec4Mat(&vertex, &toScreen, point);
    return {pc::truncate(point[X] / point[W]), pc::truncate(point[Z] / point[W])};
}

}  // namespace

void initialiseTargSlot(UINT32 slot, const FigureWindow& screenWindow) {
    if (!isSlot(slot)) return;
    slots[slot] = {.screenWindow = screenWindow};
    getViewMatrix(kViewpoint, kLineOfSight, kUp, view_window, screenWindow, &slots[slot].viewMatrix);
}

void getViewMatrix(const QRCVEC& vp, const QRCVEC& los, const QRCVEC& vup, const FigureWindow& viewWindow,
                   const FigureWindow& screenWindow, QRCMAT* result) {
    MAT_LosToMat(&vp, &los, &vup, result);
    MAT_Invert(result, result);

    const QRCMAT mapping = windowMapping(viewWindow, screenWindow);
    MAT_Mult(&mapping, result, result);

    QRCMAT perspective = MAT_IDENTITY;
    perspective[Y][W] = -1 / vp.y;
    MAT_Mult(&perspective, result, result);
}

void drawTarg(UINT32 slot, const QRCMAT* targMat) {
    if (!isSlot(slot)) return;
    auto& [window, viewMatrix, shown] = slots[slot];
    if (shown == *targMat) return;  // clearing it again would only make it flicker
    shown = *targMat;
    SCR_FillRectangle(window.left + 1, window.top - 1, window.right - 1, window.bottom + 1, ink::kErase);
    drawTarg2(targMat, &viewMatrix);
}

void drawOrientation(UINT32 slot, QRCMAT pose) {
    pose.setRow(QRCMAT::Position, {});
    drawTarg(slot, &pose);
}

void drawTarg2(const QRCMAT* targMat, const QRCMAT* viewMat) {
    QRCMAT toScreen;
    MAT_Mult(targMat, viewMat, &toScreen);
    for (const auto& [first, second] : line_list) {
        const Pixel from = project(vertex_list[first], toScreen);
        const Pixel to = project(vertex_list[second], toScreen);
        SCR_Line(from.x, from.y, to.x, to.y, ink::kText);
    }
}

void drawFigureFrame(const FigureWindow& window) {
    SCR_Rectangle(window.left - 1, window.top - 2, window.right + 1, window.bottom + 2, ink::kText);
}
