// mkdtemp under TMPDIR, chdir in, and back out and removed at the end.
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zu::testing {

// The working directory belongs to the whole process, so two of these folders must nest: the last
// one made has to be destroyed first, or the directory restored is the wrong one.
TempFolder::TempFolder() {
    previous = std::filesystem::current_path().string();
    // mkdtemp overwrites the six X characters in place, so pattern has to be a writable string and
    // holds the real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zu-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
    std::filesystem::current_path(folder);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    // A test may have taken permissions off the folder, and remove_all could then not list or
    // empty it. Errors go to ignored because a destructor must not throw.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << content;
}

std::string TempFolder::read(const std::string& name) const {
    // A file that cannot be opened reads as an empty string; use exists to tell the two apart.
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempFolder::exists(const std::string& name) const { return std::filesystem::exists(folder + "/" + name); }

}  // namespace zu::testing
