#include "QMT/frame/modes.h"

#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "pc/console.h"
#include "pc/runtime.h"

namespace {

QmtMode currentQmtMode = BASIC;
VBOOL assertionCheckingOn = FALSE;

}  // namespace

QmtMode getQmtMode() { return currentQmtMode; }
void setQmtMode(QmtMode mode) { currentQmtMode = mode; }

MISCSYSTEM getMachineType() {
    static const MISCSYSTEM type = configOf(MISC_GetConfig).systemType;
    return type;
}

VBOOL runningSoakTest() { return QmtKey::randomKeys(); }
void setSoakTest(VBOOL on) { QmtKey::setRandomKeys(on); }

VBOOL checkingAssertions() { return assertionCheckingOn; }
void setAssertionChecking(VBOOL on) { assertionCheckingOn = on; }

void QMT_Assert(VBOOL assertion, std::string_view fileName, UINT32 line, std::string_view text) {
    if (assertion) return;
    pc::print("QMT assertion failed\nFile %s\nLine %ld\n%s\n", fileName, line, text);
    pc::exit(kFailureStatus);
}
