// The main menu: data files opened, one object per practice mode, the menu loop and Exit with the
// record and the run-time report. While it runs, a lost terminal saves the record as Exit would.
#include <fstream>
#include <memory>

#include "app/data_files.h"
#include "app/file_choice.h"
#include "app/help_screen.h"
#include "app/menu_screen.h"
#include "app/open_file.h"
#include "app/record_file.h"
#include "app/time_report.h"
#include "app/tutor.h"
#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/random.h"
#include "game/game.h"
#include "practice/course_practice.h"
#include "practice/letter_practice.h"
#include "practice/sentence_practice.h"
#include "practice/text_practice.h"

namespace zu {
namespace {

void showYellowMessage(Console& console, int x, int y, const char* text) {
    console.setColour(14);
    console.moveTo(x, y);
    console.writeString(text);
}

class MenuSession {
public:
    explicit MenuSession(Tutor& tutor) : tutor(tutor), console(tutor.console()) {}
    void run();
    // Interactive: at Exit, where a failed write is shown and a key awaited.
    void saveRecord(bool interactive);

private:
    bool openFiles();
    void buildModes();
    void loop();
    void act(Choice chosen);
    void collectSeconds();
    void leave();

    Tutor& tutor;
    Console& console;
    SampleFiles samples;
    std::ifstream course;
    std::ifstream game;
    std::unique_ptr<LetterPractice> letter;
    std::unique_ptr<CoursePractice> courseMode;
    std::unique_ptr<Game> gameMode;
};

bool MenuSession::openFiles() {
    copyString(samples.activeSampleName, tutor.files().sample.c_str());
    if (openRegularFile(samples.stream, samples.activeSampleName)) {
        samples.sampleOpen = true;
    } else {
        console.moveTo(10, 10);
        console.writeString("Error: ");
        console.writeString(samples.activeSampleName);
        console.writeString(" text can not open.");
        getKey(console);
    }
    if (!openRegularFile(course, tutor.files().course.c_str())) {
        console.moveTo(10, 10);
        console.writeString("Error: ");
        console.writeString(tutor.files().course);
        console.writeString(" course can not open.");
        getKey(console);
        return false;
    }
    if (!openRegularFile(game, gameTextFileName().c_str())) {
        console.moveTo(10, 10);
        console.writeString("Error: game text can not open.");
        getKey(console);
        return false;
    }
    return true;
}

void MenuSession::buildModes() {
    letter = std::make_unique<LetterPractice>(console, tutor.keyTable());
    if (samples.sampleOpen) {
        samples.sentence =
            std::make_unique<SentencePractice>(console, tutor.keyTable(), tutor.random(), samples.stream);
        samples.text = std::make_unique<TextPractice>(console, tutor.random(), samples.stream);
    }
    courseMode = std::make_unique<CoursePractice>(console, tutor.keyTable(), course, tutor.record().courseLine);
    gameMode = std::make_unique<Game>(console, tutor.random(), tutor.gameRun(), game);
}

// Seconds a mode gathered and has not handed over yet: only a run cut off by a lost terminal.
void MenuSession::collectSeconds() {
    if (letter) tutor.runPracticeSeconds() += letter->elapsedSeconds();
    if (samples.sentence) tutor.runPracticeSeconds() += samples.sentence->elapsedSeconds();
    if (samples.text) tutor.runPracticeSeconds() += samples.text->elapsedSeconds();
    if (courseMode) tutor.runPracticeSeconds() += courseMode->elapsedSeconds();
}

void MenuSession::saveRecord(bool interactive) {
    if (!interactive) collectSeconds();
    PracticeRecord& record = tutor.record();
    record.totalPracticeSeconds += tutor.runPracticeSeconds();
    if (courseMode) record.courseLine = courseMode->currentLine();
    if (!writeRecord(tutor.files().record.c_str(), record) && interactive) {
        console.moveTo(1, 1);
        console.writeString("Error: can not write record file.");
        getKey(console);
    }
}

void MenuSession::run() {
    console.clearScreen();
    tutor.record() = readRecord(tutor.files().record.c_str());
    console.clearScreen();
    console.setColour(14);
    console.moveTo(10, 10);
    showTotalTime(console, tutor.record().totalPracticeSeconds);
    getKey(console);
    if (!openFiles()) return;
    tutor.random().seed(console.wallSeconds());
    buildModes();
    console.setLostTerminalHook([this] { saveRecord(false); });
    loop();
    leave();
}

void MenuSession::loop() {
    for (;;) {
        drawMenu(console, gameEnabled(tutor.displayMode()));
        int key = getKey(console);
        console.clearScreen();
        Choice chosen = choiceFor(key);
        if (chosen == Choice::exit) {
            console.setLostTerminalHook(nullptr);
            saveRecord(true);
            return;
        }
        act(chosen);
    }
}

void MenuSession::act(Choice chosen) {
    switch (chosen) {
        case Choice::course:
            courseMode->loadLines();
            courseMode->run();
            tutor.runPracticeSeconds() += courseMode->elapsedSeconds();
            break;
        case Choice::letter:
            letter->run();
            tutor.runPracticeSeconds() += letter->elapsedSeconds();
            break;
        case Choice::file: chooseSampleFile(tutor, samples); break;
        case Choice::game:
            if (gameEnabled(tutor.displayMode())) {
                gameMode->play();
                console.setBackground(backgroundFor(tutor.displayMode()));
            }
            break;
        case Choice::help:
            showHelp(console);
            getKey(console);
            break;
        case Choice::sentence:
            if (!samples.sampleOpen) {
                showYellowMessage(console, 15, 20, "Sorry, can not find the sample file, please select file.");
                getKey(console);
                break;
            }
            samples.sentence->loadLines();
            samples.sentence->run();
            tutor.runPracticeSeconds() += samples.sentence->elapsedSeconds();
            break;
        case Choice::text:
            if (!samples.sampleOpen) {
                showYellowMessage(console, 15, 20, "Sorry, can not find sample file, please select file.");
                getKey(console);
                break;
            }
            samples.text->loadLines();
            samples.text->run();
            tutor.runPracticeSeconds() += samples.text->elapsedSeconds();
            break;
        case Choice::none:
            showYellowMessage(console, 14, 20, "Please press number 0-7 or press initial letter in the menu.");
            getKey(console);
            break;
        default: break;
    }
}

void MenuSession::leave() {
    samples.text.reset();
    samples.sentence.reset();
    courseMode.reset();
    gameMode.reset();
    console.clearScreen();
    console.setColour(14);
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
