// What keeping in step costs: 60 simulated seconds at 100 packets a second from each pod, each a process.
#include <benchmark/benchmark.h>

#include "tests/support/run.h"
#include "tests/support/site_list.h"

namespace {

void oneMinuteInStep(benchmark::State& state) {
    const int pods = static_cast<int>(state.range());
    const test::ScratchFolder folder;
    for (auto _ : state) {
        const std::string list = test::freeSiteList(pods);
        std::vector<std::future<test::Outcome>> running;
        for (int node = 1; node <= pods; ++node) {
            running.push_back(
                test::start(folder, {test::builtPath("test-bin/site_chatter"), {list, std::to_string(node), "6000"}}));
        }
        for (auto& pod : running) {
            if (const auto outcome = pod.get(); outcome.status != 0) state.SkipWithError(outcome.errors.c_str());
        }
    }
}
BENCHMARK(oneMinuteInStep)->ArgName("pods")->DenseRange(1, 3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
