// One typed key through the line practice engine: guidance, echo and the stopwatch, on the script
// device, with the bundled keyboard template so the keyboard and the hands are the real ones.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <optional>

#include "console/console.h"
#include "keyboard/key_table.h"
#include "practice/line_practice.h"
#include "tests/support/script.h"

namespace zu {
namespace {

constexpr const char* sampleLine = "the quick brown fox jumps over the lazy dog";

// The engine with a line of its own and the keyboard and hands on screen, as sentence practice has them.
class BenchLine final : public LinePractice {
public:
    BenchLine(Console& console, const KeyTable& keys) : LinePractice(console, keys) {
        text = sampleLine;
        board.drawKeys();
        hands.drawHands();
        showLine();
    }
    void run() override {}
    void showTitle() override {}
    bool nextLine() override { return true; }
};

void BM_TypeLineKey(benchmark::State& state) {
    std::ifstream keyTemplate(ZU_SOURCE_DIR "/data/uk.key");
    if (!keyTemplate) {
        state.SkipWithError("no data/uk.key");
        return;
    }
    KeyTable keyTable;
    keyTable.read(keyTemplate);
    const std::size_t keys = std::strlen(sampleLine);
    std::optional<script::Session> session;
    std::optional<BenchLine> engine;
    for (auto _ : state) {
        // The script device keeps every tone; a fresh session keeps its record from growing.
        state.PauseTiming();
        engine.reset();
        session.emplace();
        session->console.setBackground(1);
        session->console.clearScreen();
        engine.emplace(session->console, keyTable);
        script::keys(sampleLine);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine->typeLine());
    }
    state.counters["per key"] =
        benchmark::Counter(double(keys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeLineKey);

}  // namespace
}  // namespace zu
