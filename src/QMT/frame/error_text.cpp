#include <limits>

#include "QMT/frame/libraries.h"
#include "cd.h"
#include "ctrl.h"
#include "exp.h"
#include "misc.h"
#include "net.h"
#include "pix.h"
#include "snd.h"
#include "trk.h"

namespace {

struct ErrorSource {
    const CHAR* (*getErrorText)(INT32);
    INT32 lowest = std::numeric_limits<INT32>::min();
    INT32 highest = std::numeric_limits<INT32>::max();
};

// Some codes are in more than one library's table, so the order matters.
constexpr ErrorSource kErrorSources[] = {
    {PIX_GetErrorText},
    {MISC_GetErrorText},
    {TRK_GetErrorText},
    {EXP_GetErrorText},
    {SND_GetErrorText, -7999, -7000},
    {NET_GetErrorText, -3999, -3000},
    {CD_GetErrorText, -5999, -5000},
    {CTRL_GetErrorText},
};

}  // namespace

std::string QMT_GetErrorText(INT32 error) {
    for (const ErrorSource& source : kErrorSources) {
        if (error < source.lowest || error > source.highest) continue;
        if (const CHAR* text = source.getErrorText(error)) return text;
    }
    return pc::format("Unknown error (%ld)", error);
}
