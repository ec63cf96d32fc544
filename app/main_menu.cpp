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

void showYellowMessage(int x, int y, const char* text) {
    setColour(14);
    moveTo(x, y);
    writeString(text);
}

class MenuSession {
public:
    explicit MenuSession(Tutor& tutor) : tutor(tutor) {}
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
    SampleFiles samples;
    std::ifstream course;
    std::ifstream game;
    std::int16_t courseLine = 1;
    std::unique_ptr<LetterPractice> letter;
    std::unique_ptr<CoursePractice> courseMode;
    std::unique_ptr<Game> gameMode;
};

MenuSession* runningMenu = nullptr;

void saveOnLostTerminal() {
    if (runningMenu) runningMenu->saveRecord(false);
}

bool MenuSession::openFiles() {
    copyString(samples.activeSampleName, tutor.sampleFileName);
    if (openRegularFile(samples.stream, samples.activeSampleName)) {
        samples.sampleOpen = true;
    } else {
        moveTo(10, 10);
        writeString("Error: ");
        writeString(samples.activeSampleName);
        writeString(" text can not open.");
        getKey();
    }
    if (!openRegularFile(course, tutor.courseFileName)) {
        moveTo(10, 10);
        writeString("Error: ");
        writeString(tutor.courseFileName);
        writeString(" course can not open.");
        getKey();
        return false;
    }
    if (!openRegularFile(game, gameTextFileName().c_str())) {
        moveTo(10, 10);
        writeString("Error: game text can not open.");
        getKey();
        return false;
    }
    return true;
}

void MenuSession::buildModes() {
    letter = std::make_unique<LetterPractice>();
    if (samples.sampleOpen) {
        samples.sentence = std::make_unique<SentencePractice>(samples.stream);
        samples.text = std::make_unique<TextPractice>(samples.stream);
    }
    courseMode = std::make_unique<CoursePractice>(course, courseLine);
    gameMode = std::make_unique<Game>(game);
}

// Seconds a mode gathered and has not handed over yet: only a run cut off by a lost terminal.
void MenuSession::collectSeconds() {
    if (letter) tutor.runPracticeSeconds += letter->elapsedSeconds();
    if (samples.sentence) tutor.runPracticeSeconds += samples.sentence->elapsedSeconds();
    if (samples.text) tutor.runPracticeSeconds += samples.text->elapsedSeconds();
    if (courseMode) tutor.runPracticeSeconds += courseMode->elapsedSeconds();
}

void MenuSession::saveRecord(bool interactive) {
    if (!interactive) collectSeconds();
    tutor.totalPracticeSeconds += tutor.runPracticeSeconds;
    if (courseMode) courseLine = courseMode->currentLine();
    PracticeRecord record{courseLine, tutor.totalPracticeSeconds};
    if (!writeRecord(tutor.recordFileName, record) && interactive) {
        moveTo(1, 1);
        writeString("Error: can not write record file.");
        getKey();
    }
}

void MenuSession::run() {
    clearScreen();
    PracticeRecord record = readRecord(tutor.recordFileName);
    courseLine = record.courseLine;
    tutor.totalPracticeSeconds = record.totalPracticeSeconds;
    clearScreen();
    setColour(14);
    moveTo(10, 10);
    showTotalTime(tutor.totalPracticeSeconds);
    getKey();
    if (!openFiles()) return;
    seedRandom(wallSeconds());
    buildModes();
    runningMenu = this;
    setLostTerminalHook(saveOnLostTerminal);
    loop();
    leave();
}

void MenuSession::loop() {
    for (;;) {
        drawMenu(gameEnabled(tutor.displayMode));
        int key = getKey();
        clearScreen();
        Choice chosen = choiceFor(key);
        if (chosen == Choice::exit) {
            runningMenu = nullptr;
            setLostTerminalHook(nullptr);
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
            tutor.runPracticeSeconds += courseMode->elapsedSeconds();
            break;
        case Choice::letter:
            letter->run();
            tutor.runPracticeSeconds += letter->elapsedSeconds();
            break;
        case Choice::file: chooseSampleFile(samples); break;
        case Choice::game:
            if (gameEnabled(tutor.displayMode)) {
                gameMode->play();
                setBackground(backgroundFor(tutor.displayMode));
            }
            break;
        case Choice::help:
            showHelp();
            getKey();
            break;
        case Choice::sentence:
            if (!samples.sampleOpen) {
                showYellowMessage(15, 20, "Sorry, can not find the sample file, please select file.");
                getKey();
                break;
            }
            samples.sentence->loadLines();
            samples.sentence->run();
            tutor.runPracticeSeconds += samples.sentence->elapsedSeconds();
            break;
        case Choice::text:
            if (!samples.sampleOpen) {
                showYellowMessage(15, 20, "Sorry, can not find sample file, please select file.");
                getKey();
                break;
            }
            samples.text->loadLines();
            samples.text->run();
            tutor.runPracticeSeconds += samples.text->elapsedSeconds();
            break;
        case Choice::none:
            showYellowMessage(14, 20, "Please press number 0-7 or press initial letter in the menu.");
            getKey();
            break;
        default: break;
    }
}

void MenuSession::leave() {
    samples.text.reset();
    samples.sentence.reset();
    courseMode.reset();
    gameMode.reset();
    clearScreen();
    setColour(14);
    moveTo(15, 10);
    showRunTime(tutor.runPracticeSeconds);
    getKey();
    clearScreen();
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
