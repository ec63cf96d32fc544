// The lines told on standard error once the terminal is restored: failures raise the status,
// closing notes (the history's) come after them and leave it alone, each told once.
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
    std::vector<std::string> notes;
    int status;
    const char* told;
};

class ClosingLines : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingLines, AreToldInOrderWithTheirStatus) {
    script::Session session;
    for (const std::string& failure : GetParam().failures) session.console.reportFailure(failure);
    int asked = 0;
    session.console.setClosingNotes([&asked] {
        ++asked;
        return GetParam().notes;
    });
    ::testing::internal::CaptureStderr();
    int status = session.console.restoreTerminal(0);
    int again = session.console.restoreTerminal(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().told);
    EXPECT_EQ(status, GetParam().status);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(asked, 1);
}

const ClosingCase closingCases[] = {
    {"NotesAlone", {}, {"zu: note one", "zu: note two"}, 0, "zu: note one\nzu: note two\n"},
    {"FailureFirstThenNotes", {"zu: cannot write the record"}, {"zu: the history is off"}, 1,
     "zu: cannot write the record\nzu: the history is off\n"},
    {"Nothing", {}, {}, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Console, ClosingLines, ::testing::ValuesIn(closingCases),
                         [](const ::testing::TestParamInfo<ClosingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zu
