#include "tests/play/qmt/qmt_fixture.h"

TEST_F(QmtPlay, Starts) { play(kMainMenu); }
