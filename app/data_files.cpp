// Data-file lookup. The data folder is fixed at build time relative to the executable's folder
// (dataFromBin), so a relocated installation still finds its own data.
#include "app/data_files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/version.h"

namespace zu {
namespace {

// The record file is the learner's own and is deliberately absent (app/record_location).
constexpr std::array<std::string_view, 4> bundledNames{"zu.txt", "zucourse.txt", "uk.key", "zugame.txt"};
// Both the mark by which a keyboard argument counts as a file and the ending added to a bare
// keyboard name.
constexpr std::string_view templateSuffix = ".key";

// The error_code overload reports a failed lookup, such as a folder that may not be searched, as
// false instead of throwing.
bool exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Compares the whole string, so "./zu.txt" does not count as bundled.
bool isBundled(const std::string& name) {
    return std::find(bundledNames.begin(), bundledNames.end(), name) != bundledNames.end();
}

}  // namespace

std::string dataFileName(const std::string& name, bool namedOnCommandLine, const std::string& dataFolder) {
    if (namedOnCommandLine || dataFolder.empty() || !isBundled(name) || exists(name)) return name;
    std::string installed = (std::filesystem::path(dataFolder) / name).string();
    // When neither folder has the file the plain name comes back, so the result may name a file
    // that does not exist.
    return exists(installed) ? installed : name;
}

bool defaultFileHere(const std::string& name, bool namedOnCommandLine) {
    return !namedOnCommandLine && isBundled(name) && exists(name);
}

bool isTemplateFileName(const std::string& keyboard) {
    return keyboard.find('/') != std::string::npos || keyboard.ends_with(templateSuffix);
}

std::string keyboardTemplateFile(const std::string& keyboard, bool namedOnCommandLine, const std::string& dataFolder) {
    if (isTemplateFileName(keyboard)) return dataFileName(keyboard, namedOnCommandLine, dataFolder);
    // Without this an empty argument would be looked up as ".key".
    if (keyboard.empty()) return keyboard;
    std::string file = keyboard + std::string(templateSuffix);
    // For "uk" this tries uk.key here, then in the data folder. If both fail "uk" returns without
    // a suffix, which is how namedKeyboard knows to try a system layout.
    if (exists(file)) return file;
    if (!dataFolder.empty()) {
        std::string installed = (std::filesystem::path(dataFolder) / file).string();
        if (exists(installed)) return installed;
    }
    return keyboard;
}

// Linux links /proc/self/exe to the running program. An empty result makes the lookups above skip
// the data folder.
std::string installedDataFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (program.parent_path() / dataFromBin).lexically_normal().string();
}

std::string gameTextFileName() { return dataFileName("zugame.txt", false, installedDataFolder()); }

}  // namespace zu
