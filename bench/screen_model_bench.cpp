// Writing into the screen model, the cost every drawing call of the program pays.
#include <benchmark/benchmark.h>

#include <string>

#include "console/screen_model.h"

namespace zu {
namespace {

void BM_ModelWriteChar(benchmark::State& state) {
    ScreenModel model;
    for (auto _ : state) {
        model.moveTo(40, 12);
        model.write(std::uint8_t('x'));
    }
    benchmark::DoNotOptimize(model.cell(40, 12));
}
BENCHMARK(BM_ModelWriteChar);

// A whole line inside a frame: what a practice mode writes when it shows the line to type.
void BM_ModelWriteLine78(benchmark::State& state) {
    ScreenModel model;
    const std::string line(78, 'w');
    for (auto _ : state) {
        model.moveTo(2, 8);
        model.write(line.c_str());
    }
    benchmark::DoNotOptimize(model.cell(79, 8));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(line.size()));
}
BENCHMARK(BM_ModelWriteLine78);

}  // namespace
}  // namespace zu
