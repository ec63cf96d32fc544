// The frame writer on one typed key of a line mode: the echo, the lit key moved on, the finger bars
// of both hands swapped between blinking and steady, written for xterm.
#include <benchmark/benchmark.h>

#include <string>

#include "console/screen_model.h"
#include "console/terminal/frame_writer.h"
#include "tests/support/test_terminals.h"

namespace zu {
namespace {

void BM_FrameWriterKey(benchmark::State& state) {
    script::TestTerminalSetup setup = script::testTerminal(script::TestTerminal::xterm);
    terminal::FrameWriter writer(setup.strings, setup.depth, terminal::BlinkShown::blinking);
    ScreenModel model;
    model.setAttribute(0x17);
    model.clear();
    std::string out;
    writer.frame(model, out);
    int n = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        model.moveTo(3 + n % 40, 10);
        model.setAttribute(0x1F);
        model.write(std::uint8_t('a' + n % 26));
        for (int key = 0; key < 2; ++key) {
            model.moveTo(4 + 2 * ((n + key) % 10), 14);
            model.setAttribute(key ? 0xB0 : 0x1B);
            model.write(std::uint8_t('A' + (n + key) % 10));
        }
        for (int y = 15; y <= 20; ++y) {
            model.moveTo(8, y);
            model.setAttribute(n % 2 ? 0x9D : 0x1B);
            model.write(0xB2);
            model.moveTo(73, y);
            model.setAttribute(n % 2 ? 0x1B : 0x9D);
            model.write(0xB2);
        }
        model.moveTo(4 + n % 40, 10);
        out.clear();
        writer.frame(model, out);
        bytes += out.size();
        ++n;
    }
    state.counters["bytes"] = benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWriterKey);

}  // namespace
}  // namespace zu
