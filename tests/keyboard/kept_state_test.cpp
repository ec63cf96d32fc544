// Every keyboard and hands operation leaves the cursor and the text attribute as it found them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "keyboard/bipalm.h"
#include "keyboard/keyboard.h"
#include "tests/keyboard/keyboard_fixture.h"

namespace zu {
namespace {

struct Operation {
    const char* name;
    std::function<void(keyboard&, bipalm&)> run;
};

class KeptStateTest : public KeyboardFixture, public ::testing::WithParamInterface<Operation> {};

TEST_P(KeptStateTest, CursorAndAttributeAreAsTheCallerLeftThem) {
    keyboard keys(2, 10);
    bipalm hands(2, 20, 79, 20);
    keys.drawKeys();
    hands.drawHands();
    keys.moveHighlight('q');
    hands.lightFinger(4);
    moveTo(parkedX, parkedY);
    setColour(14 + 128);
    GetParam().run(keys, hands);
    EXPECT_EQ(cursorColumn(), parkedX);
    EXPECT_EQ(cursorRow(), parkedY);
    EXPECT_EQ(attribute(), 0x9E);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, KeptStateTest,
    ::testing::Values(Operation{"DrawKeys", [](keyboard& k, bipalm&) { k.drawKeys(); }},
                      Operation{"LightKey", [](keyboard& k, bipalm&) { k.lightKey('!'); }},
                      Operation{"RestoreKey", [](keyboard& k, bipalm&) { k.restoreKey('q'); }},
                      Operation{"MoveHighlight", [](keyboard& k, bipalm&) { k.moveHighlight('k'); }},
                      Operation{"MoveHighlightToSpace", [](keyboard& k, bipalm&) { k.moveHighlight(' '); }},
                      Operation{"MoveHighlightToNoKey", [](keyboard& k, bipalm&) { k.moveHighlight('~'); }},
                      Operation{"DrawHands", [](keyboard&, bipalm& h) { h.drawHands(); }},
                      Operation{"LightFinger", [](keyboard&, bipalm& h) { h.lightFinger(8); }},
                      Operation{"UnlightFinger", [](keyboard&, bipalm& h) { h.unlightFinger(); }},
                      Operation{"LightFingerForLetter", [](keyboard&, bipalm& h) { h.lightFingerFor('k'); }},
                      Operation{"LightFingerForSpace", [](keyboard&, bipalm& h) { h.lightFingerFor(' '); }}),
    [](const ::testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
