// Files a learner's disk may hold in place of a data file, made in the current folder: huge, sparse,
// random, a folder, unreadable; and ways to run a check as a user whom permissions do stop, or on
// a disk that is full.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zu::testing {

void writeFile(const std::string& name, const std::string& content);
// Bytes from a fixed seed, the same on every run and machine.
std::string randomBytes(std::size_t count, std::uint32_t seed);
// A file of size bytes that holds no data on disk: it reads as NUL bytes.
void makeSparseFile(const std::string& name, std::uint64_t size);
void makeFolder(const std::string& name);
// A file that its owner may write but nobody may read.
void makeUnreadableFile(const std::string& name, const std::string& content);

// Runs check in a child process without root's right to read anything, and hands back what it
// returned; nothing when this process cannot give up its rights (then permissions stop it already).
std::optional<std::string> asUnprivilegedUser(const std::function<std::string()>& check);
// Runs check in a child process whose files may grow to maxBytes and no further, the signal of a
// too-large file ignored, as under `ulimit -f`; nothing when the child could not be set up.
std::optional<std::string> withFileSizeLimit(std::uint64_t maxBytes, const std::function<std::string()>& check);
// Runs check in a child process after prepare succeeded there; what check returned (a few
// lines at most), or nothing.
std::optional<std::string> answerFromChild(const std::function<bool()>& prepare, const std::function<std::string()>& check);

}  // namespace zu::testing
