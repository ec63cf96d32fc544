// Start-up as a whole: the invitation in the display mode's colours, the intro cut short by the key
// that then leads on, the main menu, and the black screen left behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/tutor.h"
#include "console/console.h"
#include "keyboard/key_table.h"
#include "tests/support/script.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

// Binary mode keeps the template's line ends as they are, so the copy in the test folder matches
// the bundled file byte for byte.
std::string bundledTemplate() {
    std::ifstream in(ZU_SOURCE_DIR "/data/uk.key", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ModeCase {
    const char* name;
    DisplayMode mode;
    // The whole attribute byte, blink bit included: 0x9E is blink (0x80), background 1 and
    // foreground 0xE. Shifting it right by 4 gives 9, not 1, which is why the background has its
    // own field.
    int invitationAttr;
    int background;
};

class StartUpTest : public ::testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override {
        folder.write("uk.key", bundledTemplate());
        folder.write("zu.txt", "Some sample text.\n");
        folder.write("zucourse.txt", "fff jjj\n");
        folder.write("zugame.txt", "word\n");
    }
    script::Session session;
    // Bound to the session's console, so session must stay declared above it: members are
    // initialised in declaration order.
    Console& console = session.console;
    testing::TempFolder folder;
};

TEST_P(StartUpTest, InvitationThenTheKeyThatCutTheIntroLeadsToTheMenuAndABlackScreenAfter) {
    const ModeCase& c = GetParam();
    // All keys and probes are queued before startUp runs; a probe looks at the screen at its place
    // in the queue, between the keys around it. The order here is therefore the order of the
    // screens.
    script::probe([&] {
        EXPECT_EQ(script::text(25, 23, 17), "Press any key ...");
        EXPECT_EQ(script::attrAt(25, 23), c.invitationAttr);
        EXPECT_EQ(script::attrAt(1, 1) >> 4, c.background);
        EXPECT_EQ(script::row(14), std::string(80, ' ')) << "the intro drew nothing";
    });
    script::key('x');
    // The key that cut the intro has brought up this text; the next key leads on to the menu.
    script::probe([] { EXPECT_EQ(script::text(10, 10, 14), "The total time"); });
    script::key('x');
    script::probe([&] { EXPECT_EQ(script::attrAt(40, 5) >> 4, c.background); });
    script::key(27);
    script::key('x');
    Tutor tutor(console, {"zu.txt", "zucourse.txt", KeyboardSource::file("uk.key"), "zu.rec"}, c.mode);
    tutor.startUp();
    // Also proves that the checks inside the queued probes were reached: a start-up that returned
    // early would otherwise skip them unnoticed.
    EXPECT_TRUE(script::queueEmpty());
    EXPECT_GT(tutor.keyTable().keyCount, 0) << "the template was read although the demo was cut short";
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(script::row(y), std::string(80, ' '));
    // The row comparison above sees characters only, so blanks on a coloured background would pass
    // it. The console's current attribute and the last cell must have background 0 as well.
    EXPECT_EQ(console.attribute() >> 4, 0);
    EXPECT_EQ(script::attrAt(80, 25) >> 4, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartUpTest,
                         ::testing::Values(ModeCase{"Color", DisplayMode::colour, 0x9E, 1}, ModeCase{"Mono", DisplayMode::mono, 0x8E, 0},
                                           ModeCase{"ColorNoGame", DisplayMode::colourNoGame, 0x9E, 1}, ModeCase{"MonoNoGame", DisplayMode::monoNoGame, 0x8E, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
