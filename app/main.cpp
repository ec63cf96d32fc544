// Program entry: the command line, break keys made harmless, the one tutorType and its start-up.
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "app/command_line.h"
#include "app/tutor_type.h"
#include "console/console.h"
#include "console/device.h"

namespace {
// Ctrl-Break and Ctrl-C: the run goes on.
void ignoreBreak(int) {}
}  // namespace

int main(int argc, char** argv) {
    zu::CommandLine line = zu::parseCommandLine(argc, argv);
    switch (line.action) {
        case zu::CommandLine::Action::help: std::fputs(zu::usageText(), stdout); return 0;
        case zu::CommandLine::Action::version: std::printf("zu %s\n", ZU_VERSION); return 0;
        case zu::CommandLine::Action::refuse: std::fprintf(stderr, "%s\n", line.message.c_str()); return 2;
        case zu::CommandLine::Action::run: break;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "zu: standard input and output must be a terminal\n");
        return 2;
    }
    std::signal(SIGINT, ignoreBreak);
    std::signal(SIGQUIT, ignoreBreak);
    zu::device::open();
    zu::tutorType tutor(line.sampleFileName.c_str(), line.courseFileName.c_str(), line.keyTemplateFileName.c_str(),
                        line.recordFileName.c_str(), line.displayMode);
    tutor.startUp();
    zu::device::close();
    return 0;
}
