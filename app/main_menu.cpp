// The main menu: data files opened, one object per practice mode, the menu loop with its table of
// keys and what they lead to, and Exit with the record and the run-time report. While it runs, a
// lost terminal saves the record as Exit would.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_files.h"
#include "app/file_choice.h"
#include "app/help_screen.h"
#include "app/menu_screen.h"
#include "app/record_file.h"
#include "app/text_file.h"
#include "app/time_report.h"
#include "app/tutor.h"
#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/key_codes.h"
#include "console/random.h"
#include "game/game.h"
#include "practice/course_practice.h"
#include "practice/letter_practice.h"
#include "practice/sentence_practice.h"
#include "practice/text_practice.h"

namespace zu {
namespace {

// The two modes on the sample file say so in words of their own when there is none.
constexpr const char* noSampleForSentences = "Sorry, can not find the sample file, please select file.";
constexpr const char* noSampleForText = "Sorry, can not find sample file, please select file.";
// The final NUL ends the string view that Item makes from this array, so it is not itself a key.
// Esc is a named constant, so it cannot be written into a string literal like the other key lists.
constexpr char exitKeys[] = {'0', 'E', 'e', char(keyEsc), '\0'};

void showYellowMessage(Console& console, int x, int y, const char* text) {
    console.setColour(PcColour::yellow);
    console.moveTo(x, y);
    console.writeString(text);
}

// One stay in the menu: run() reads the record, opens the files, builds the modes on them and
// loops until exit() sets leaving. The modes are handed this object's open files, so the files
// must stay open as long as the modes are used.
class MenuSession {
public:
    explicit MenuSession(Tutor& tutor);
    void run();

private:
    // What a menu key leads to: a mode to practise, or one of the menu's own items.
    struct Item {
        // Each character is a key of its own: "1Cc" answers to 1, C and c.
        std::string_view keys;
        std::function<void()> act;
    };

    bool openFiles();
    void buildModes();
    void loop();
    const Item* itemFor(int key) const;
    void practise(Mode& mode);
    void practiseOnSample(Mode* mode, const char* missingSample);
    void playGame();
    void help();
    void exit();
    // Interactive: at Exit, where a failed write is shown and a key awaited.
    void saveRecord(bool interactive);
    void collectSeconds();
    void leave();

