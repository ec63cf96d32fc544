// zu --drill: the keyboard and the record read, the words of the run gathered, the drill until
// Esc, and the record written as Exit writes it; a lost terminal saves it as well.
#include "app/data_files.h"
#include "app/open_file.h"
#include "app/tutor.h"
#include "coach/drill.h"
#include "coach/drill_words.h"
#include "console/console.h"
#include "history/history.h"
#include "history/practice_log.h"

namespace zu {

void Tutor::drill(const coach::DrillSettings& settings) {
    console_.setBackground(backgroundFor(displayMode_));
    console_.clearScreen();
    readKeyTable();
    record_ = readRecord(files_.record.c_str());
    random_.seed(console_.wallSeconds());
    coach::DrillWords words(
        coach::readDrillWords(coach::systemDictionary, {files_.sample, files_.course, gameTextFileName()},
                              openedRegularFile));
    // Without a history on disk the drill still follows the learner, for this run only.
    history::History ownHistory = history_.on() ? history::History() : history::History::inMemory();
    history::History& history = history_.on() ? history_ : ownHistory;
    history::PracticeLog ownLog = logInto(ownHistory);
    history::PracticeLog& log = history_.on() ? practiceLog_ : ownLog;

    coach::Drill drill(console_, keyTable_, random_, history, &log, words, settings);
    console_.setLostTerminalHook([this, &drill] {
        runPracticeSeconds_ += drill.elapsedSeconds();
        saveRecord(false);
    });
    drill.run();
    console_.setLostTerminalHook(nullptr);
    runPracticeSeconds_ += drill.elapsedSeconds();
    saveRecord(true);
    console_.setBackground(0);
    console_.clearScreen();
}

}  // namespace zu
