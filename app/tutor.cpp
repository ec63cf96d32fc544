// Start-up: background and invitation, the intro, one key, the main menu, a black screen; and what
// the menu and the drill share: the keyboard read or the template error, the record saved.
#include "app/tutor.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "console/input.h"

namespace zu {
namespace {
constexpr int errorX = 10, errorY = 10;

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
      practiceLog_(logInto(history_)) {}

history::PracticeLog Tutor::logInto(history::History& history) const {
    return history::PracticeLog(history, layoutOf(files_.keyboard), wallMsNow() - std::int64_t(console_.clockMs()));
}

void Tutor::readKeyTable() {
    std::string unreadable;
    if (readKeyboard(files_.keyboard, keyTable_, unreadable)) return;
    std::string message = std::string("Error: ") + unreadable + " can not open keyboard template --Quit now";
    console_.moveTo(errorX, errorY);
    console_.writeString(message.c_str());
    console_.endProgram(1, message);
}

void Tutor::saveRecord(bool interactive) {
    record_.totalPracticeSeconds += runPracticeSeconds_;
    RecordWritten written = writeRecord(files_.record.c_str(), record_);
    if (written) return;
    console_.reportFailure("zu: cannot write the record " + files_.record + ": " + std::strerror(written.error));
    if (interactive) {
        console_.moveTo(1, 1);
        console_.writeString("Error: can not write record file.");
        getKey(console_);
    }
}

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
