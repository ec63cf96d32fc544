// The lines told on standard error once the terminal is restored: one list in the order reported,
// failures raising the status and notes leaving it alone, the closing work done once just before
// the lines are told, so that what it reports comes last; each line told once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "tests/support/script.h"

namespace zu {
namespace {

struct ClosingCase {
    const char* name;
    std::vector<std::string> failures;
    std::vector<std::string> notes;          // reported during the run, after the failures
    std::vector<std::string> closingNotes;   // reported by the closing work
    int status;
    const char* told;
};

class ClosingLines : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingLines, AreToldInOrderWithTheirStatus) {
    script::Session session;
    for (const std::string& failure : GetParam().failures) session.console.reportFailure(failure);
    for (const std::string& note : GetParam().notes) session.console.reportNote(note);
    int worked = 0;
    session.console.setClosingWork([&worked, &session] {
        ++worked;
        for (const std::string& note : GetParam().closingNotes) session.console.reportNote(note);
    });
    ::testing::internal::CaptureStderr();
    int status = session.console.restoreTerminal(0);
    int again = session.console.restoreTerminal(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().told);
    EXPECT_EQ(status, GetParam().status);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(worked, 1);
}

const ClosingCase closingCases[] = {
    {"NotesAlone", {}, {}, {"zu: note one", "zu: note two"}, 0, "zu: note one\nzu: note two\n"},
    {"FailureFirstThenNotes", {"zu: cannot write the record"}, {}, {"zu: the history is off"}, 1,
     "zu: cannot write the record\nzu: the history is off\n"},
    {"NotesOfTheRunBeforeTheClosingOnes", {"zu: cannot read the course c: No such file or directory"},
     {"zu: a note of the run"}, {"zu: a closing note"}, 1,
     "zu: cannot read the course c: No such file or directory\nzu: a note of the run\nzu: a closing note\n"},
    {"Nothing", {}, {}, {}, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Console, ClosingLines, ::testing::ValuesIn(closingCases),
                         [](const ::testing::TestParamInfo<ClosingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zu
