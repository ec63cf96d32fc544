// The last frame: the console presents what the program left on its screen before the device gives
// the terminal back, so a terminal without an alternate screen keeps it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/device.h"
#include "console/screen_model.h"

namespace zu {
namespace {

// Keeps each call in order, and with each present the row the test looks at.
class RecordingDevice final : public Device {
public:
    void present(const ScreenModel& model) override {
        std::string row;
        for (int x = 1; x <= screenColumns; ++x) row += char(model.cell(x, 10).ch);
        calls.push_back("present " + row.substr(9, 20));
    }
    bool waitForKey(int) override { return false; }
    KeyPress readKey() override { return {}; }
    std::uint32_t clockMs() override { return 0; }
    void waitMs(int) override {}
    void toneOn(int) override {}
    void toneOff() override {}
    void close() override { calls.push_back("close"); }
    bool keepsLastFrameInSight() const override { return keeps; }

    std::vector<std::string> calls;
    bool keeps = false;
};

TEST(LastFrameTest, WhatWasDrawnSinceTheLastPresentIsPresentedBeforeTheTerminalIsGivenBack) {
    RecordingDevice device;
    Console console(device);
    console.writeAt(10, 10, "Error: gone         ");
    console.present();
    console.writeAt(10, 10, "Error: template lost");
    console.restoreTerminal(0);
    EXPECT_EQ(device.calls,
              (std::vector<std::string>{"present Error: gone         ", "present Error: template lost", "close"}));
}

// The message that ends the program goes to standard error as well, unless the screen keeps it in
// sight, where a second copy below would scroll it out of its place.
TEST(LastFrameDeathTest, TheEndingMessageIsCopiedToStandardErrorOnlyWhereTheScreenDoesNotKeepIt) {
    for (bool keeps : {false, true}) {
        RecordingDevice device;
        device.keeps = keeps;
        Console console(device);
        console.writeAt(10, 10, "Error: template lost");
        EXPECT_EXIT(console.endProgram(1, "Error: template lost"), ::testing::ExitedWithCode(1),
                    keeps ? "^$" : "^Error: template lost\n$")
            << keeps;
    }
}

}  // namespace
}  // namespace zu
