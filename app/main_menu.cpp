// The main menu: data files opened, one object per practice mode, the menu loop and Exit with the
// record and the run-time report. While it runs, a lost terminal saves the record as Exit would.
#include <fstream>
#include <memory>

#include "app/data_files.h"
#include "app/file_choice.h"
#include "app/help_screen.h"
#include "app/open_file.h"
#include "app/record_file.h"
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

constexpr int keyEsc = 27;

enum class choice { course, letter, sentence, text, file, game, help, exit, none };

struct menuKey {
    char key;
    choice chosen;
};

constexpr menuKey menuKeys[] = {
    {'1', choice::course},   {'C', choice::course},   {'c', choice::course},   {'2', choice::letter},
    {'L', choice::letter},   {'l', choice::letter},   {'3', choice::sentence}, {'S', choice::sentence},
    {'s', choice::sentence}, {'4', choice::text},     {'T', choice::text},     {'t', choice::text},
    {'5', choice::file},     {'F', choice::file},     {'f', choice::file},     {'6', choice::game},
    {'G', choice::game},     {'g', choice::game},     {'7', choice::help},     {'H', choice::help},
    {'h', choice::help},     {'0', choice::exit},     {'E', choice::exit},     {'e', choice::exit},
    {char(keyEsc), choice::exit},
};

struct menuItem {
    int row;
    const char* digit;
    const char* initial;
    const char* rest;
};

constexpr menuItem menuItems[] = {
    {12, "1", " C", "ourse"}, {13, "2", " L", "etter  Practice"}, {14, "3", " S", "entence Practice"},
    {15, "4", " T", "ext  Practice"}, {16, "5", " F", "ile"}, {17, "6", " G", "ame"},
    {18, "7", " H", "elp"}, {19, "0", " E", "xit"},
};

choice choiceFor(int key) {
    for (const menuKey& k : menuKeys)
        if (std::uint8_t(k.key) == key) return k.chosen;
    return choice::none;
}

void showYellowMessage(int x, int y, const char* text) {
    setColour(14);
    moveTo(x, y);
    writeString(text);
}

void drawMenu(bool gameOn) {
    clearScreen();
    setColour(15);
    drawBox(1, 1, 80, 24);
    setColour(14);
    drawBox(28, 9, 52, 21);
    moveTo(35, 10);
    writeString("Main Menu");
    for (const menuItem& item : menuItems) {
        moveTo(30, item.row);
        if (item.row == 17 && !gameOn) {
            setColour(4);
            writeString("6 Game");
            continue;
        }
        setColour(14);
        writeString(item.digit);
        setColour(13);
        writeString(item.initial);
        setColour(7);
        writeString(item.rest);
    }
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
    std::ifstream course;
    std::ifstream game;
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
    if (!writeRecord(tutor.recordFileName, record) && interactive) {
        moveTo(1, 1);
        writeString("Error: can not write record file.");
        getKey();
    }
}

void menuSession::run() {
    clearScreen();
    practiceRecord record = readRecord(tutor.recordFileName);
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
