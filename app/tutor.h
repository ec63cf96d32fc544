// The application object: what one run of the program shares (the console, the key table, the
// pseudo-random generator, the game's clocks, the practice record, the history) and the start-up
// sequences: the intro and the main menu, or the drill. Each part goes by reference to whatever
// uses it.
#pragma once

#include <cstdint>
#include <string>

#include "app/display_mode.h"
#include "app/keyboard_source.h"
#include "app/record_file.h"
#include "coach/drill.h"
#include "console/console.h"
#include "console/random.h"
#include "game/game_run.h"
#include "history/history.h"
#include "history/practice_log.h"
#include "keyboard/key_table.h"

namespace zu {

class KeyPressed {};

// The data files of a run, as found from the command line.
struct TutorFiles {
    std::string sample;
    std::string course;
    KeyboardSource keyboard;
    std::string record;
};

class Tutor {
public:
    // The history was opened before the first screen; without one nothing is recorded.
    Tutor(Console& console, TutorFiles files, DisplayMode displayMode, history::History history = {});
    Tutor(const Tutor&) = delete;
    Tutor& operator=(const Tutor&) = delete;

    void startUp();
    void introDemo();
    void mainMenu();
    // zu --drill: the adaptive drill at once, without the intro and the menu; Esc leaves it, and
    // the record is written as at Exit.
    void drill(const coach::DrillSettings& settings);

    // Fills the key table from the run's keyboard; one that cannot be read ends the program with
    // the template error.
    void readKeyTable();
    // Adds the seconds of the run to the record's total and writes it. Interactive: at Exit, where
    // a failed write is shown and a key awaited.
    void saveRecord(bool interactive);

    Console& console() { return console_; }
    KeyTable& keyTable() { return keyTable_; }
    Random& random() { return random_; }
    GameRun& gameRun() { return gameRun_; }
    const TutorFiles& files() const { return files_; }
    DisplayMode displayMode() const { return displayMode_; }

    // The record file's figures, as read at the start of the main menu and written at its end.
    PracticeRecord& record() { return record_; }
    // The seconds practised in this run, added to the record's total at Exit.
    std::uint32_t& runPracticeSeconds() { return runPracticeSeconds_; }

    history::History& history() { return history_; }
    // Where the modes report what the learner types, for the history.
    history::PracticeLog& practiceLog() { return practiceLog_; }

private:
    // A log into history, of this run's keyboard and clock.
    history::PracticeLog logInto(history::History& history) const;

    Console& console_;
    KeyTable keyTable_;
    Random random_;
    GameRun gameRun_;
    TutorFiles files_;
    DisplayMode displayMode_;
    // The learner's practice as kept between runs.
    PracticeRecord record_;
    std::uint32_t runPracticeSeconds_ = 0;
    history::History history_;
    history::PracticeLog practiceLog_;
};

}  // namespace zu
