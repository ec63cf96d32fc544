// Program entry: the command line, the data files and the record found, break keys made harmless,
// the one Tutor and its start-up, and failures told once the terminal is restored.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/data_files.h"
#include "app/keyboard_source.h"
#include "app/layout_listing.h"
#include "app/record_location.h"
#include "app/replace_file.h"
#include "app/stats_command.h"
#include "app/tutor.h"
#include "app/version.h"
#include "console/console.h"
#include "console/terminal/terminal_device.h"
#include "history/history.h"
#include "history/history_path.h"

namespace {

// Ctrl-Break and Ctrl-C: the run goes on.
void ignoreBreak(int) {}

// The help and the version: 0, or 1 and a line on standard error when standard output could not
// take them (a full disk, a closed file), as GNU programs end.
int printAndClose(const std::string& text) {
    bool written = std::fputs(text.c_str(), stdout) >= 0;
    written = std::fflush(stdout) == 0 && written;
    int error = errno;
    if (std::fclose(stdout) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) return 0;
    std::fprintf(stderr, "zu: write error: %s\n", std::strerror(error));
    return 1;
}

// The record file, its folder made when it is the state folder; `failure` says why that could not
// be made.
std::string recordFileFor(const zu::CommandLine& line, bool dataHere, std::string& failure) {
    if (line.named(4)) return line.recordFileName;
    std::string record = zu::defaultRecordFile(dataHere);
    std::size_t slash = record.rfind('/');
    if (slash != std::string::npos)
        if (int error = zu::makeFolders(record.substr(0, slash)))
            failure = "zu: cannot make the folder " + record.substr(0, slash) + ": " + std::strerror(error);
    return record;
}

// The history file: none with --no-history (which wins), the one named, else the data folder's.
std::string historyFileFor(const zu::CommandLine& line) {
    if (line.noHistory) return {};
    return line.historyFile ? *line.historyFile : zu::history::defaultHistoryPath();
}

// Opened before the first screen; the data folder's own is made when it is missing.
zu::history::History openHistory(const zu::CommandLine& line) {
    if (line.noHistory) return {};
    std::string path = historyFileFor(line);
    if (path.empty()) return zu::history::History::unavailable("there is no home folder to keep it in");
    if (!line.historyFile)
        if (std::string why = zu::history::makeFoldersFor(path); !why.empty())
            return zu::history::History::unavailable("cannot make the folder " + why);
    return zu::history::History::open(path);
}

// zu --stats, on the keyboard the learner practises on.
int showStatistics(const zu::CommandLine& line, const zu::KeyboardSource& keyboard) {
    zu::KeyTable keys;
    std::string unreadable;
    if (!line.json && !zu::readKeyboard(keyboard, keys, unreadable))
        std::fprintf(stderr, "zu: %s can not open keyboard template; the report shows no keyboard\n", unreadable.c_str());
    zu::StatsRequest request{historyFileFor(line), line.json,
                             double(line.targetKeysPerMinute.value_or(zu::history::defaultTargetKeysPerMinute))};
    return zu::showStatistics(request, keys, zu::reportStyleFor(STDOUT_FILENO), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    zu::CommandLine line = zu::parseCommandLine(argc, argv);
    switch (line.action) {
        case zu::CommandLine::Action::help: return printAndClose(zu::helpText());
        case zu::CommandLine::Action::version: return printAndClose(std::string("zu ") + zu::version + "\n");
        case zu::CommandLine::Action::refuse:
            if (!line.message.empty()) std::fprintf(stderr, "%s\n", line.message.c_str());
            std::fprintf(stderr, "%s\n", zu::tryHelpLine);
            return 2;
        case zu::CommandLine::Action::run: break;
    }
    if (std::optional<std::string> option = zu::unavailableOption(line)) {
        std::fprintf(stderr, "zu: %s is not available in this build\n", option->c_str());
        return 1;
    }
    if (line.listLayouts) {
        std::string failure;
        std::optional<std::string> layouts = zu::systemLayoutList(std::getenv("XKB_CONFIG_ROOT"), failure);
        if (!layouts) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
        return printAndClose(*layouts);
    }
    const std::string dataFolder = zu::installedDataFolder();
    const zu::KeyboardSource keyboard =
        line.named(3) ? zu::namedKeyboard(line.keyboardName, dataFolder)
                      : zu::defaultKeyboard(dataFolder, std::getenv("XKB_DEFAULT_LAYOUT"),
                                            std::getenv("XKB_DEFAULT_VARIANT"), "/etc/default/keyboard");
    if (line.stats) return showStatistics(line, keyboard);
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "zu: standard input and output must be a terminal\n");
        return 2;
    }
    std::signal(SIGINT, ignoreBreak);
    std::signal(SIGQUIT, ignoreBreak);
    // Past a file-size limit a write then fails with EFBIG, which the record writer reports,
    // instead of the signal ending zu with the terminal left raw.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::string sample = zu::dataFileName(line.sampleFileName, line.named(1), dataFolder);
    const std::string course = zu::dataFileName(line.courseFileName, line.named(2), dataFolder);
    const bool dataHere = zu::defaultFileHere(line.sampleFileName, line.named(1)) ||
                          zu::defaultFileHere(line.courseFileName, line.named(2)) ||
                          zu::defaultFileHere(line.keyboardName, line.named(3)) ||
                          zu::defaultFileHere("zugame.txt", false);
    std::string folderFailure;
    const std::string record = recordFileFor(line, dataHere, folderFailure);
    zu::removeStaleTemporaries(record, std::time(nullptr));

    zu::history::History history = openHistory(line);

    zu::terminal::TerminalDevice device;
    device.open({line.palette.value_or(zu::Palette::pc) == zu::Palette::pc,
                 zu::blinkOffAsked(line, std::getenv("ZU_NO_BLINK"))});
    zu::Console console(device);
    if (!folderFailure.empty()) console.reportFailure(folderFailure);
    zu::Tutor tutor(console, {sample, course, keyboard, record}, line.displayMode, std::move(history));
    // Whatever way the run ends, what still waits is written and the history's notes are told.
    console.setClosingWork([&tutor, &console] {
        tutor.history().close();
        for (const std::string& note : tutor.history().notes()) console.reportNote(note);
    });
    if (line.drill)
        tutor.drill({double(line.targetKeysPerMinute.value_or(zu::history::defaultTargetKeysPerMinute)),
                     line.guidance.value_or(zu::coach::Guide::fade)});
    else
        tutor.startUp();
    return console.restoreTerminal(0);
}
