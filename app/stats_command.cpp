// A history file that is not there yet is an empty history: the report never makes one. Notes of
// the history (a file set aside, one from a newer zu) go to the error stream.
#include "app/stats_command.h"

#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

#include "history/history.h"
#include "history/statistics_report.h"

namespace zu {

int showStatistics(const StatsRequest& request, const KeyTable& keys, history::ReportStyle style, std::ostream& out,
                   std::ostream& errors) {
    if (request.historyPath.empty()) {
        errors << "zu: the history is off (--no-history), so there is nothing to report\n";
        return 1;
    }
    history::Figures figures;
    struct stat info;
    if (stat(request.historyPath.c_str(), &info) == 0) {
        history::History kept = history::History::open(request.historyPath);
        bool readable = kept.on();
        figures = kept.figures();
        readable = readable && kept.on();
        kept.close();
        for (const std::string& note : kept.notes()) errors << note << "\n";
        if (!readable) return 1;
    }
    if (request.json)
        history::writeJson(out, figures, request.targetKeysPerMinute);
    else
        history::writeReport(out, figures, history::reportKeysFrom(keys), style, request.targetKeysPerMinute);
    out.flush();
    if (out) return 0;
    errors << "zu: write error: the report could not be written\n";
    return 1;
}

history::ReportStyle reportStyleFor(int fd) {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return history::ReportStyle{codeset && std::strcmp(codeset, "UTF-8") == 0, isatty(fd) == 1};
}

}  // namespace zu
