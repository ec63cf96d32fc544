// The drill's words with the system dictionary: one line made (the budget is a millisecond), the
// pool built when a letter comes into play, and the dictionary read and indexed at start.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/open_file.h"
#include "coach/drill_words.h"
#include "coach/letters_in_play.h"
#include "coach/line_maker.h"
#include "console/random.h"

namespace zu::coach {
namespace {

// Read once for every benchmark here: reading is measured on its own below.
const DrillWords* dictionaryWords() {
    static std::unique_ptr<DrillWords> words = [] {
        WordList list = readDrillWords(systemDictionary, {}, openedRegularFile);
        return list.empty() ? nullptr : std::make_unique<DrillWords>(list);
    }();
    return words.get();
}

// The letters in play after state.range(0) letters have come in, the focus the last of them.
std::optional<LettersInPlay> lettersFor(benchmark::State& state, const DrillWords& words) {
    LettersInPlay letters(words.byFrequency, std::nullopt);
    while (letters.letters().size() < std::size_t(state.range(0))) letters.addNext();
    return letters;
}

void BM_DrillLine(benchmark::State& state) {
    const DrillWords* words = dictionaryWords();
    if (!words) {
        state.SkipWithError("no system dictionary at /usr/share/dict/words");
        return;
    }
    LettersInPlay letters = *lettersFor(state, *words);
    Random random;
    random.seed(1);
    LineMaker maker(words->index, words->chain, random);
    maker.pool(letters.mask());
    char focus = letters.letters().back();
    for (auto _ : state) benchmark::DoNotOptimize(maker.line(letters, focus));
    state.counters["pool words"] = double(maker.pool(letters.mask()).size());
}
BENCHMARK(BM_DrillLine)->Arg(6)->Arg(7)->Arg(12)->Arg(26)->Unit(benchmark::kMicrosecond);

void BM_DrillContrastLine(benchmark::State& state) {
    const DrillWords* words = dictionaryWords();
    if (!words) {
        state.SkipWithError("no system dictionary at /usr/share/dict/words");
        return;
    }
    LettersInPlay letters = *lettersFor(state, *words);
    Random random;
    random.seed(1);
    LineMaker maker(words->index, words->chain, random);
    maker.pool(letters.mask());
    for (auto _ : state) benchmark::DoNotOptimize(maker.contrastLine(letters, letters.letters()[0], letters.letters()[1]));
}
BENCHMARK(BM_DrillContrastLine)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_DrillPoolForNewLetter(benchmark::State& state) {
    const DrillWords* words = dictionaryWords();
    if (!words) {
        state.SkipWithError("no system dictionary at /usr/share/dict/words");
        return;
    }
    LettersInPlay letters = *lettersFor(state, *words);
    for (auto _ : state) benchmark::DoNotOptimize(words->index.poolFor(letters.mask()));
}
BENCHMARK(BM_DrillPoolForNewLetter)->Arg(7)->Arg(26)->Unit(benchmark::kMicrosecond);

void BM_DrillWordsAtStart(benchmark::State& state) {
    for (auto _ : state) {
        WordList list = readDrillWords(systemDictionary, {}, openedRegularFile);
        if (list.empty()) {
            state.SkipWithError("no system dictionary at /usr/share/dict/words");
            return;
        }
        DrillWords words(list);
        benchmark::DoNotOptimize(words.byFrequency);
    }
}
BENCHMARK(BM_DrillWordsAtStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zu::coach