    Tutor& tutor;
    Console& console;
    SampleFiles samples;
    TextFile course;
    TextFile game;
    std::unique_ptr<LetterPractice> letter;
    std::unique_ptr<CoursePractice> courseMode;
    std::unique_ptr<Game> gameMode;
    std::vector<Item> items;
    bool leaving = false;
};

// The actions look up their mode when the key is pressed, not here, where buildModes has not run
// yet. The file item spells out this->tutor because a plain tutor would name the constructor's
// parameter, which the lambda does not capture.
MenuSession::MenuSession(Tutor& tutor)
    : tutor(tutor),
      console(tutor.console()),
      items{
          {"1Cc", [this] { practise(*courseMode); }},
          {"2Ll", [this] { practise(*letter); }},
          {"3Ss", [this] { practiseOnSample(samples.sentence.get(), noSampleForSentences); }},
          {"4Tt", [this] { practiseOnSample(samples.text.get(), noSampleForText); }},
          {"5Ff", [this] { chooseSampleFile(this->tutor, samples); }},
          {"6Gg", [this] { playGame(); }},
          {"7Hh", [this] { help(); }},
          {exitKeys, [this] { exit(); }},
      } {}

// A sample file that cannot be opened is reported and the menu still starts; without the course or
// the game text the session ends. Each message waits for a key, since the next one is written at
// the same place.
bool MenuSession::openFiles() {
    samples.activeSampleName = tutor.files().sample;
    if (samples.stream.open(samples.activeSampleName.c_str())) {
        samples.sampleOpen = true;
    } else {
        console.moveTo(10, 10);
        console.writeString("Error: ");
        console.writeString(samples.activeSampleName);
        console.writeString(" text can not open.");
        getKey(console);
    }
    if (!course.open(tutor.files().course.c_str())) {
        console.moveTo(10, 10);
        console.writeString("Error: ");
        console.writeString(tutor.files().course);
        console.writeString(" course can not open.");
        getKey(console);
        return false;
    }
    // Needed even where gameEnabled is false for the display mode, since buildModes makes the game
    // either way.
    if (!game.open(gameTextFileName().c_str())) {
        console.moveTo(10, 10);
        console.writeString("Error: game text can not open.");
        getKey(console);
        return false;
    }
    return true;
}

// Must follow readRecord and a successful openFiles: the course mode is given the saved line and
// the open course, and the sentence and text modes share the one sample stream. Without a sample
// those two are not built.
void MenuSession::buildModes() {
    history::PracticeLog* log = &tutor.practiceLog();
    letter = std::make_unique<LetterPractice>(console, tutor.keyTable(), log);
    if (samples.sampleOpen) {
        samples.sentence =
            std::make_unique<SentencePractice>(console, tutor.keyTable(), tutor.random(), samples.stream, log);
        samples.text = std::make_unique<TextPractice>(console, tutor.random(), samples.stream, log);
    }
    courseMode = std::make_unique<CoursePractice>(console, tutor.keyTable(), course, tutor.record().courseLine, log);
    gameMode = std::make_unique<Game>(console, tutor.random(), tutor.gameRun(), game, log);
}

// The seconds join the run's total only after run() returns; if the terminal is lost inside it,
// collectSeconds adds them instead.
void MenuSession::practise(Mode& mode) {
    mode.run();
    tutor.runPracticeSeconds() += mode.elapsedSeconds();
}

// The test comes before the dereference because mode can be null when no sample is open.
void MenuSession::practiseOnSample(Mode* mode, const char* missingSample) {
    if (!samples.sampleOpen) {
        showYellowMessage(console, 15, 20, missingSample);
        getKey(console);
        return;
    }
    practise(*mode);
}

// Where the display mode has no game the key does nothing and the loop draws the menu again. After
// a game the background is set from the display mode, whatever the game left.
void MenuSession::playGame() {
    if (!gameEnabled(tutor.displayMode())) return;
    practise(*gameMode);
    console.setBackground(backgroundFor(tutor.displayMode()));
}

void MenuSession::help() {
    showHelp(console);
    getKey(console);
}

void MenuSession::exit() {
    // Removed first, so that a terminal lost during or after this save does not start a second
    // one, and no hook keeps pointing at this session once mainMenu returns.
    console.setLostTerminalHook(nullptr);
    saveRecord(true);
    leaving = true;
}

// Seconds a mode gathered and has not handed over yet: only a run cut off by a lost terminal.
void MenuSession::collectSeconds() {
    // The sentence and text modes may not have been built, hence the null test.
    for (Mode* mode : std::initializer_list<Mode*>{letter.get(), samples.sentence.get(), samples.text.get(),
                                                   courseMode.get(), gameMode.get()})
        if (mode) tutor.runPracticeSeconds() += mode->elapsedSeconds();
}

// At Exit practise has already added the modes' seconds, so they are gathered here only for a run
// cut off. The course line comes from the live mode, so this must run before leave() destroys it.
void MenuSession::saveRecord(bool interactive) {
    if (!interactive) collectSeconds();
    if (courseMode) tutor.record().courseLine = courseMode->currentLine();
    tutor.saveRecord(interactive);
}

void MenuSession::run() {
    console.clearScreen();
    tutor.record() = readRecord(tutor.files().record.c_str());
    console.clearScreen();
    console.setColour(PcColour::yellow);
    console.moveTo(10, 10);
    showTotalTime(console, tutor.record().totalPracticeSeconds);
    getKey(console);
    // Returning here skips the hook, the loop and leave(), so this session does not write the
    // record.
    if (!openFiles()) return;
    tutor.random().seed(console.wallSeconds());
    buildModes();
    // Set only once the record is read and the modes exist, so that a save has the learner's own
    // line and seconds to work from.
    console.setLostTerminalHook([this] { saveRecord(false); });
    loop();
    leave();
}

// The first item that lists the key wins; null when none does. The cast keeps a character above
// 127 from comparing as negative, and a key code beyond one byte matches nothing.
const MenuSession::Item* MenuSession::itemFor(int key) const {
    for (const Item& item : items)
        for (char c : item.keys)
            if (std::uint8_t(c) == key) return &item;
    return nullptr;
}

// The screen is cleared once the key is read, so an action or the message starts on an empty one.
// Exit takes effect at the next test of leaving.
void MenuSession::loop() {
    while (!leaving) {
        drawMenu(console, gameEnabled(tutor.displayMode()));
        int key = getKey(console);
        console.clearScreen();
        if (const Item* item = itemFor(key)) {
            item->act();
        } else {
            showYellowMessage(console, 14, 20, "Please press number 0-7 or press initial letter in the menu.");
            getKey(console);
        }
    }
}

// The modes built on the files go before those files are closed. The seconds shown are kept by the
// tutor, so they outlast the modes.
void MenuSession::leave() {
    samples.text.reset();
    samples.sentence.reset();
    courseMode.reset();
    gameMode.reset();
    console.clearScreen();
    console.setColour(PcColour::yellow);
    console.moveTo(15, 10);
    showRunTime(console, tutor.runPracticeSeconds());
    getKey(console);
    console.clearScreen();
    letter.reset();
    game.close();
    course.close();
    samples.stream.close();
}

}  // namespace

void Tutor::mainMenu() {
    MenuSession session(*this);
    session.run();
}

}  // namespace zu
