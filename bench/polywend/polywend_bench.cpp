// The whole tool on 8,000 faces: a flat grid, where every face merges, pass after pass.
#include <benchmark/benchmark.h>

#include "pc/format.h"
#include "tests/support/run.h"

namespace {

std::string flatGrid(int columns, int rows) {
    const int stride = columns + 1;
    std::string asc = pc::format("Named object: \"grid\"\nTri-mesh, Vertices: %d Faces: %d\nVertex list:\n",
                                 stride * (rows + 1), 2 * columns * rows);
    for (int vertex = 0; vertex < stride * (rows + 1); ++vertex) {
        asc += pc::format("Vertex %d: X: %d Y: %d Z: 0\n", vertex, vertex % stride, vertex / stride);
    }
    asc += "Face list:\n";
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int low = cell / columns * stride + cell % columns;
        asc += pc::format("Face %d: A:%d B:%d C:%d AB:1 BC:1 CA:0\n", 2 * cell, low, low + 1, low + stride + 1);
        asc +=
            pc::format("Face %d: A:%d B:%d C:%d AB:0 BC:1 CA:1\n", 2 * cell + 1, low, low + stride + 1, low + stride);
    }
    return asc;
}

void eightThousandFaces(benchmark::State& state) {
    const test::ScratchFolder folder;
    folder.write("grid.asc", flatGrid(80, 50));
    for (auto _ : state) {
        if (test::run(folder, {"polywend", {"grid.asc"}}).status != 0) state.SkipWithError("polywend failed");
    }
}
BENCHMARK(eightThousandFaces)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
