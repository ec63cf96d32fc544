// The stored names of the practice modes: the history's own words, kept stable for old files.
#include "history/practice_entry.h"

#include <array>
#include <utility>

namespace zu::history {
namespace {

constexpr std::array<std::pair<PracticeMode, std::string_view>, 5> modeNames{{
    {PracticeMode::course, "course"},
    {PracticeMode::letter, "letter"},
    {PracticeMode::sentence, "sentence"},
    {PracticeMode::text, "text"},
    {PracticeMode::drill, "drill"},
}};

}  // namespace

std::string_view modeName(PracticeMode mode) {
    for (const auto& [m, name] : modeNames)
        if (m == mode) return name;
    return {};
}

}  // namespace zu::history
