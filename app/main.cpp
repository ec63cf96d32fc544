// Program entry: the command line, the data files found, break keys made harmless, the one
// Tutor and its start-up.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "app/data_files.h"
#include "app/keyboard_source.h"
#include "app/tutor.h"
#include "app/version.h"
#include "console/console.h"
#include "console/terminal/terminal_device.h"

namespace {
// Ctrl-Break and Ctrl-C: the run goes on.
void ignoreBreak(int) {}
}  // namespace

int main(int argc, char** argv) {
    zu::CommandLine line = zu::parseCommandLine(argc, argv);
    switch (line.action) {
        case zu::CommandLine::Action::help: std::fputs(zu::usageText(), stdout); return 0;
        case zu::CommandLine::Action::version: std::printf("zu %s\n", zu::version); return 0;
        case zu::CommandLine::Action::refuse: std::fprintf(stderr, "%s\n", line.message.c_str()); return 2;
        case zu::CommandLine::Action::run: break;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "zu: standard input and output must be a terminal\n");
        return 2;
    }
    std::signal(SIGINT, ignoreBreak);
    std::signal(SIGQUIT, ignoreBreak);
    const std::string dataFolder = zu::installedDataFolder();
    const std::string sample = zu::dataFileName(line.sampleFileName, line.named(1), dataFolder);
    const std::string course = zu::dataFileName(line.courseFileName, line.named(2), dataFolder);
    const zu::KeyboardSource keyboard =
        line.named(3) ? zu::namedKeyboard(line.keyTemplateFileName, dataFolder)
                      : zu::defaultKeyboard(dataFolder, std::getenv("XKB_DEFAULT_LAYOUT"),
                                            std::getenv("XKB_DEFAULT_VARIANT"), "/etc/default/keyboard");
    zu::terminal::TerminalDevice device;
    device.open();
    zu::Console console(device);
    zu::Tutor tutor(console, {sample, course, keyboard, line.recordFileName}, line.displayMode);
    tutor.startUp();
    device.close();
    return 0;
}
