// The device's diff of the model against what the terminal shows, run at every present.
#include <benchmark/benchmark.h>

#include "console/screen_model.h"
#include "console/shown_screen.h"

namespace zu {
namespace {

// Stands for the terminal's cell drawing, so that only the diff is measured.
struct CountCells {
    int* drawn;
    void operator()(int x, int y, const Cell& cell) const {
        benchmark::DoNotOptimize(x + y + cell.ch);
        ++*drawn;
    }
};

// A present after a key that changed nothing on screen, as at rest in a menu.
void BM_ShownUpdateNoChange(benchmark::State& state) {
    ScreenModel model;
    ShownScreen shown;
    int drawn = 0;
    shown.update(model, CountCells{&drawn});
    for (auto _ : state) benchmark::DoNotOptimize(shown.update(model, CountCells{&drawn}));
}
BENCHMARK(BM_ShownUpdateNoChange);

// A present after one echoed key.
void BM_ShownUpdateOneCell(benchmark::State& state) {
    ScreenModel model;
    ShownScreen shown;
    int drawn = 0;
    shown.update(model, CountCells{&drawn});
    std::uint8_t ch = 'a';
    for (auto _ : state) {
        model.moveTo(40, 12);
        model.write(ch);
        ch = ch == 'a' ? 'b' : 'a';
        benchmark::DoNotOptimize(shown.update(model, CountCells{&drawn}));
    }
}
BENCHMARK(BM_ShownUpdateOneCell);

// A present after a new screen replaced every cell, as when the menu gives way to a practice mode.
void BM_ShownUpdateFullScreen(benchmark::State& state) {
    ScreenModel menu, practice;
    practice.setBackground(1);
    practice.clear();
    ShownScreen shown;
    int drawn = 0;
    bool showingMenu = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shown.update(showingMenu ? practice : menu, CountCells{&drawn}));
        showingMenu = !showingMenu;
    }
    state.SetItemsProcessed(drawn);
}
BENCHMARK(BM_ShownUpdateFullScreen);

}  // namespace
}  // namespace zu
