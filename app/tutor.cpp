// Start-up: background and invitation, the intro, one key, the main menu, a black screen.
#include "app/tutor.h"

#include <chrono>
#include <filesystem>

#include "console/input.h"

namespace zu {
namespace {

// The keyboard as the history names it: a layout of the system as XKB writes it, a template by
// its own name without its folder and ending.
std::string layoutOf(const KeyboardSource& keyboard) {
    if (keyboard.layout) return keyboard.name;
    std::filesystem::path name = std::filesystem::path(keyboard.name).filename();
    return name.extension() == ".key" ? name.stem().string() : name.string();
}

std::int64_t wallMsNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Tutor::Tutor(Console& console, TutorFiles files, DisplayMode displayMode, history::History history)
    : console_(console),
      gameRun_(console),
      files_(std::move(files)),
      displayMode_(displayMode),
      history_(std::move(history)),
      practiceLog_(history_, layoutOf(files_.keyboard), wallMsNow() - std::int64_t(console.clockMs())) {}

void Tutor::startUp() {
    Console& console = console_;
    console.setBackground(backgroundFor(displayMode_));
    console.clearScreen();
    console.setColour(colourCode(PcColour::yellow, true));
    console.moveTo(25, 23);
    console.writeString("Press any key ...");
    try {
        introDemo();
    } catch (const KeyPressed&) {
    }
    getKey(console);
    mainMenu();
    console.setBackground(PcColour::black);
    console.clearScreen();
}

}  // namespace zu
