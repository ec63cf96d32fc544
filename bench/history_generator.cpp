// A year of a simulated learner's practice written through the history as zu writes it, one
// entry a transaction: how long each write takes, how large the file grows, and how long the
// figures of the report take to read back. The same seed makes the same history.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "history/history.h"
#include "history/statistics_report.h"
#include "tests/support/typed_entry.h"

namespace {

using namespace zu::history;
using Clock = std::chrono::steady_clock;
using zu::testing::entryOf;

// The press count is a goal: generation stops at the first entry that reaches it, or when the days
// run out.
struct Options {
    std::string out = "history-bench.db";
    long presses = 1000000;
    int days = 365;
    unsigned seed = 1;
};

const std::vector<std::string> words = {
    "the", "of", "and", "to", "in", "is", "you", "that", "it", "he", "was", "for", "on", "are", "as", "with",
    "his", "they", "at", "be", "this", "have", "from", "or", "one", "had", "by", "word", "but", "not", "what",
    "all", "were", "we", "when", "your", "can", "said", "there", "use", "an", "each", "which", "she", "do",
    "how", "their", "if", "will", "up", "other", "about", "out", "many", "then", "them", "these", "so", "some",
    "her", "would", "make", "like", "him", "into", "time", "has", "look", "two", "more", "write", "go", "see",
    "number", "no", "way", "could", "people", "my", "than", "first", "water", "been", "call", "who", "oil",
    "its", "now", "find", "long", "down", "day", "did", "get", "come", "made", "may", "part", "quick", "jump",
    "zebra", "fox", "lazy", "Dog", "Paris", "March", "1984", "42,", "well.", "yes;", "(so)", "don't", "x-ray"};

// A learner who gets faster and more accurate over the year, slower on some keys than others.
class Learner {
public:
    // Each character code gets its own base time, 220 to 479 ms, which keyGap later scales down
    // with progress.
    explicit Learner(unsigned seed) : random(seed) {
        for (int c = 0; c < 256; ++c) baseMs[c] = 220 + double(random() % 260);
    }
    void setProgress(double share) { progress = share; }

    // Whole words are added until the length is reached, so a line can run past it; the cut at 78
    // may then split the last word.
    std::string line(std::size_t length) {
        std::string text;
        while (text.size() < length) {
            if (!text.empty()) text += ' ';
            text += words[random() % words.size()];
        }
        return text.substr(0, std::min<std::size_t>(text.size(), 78));
    }

    // Walks the text one position at a time and records every stroke with the gap before it. The
    // error rate falls from 8% at progress 0 towards 2.4% at progress 1. A wrong key is either
    // corrected, and the position typed again, or left standing.
    TypedLine type(const std::string& text) {
        TypedLine line;
        line.text = text;
        std::vector<bool> wrong(text.size(), false);
        std::uint32_t gap = std::uint32_t(800 + random() % 1500);
        for (std::size_t pos = 0; pos < text.size();) {
            int expected = std::uint8_t(text[pos]);
            double errorRate = 0.08 * (1.0 - 0.7 * progress);
            if (uniform(random) < errorRate) {
                // The wrong key is the next character code, 'b' for 'a', but 'x' for 'z' so that
                // it stays a letter.
                int typed = expected == 'z' ? 'x' : expected + 1;
                line.strokes.push_back(KeyStroke{int(pos), expected, typed, gap});
                gap = keyGap(expected);
                // Seven errors in ten are taken back by a stroke one position further on, where
                // the cursor stands after the wrong key. The continue leaves pos as it is, so the
                // same character is tried again and may fail again.
                if (uniform(random) < 0.7) {
                    line.strokes.push_back(KeyStroke{int(pos) + 1, noExpected, 8, gap});
                    gap = keyGap(expected);
                    continue;
                }
                wrong[pos] = true;
            } else {
                line.strokes.push_back(KeyStroke{int(pos), expected, expected, gap});
                gap = keyGap(expected);
            }
            ++pos;
        }
        // Counts the positions left wrong, not the wrong strokes: a corrected error adds nothing.
        for (bool w : wrong) line.wrong += w ? 1u : 0u;
        zu::testing::addWordsAndTime(line);
        return line;
    }

    // Handed out by reference, so main and the learner draw from one sequence. An added, dropped
    // or reordered draw changes everything generated after it.
    std::mt19937& generator() { return random; }

private:
    // One gap in a hundred is a pause of 6 to 21 seconds. The others spread from 0.6 to 1.4 times
    // the mean, never under 40 ms: a base of 300 at progress 0.5 has a mean of 232.5, so gaps of
    // about 139 to 325 ms. The code indexes baseMs and must stay within 0 to 255.
    std::uint32_t keyGap(int code) {
        if (uniform(random) < 0.01) return std::uint32_t(6000 + random() % 15000);
        double mean = baseMs[code] * (1.0 - 0.45 * progress);
        return std::uint32_t(std::max(40.0, mean * (0.6 + 0.8 * uniform(random))));
    }

    std::mt19937 random;
    std::uniform_real_distribution<double> uniform{0.0, 1.0};
    double baseMs[256];
    double progress = 0;
};

// Arguments are taken in pairs: an unknown name is skipped with its value, and a last name without
// a value is ignored. Days are at least 1 because main divides by them.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        if (name == "--out") options.out = argv[i + 1];
        else if (name == "--presses") options.presses = std::atol(argv[i + 1]);
        else if (name == "--days") options.days = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--seed") options.seed = unsigned(std::atol(argv[i + 1]));
    }
    return options;
}

