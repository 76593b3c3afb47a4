#include "tests/support/damage.h"

#include <gtest/gtest.h>

namespace test {

void expectEndedOrSurvived(const ScratchFolder& folder, const std::string& path, unsigned survived,
                           const DamagedFileRun& run) {
    const std::string original = folder.read(path);
    ASSERT_FALSE(original.empty()) << path;
    const std::string name = std::filesystem::path(path).filename();

    for (const Damage damage : kEveryDamage) {
        test::damage(folder, path, original, damage);
        const Outcome outcome = run.play();
        folder.write(path, original);

        SCOPED_TRACE(name + ' ' + kDamageNames[damage] + ":\n" + outcome.output + outcome.errors);
        if (survived & after({damage}))
            run.expectPlayedOn(outcome);
        else
            run.expectEnded(outcome, damage);
    }
}

}  // namespace test
