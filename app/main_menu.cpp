// The main menu: data files opened, one object per practice mode, the menu loop and Exit with the
// record and the run-time report. While it runs, a lost terminal saves the record as Exit would.
#include <cstring>
#include <memory>
#include <string>

#include "app/data_files.h"
#include "app/file_choice.h"
#include "app/help_screen.h"
#include "app/menu_screen.h"
#include "app/record_file.h"
#include "app/text_file.h"
#include "app/time_report.h"
#include "app/tutor_type.h"
#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/random.h"
#include "game/thread_type.h"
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

class menuSession {
public:
    explicit menuSession(tutorType& tutor) : tutor(tutor) {}
    void run();
    // Interactive: at Exit, where a failed write is shown and a key awaited.
    void saveRecord(bool interactive);

private:
    bool openFiles();
    void buildModes();
    void loop();
    void act(choice chosen);
    void collectSeconds();
    void leave();

    tutorType& tutor;
    sampleFiles samples;
    TextFile course;
    TextFile game;
    std::int16_t courseLine = 1;
    std::unique_ptr<letterPractice> letter;
    std::unique_ptr<coursePractice> courseMode;
    std::unique_ptr<threadType> gameMode;
};

menuSession* runningMenu = nullptr;

void saveOnLostTerminal() {
    if (runningMenu) runningMenu->saveRecord(false);
}

bool menuSession::openFiles() {
    samples.activeSampleName = tutor.sampleFileName;
    if (samples.stream.open(samples.activeSampleName.c_str())) {
        samples.sampleOpen = true;
    } else {
        moveTo(10, 10);
        writeString("Error: ");
        writeString(samples.activeSampleName.c_str());
        writeString(" text can not open.");
        getKey();
    }
    if (!course.open(tutor.courseFileName.c_str())) {
        moveTo(10, 10);
        writeString("Error: ");
        writeString(tutor.courseFileName.c_str());
        writeString(" course can not open.");
        getKey();
        return false;
    }
    if (!game.open(gameTextFileName().c_str())) {
        moveTo(10, 10);
        writeString("Error: game text can not open.");
        getKey();
        return false;
    }
    return true;
}

void menuSession::buildModes() {
    letter = std::make_unique<letterPractice>();
    if (samples.sampleOpen) {
        samples.sentence = std::make_unique<sentencePractice>(samples.stream);
        samples.text = std::make_unique<textPractice>(samples.stream);
    }
    courseMode = std::make_unique<coursePractice>(course, courseLine);
    gameMode = std::make_unique<threadType>(game);
}

// Seconds a mode gathered and has not handed over yet: only a run cut off by a lost terminal.
void menuSession::collectSeconds() {
    if (letter) tutor.runPracticeSeconds += letter->elapsedSeconds();
    if (samples.sentence) tutor.runPracticeSeconds += samples.sentence->elapsedSeconds();
    if (samples.text) tutor.runPracticeSeconds += samples.text->elapsedSeconds();
    if (courseMode) tutor.runPracticeSeconds += courseMode->elapsedSeconds();
}

void menuSession::saveRecord(bool interactive) {
    if (!interactive) collectSeconds();
    tutor.totalPracticeSeconds += tutor.runPracticeSeconds;
    if (courseMode) courseLine = courseMode->currentLine();
    practiceRecord record{courseLine, tutor.totalPracticeSeconds};
    RecordWritten written = writeRecord(tutor.recordFileName.c_str(), record);
    if (written) return;
    reportFailure(std::string("zu: cannot write the record ") + tutor.recordFileName + ": " + std::strerror(written.error));
    if (interactive) {
        moveTo(1, 1);
        writeString("Error: can not write record file.");
        getKey();
    }
}

void menuSession::run() {
    clearScreen();
    practiceRecord record = readRecord(tutor.recordFileName.c_str());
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

void menuSession::loop() {
    for (;;) {
        drawMenu(gameEnabled(tutor.displayMode));
        int key = getKey();
        clearScreen();
        choice chosen = choiceFor(key);
        if (chosen == choice::exit) {
            runningMenu = nullptr;
            setLostTerminalHook(nullptr);
            saveRecord(true);
            return;
        }
        act(chosen);
    }
}

void menuSession::act(choice chosen) {
    switch (chosen) {
        case choice::course:
            courseMode->loadLines();
            courseMode->run();
            tutor.runPracticeSeconds += courseMode->elapsedSeconds();
            break;
        case choice::letter:
            letter->run();
            tutor.runPracticeSeconds += letter->elapsedSeconds();
            break;
        case choice::file: chooseSampleFile(samples); break;
        case choice::game:
            if (gameEnabled(tutor.displayMode)) {
                gameMode->play();
                setBackground(backgroundFor(tutor.displayMode));
            }
            break;
        case choice::help:
            showHelp();
            getKey();
            break;
        case choice::sentence:
            if (!samples.sampleOpen) {
                showYellowMessage(15, 20, "Sorry, can not find the sample file, please select file.");
                getKey();
                break;
            }
            samples.sentence->loadLines();
            samples.sentence->run();
            tutor.runPracticeSeconds += samples.sentence->elapsedSeconds();
            break;
        case choice::text:
            if (!samples.sampleOpen) {
                showYellowMessage(15, 20, "Sorry, can not find sample file, please select file.");
                getKey();
                break;
            }
            samples.text->loadLines();
            samples.text->run();
            tutor.runPracticeSeconds += samples.text->elapsedSeconds();
            break;
        case choice::none:
            showYellowMessage(14, 20, "Please press number 0-7 or press initial letter in the menu.");
            getKey();
            break;
        default: break;
    }
}

void menuSession::leave() {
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

void tutorType::mainMenu() {
    menuSession session(*this);
    session.run();
}

}  // namespace zu