// Takes a copy, so sorting leaves the caller's order alone. With 10 values a share of 0.5 picks
// index 5, and 1.0 would give index 10, which is held to 9, the slowest. No values give 0.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

}  // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    // Whatever file the out option names is deleted first, so that the size and times measured
    // belong to this run alone.
    std::filesystem::remove(options.out);
    Learner learner(options.seed);
    std::mt19937& random = learner.generator();
    std::vector<double> lineMs, passageMs;
    long presses = 0;
    long lines = 0;
    std::vector<double> openMs, closeMs;
    // A year back from now, an evening session on most days; each session is one run of zu.
    std::int64_t start = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch()).count() -
                         std::int64_t(options.days) * 86400000;
    // For the defaults 1000000 / 365 + 1 = 2740; the 1 also keeps the daily share above zero when
    // there are fewer presses than days.
    long perDay = options.presses / options.days + 1;
    for (int day = 0; day < options.days && presses < options.presses; ++day) {
        // About one day in seven has no session. The limit of perDay * 7 / 6 below makes up for
        // it: 2740 becomes 3196 presses on each day that is practised.
        if (random() % 7 == 0) continue;
        learner.setProgress(double(day) / options.days);
        Clock::time_point opening = Clock::now();
        History history = History::open(options.out);
        openMs.push_back(msSince(opening));
        std::int64_t at = start + std::int64_t(day) * 86400000 + 19 * 3600000;
        long today = 0;
        // Both limits are checked between entries, so the last entry of a day may run past them.
        while (today < perDay * 7 / 6 && presses + today < options.presses) {
            // Of ten draws five give a sentence, two a course, two a letter line and one a text.
            // Only a text has more than one line, 3 to 10, and so counts as a passage.
            int kind = int(random() % 10);
            std::vector<TypedLine> typed;
            PracticeMode mode = kind < 5 ? PracticeMode::sentence : kind < 7 ? PracticeMode::course
                              : kind < 9 ? PracticeMode::letter : PracticeMode::text;
            int count = mode == PracticeMode::text ? 3 + int(random() % 8) : 1;
            for (int i = 0; i < count; ++i) typed.push_back(learner.type(learner.line(30 + random() % 45)));
            PracticeEntry entry = entryOf(mode, at, std::move(typed));
            for (const TypedLine& line : entry.lines) today += long(line.strokes.size());
            lines += long(entry.lines.size());
            // The next entry starts three seconds after this one ends. This, the counts and the
            // passage flag are all taken before record, since the entry is moved from there.
            at += entry.ms + 3000;
            bool passage = entry.lines.size() > 1;
            // The clock starts after the entry is built, so only the write is timed.
            Clock::time_point begin = Clock::now();
            history.record(std::move(entry));
            (passage ? passageMs : lineMs).push_back(msSince(begin));
        }
        presses += today;
        Clock::time_point closing = Clock::now();
        history.close();
        closeMs.push_back(msSince(closing));
        // Notes are looked at after close, so that those of closing count too. Any note ends the
        // run with status 1 and no table.
        if (!history.notes().empty()) {
            for (const std::string& note : history.notes()) std::fprintf(stderr, "%s\n", note.c_str());
            return 1;
        }
    }

    // Both report times start here: the second includes the opening as well as the figures and the
    // text.
    Clock::time_point begin = Clock::now();
    History reader = History::open(options.out);
    double readerOpenMs = msSince(begin);
    std::ostringstream report;
    writeReport(report, reader.figures(), {}, ReportStyle{true, false});
    double reportMs = msSince(begin);

    std::printf("| figure                                  | value     |\n");
    std::printf("|-----------------------------------------|-----------|\n");
    std::printf("| key presses written                     | %9ld |\n", presses);
    std::printf("| lines written                           | %9ld |\n", lines);
    std::printf("| entries (one transaction each)          | %9zu |\n", lineMs.size() + passageMs.size());
    std::printf("| history file (MB)                       | %9.1f |\n",
                double(std::filesystem::file_size(options.out)) / 1e6);
    std::printf("| writing a line's entry, median (ms)     | %9.3f |\n", percentile(lineMs, 0.5));
    std::printf("| writing a line's entry, 99th pct. (ms)  | %9.3f |\n", percentile(lineMs, 0.99));
    std::printf("| writing a line's entry, slowest (ms)    | %9.3f |\n", percentile(lineMs, 1.0));
    std::printf("| writing a passage's entry, median (ms)  | %9.3f |\n", percentile(passageMs, 0.5));
    std::printf("| opening at start-up, median (ms)        | %9.3f |\n", percentile(openMs, 0.5));
    std::printf("| opening at start-up, slowest (ms)       | %9.3f |\n", percentile(openMs, 1.0));
    std::printf("| closing at the end, median (ms)         | %9.3f |\n", percentile(closeMs, 0.5));
    std::printf("| report: opening (ms)                    | %9.1f |\n", readerOpenMs);
    std::printf("| report: opening, figures, text (ms)     | %9.1f |\n", reportMs);
    return 0;
}
