// A small file replaced whole, so that a reader, a crash or a kill only ever finds the old content
// or the new: the content goes to a temporary file beside the target, synced, then renamed over
// it. What the file holds is left to its owner (app/record_file).
#pragma once

#include <ctime>
#include <string>

namespace zu {

// Temporary files left by a killed writer are named this, then six letters or digits.
inline constexpr const char* temporaryPrefix = ".zu-record-";

// The file that `path` names once its symbolic links are followed: the file a link points to
// (which need not exist yet), or path itself.
std::string linkTarget(const std::string& path);

// Writes `content` as the whole of the file `path` names, through symbolic links: 0 when done,
// else the errno of the step that failed, with nothing left behind and the old file untouched. A
// file or folder without any write permission bit is refused (EACCES), for root as well. The
// file keeps its permission bits; a new one gets 0666 less the umask.
int replaceFile(const std::string& path, const std::string& content);

// Removes our temporary files older than a day from the folder of the file `path` names: what a
// writer killed between naming its temporary and the rename leaves. Younger ones may belong to a
// write still going on in another zu.
void removeStaleTemporaries(const std::string& path, std::time_t now);

}  // namespace zu
