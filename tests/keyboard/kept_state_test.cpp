// Every keyboard and hands operation leaves the cursor and the text attribute as it found them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "keyboard/hands.h"
#include "keyboard/keyboard.h"
#include "tests/keyboard/keyboard_fixture.h"

namespace zu {
namespace {

// Runs one keyboard or hands operation at a time and checks that the console's cursor and
// attribute come out unchanged. Each Operation pairs a test name with a call that gets both
// objects and uses the one it needs. The test first draws both and lights a key and a finger, then
// sets a cursor position and a colour of its own, and only then runs the operation, so the drawing
// beforehand cannot affect the result.
struct Operation {
    const char* name;
    std::function<void(Keyboard&, Hands&)> run;
};

class KeptStateTest : public KeyboardFixture, public ::testing::WithParamInterface<Operation> {};

TEST_P(KeptStateTest, CursorAndAttributeAreAsTheCallerLeftThem) {
    Keyboard keys(console, keyTable, 2, 10);
    Hands hands(console, keyTable, 2, 20, 79, 20);
    keys.drawKeys();
    hands.drawHands();
    // With a key and a finger lit, restoring, moving and unlighting have something to repaint.
    keys.moveHighlight('q');
    hands.lightFinger(4);
    console.moveTo(parkedX, parkedY);
    // This colour differs from the fixture's 0x17, so an operation that put back a fixed grey
    // would fail.
    console.setColour(14 + 128);
    GetParam().run(keys, hands);
    EXPECT_EQ(console.cursorColumn(), parkedX);
    EXPECT_EQ(console.cursorRow(), parkedY);
    // 0x80 for blink, 0x10 for the fixture's background 1 and 0x0E for colour 14.
    EXPECT_EQ(console.attribute(), 0x9E);
}

// The space and '~' are included because they take other paths than a letter: the space only
// removes the highlight, and '~' has no key in the template.
INSTANTIATE_TEST_SUITE_P(
    Operations, KeptStateTest,
    ::testing::Values(Operation{"DrawKeys", [](Keyboard& k, Hands&) { k.drawKeys(); }},
                      Operation{"LightKey", [](Keyboard& k, Hands&) { k.lightKey('!'); }},
                      Operation{"RestoreKey", [](Keyboard& k, Hands&) { k.restoreKey('q'); }},
                      Operation{"MoveHighlight", [](Keyboard& k, Hands&) { k.moveHighlight('k'); }},
                      Operation{"MoveHighlightToSpace", [](Keyboard& k, Hands&) { k.moveHighlight(' '); }},
                      Operation{"MoveHighlightToNoKey", [](Keyboard& k, Hands&) { k.moveHighlight('~'); }},
                      Operation{"DrawHands", [](Keyboard&, Hands& h) { h.drawHands(); }},
                      Operation{"LightFinger", [](Keyboard&, Hands& h) { h.lightFinger(8); }},
                      Operation{"UnlightFinger", [](Keyboard&, Hands& h) { h.unlightFinger(); }},
                      Operation{"LightFingerForLetter", [](Keyboard&, Hands& h) { h.lightFingerFor('k'); }},
                      Operation{"LightFingerForSpace", [](Keyboard&, Hands& h) { h.lightFingerFor(' '); }}),
    [](const ::testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
