// Data-file lookup. The data folder is fixed at build time relative to the executable's folder
// (dataFromBin), so a relocated installation still finds its own data.
#include "app/data_files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/command_line.h"
#include "app/version.h"

namespace zu {
namespace {

// The record file is the learner's own and is deliberately absent: it always stays where zu runs.
constexpr std::array<std::string_view, 4> bundledNames{"zu.txt", "zucourse.txt", "uk.key", "zugame.txt"};

bool exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

std::string dataFileName(const std::string& name, bool namedOnCommandLine, const std::string& dataFolder) {
    if (namedOnCommandLine || dataFolder.empty()) return name;
    if (std::find(bundledNames.begin(), bundledNames.end(), name) == bundledNames.end()) return name;
    if (exists(name)) return name;
    std::string installed = (std::filesystem::path(dataFolder) / name).string();
    if (installed.size() > maxNameLength || !exists(installed)) return name;
    return installed;
}

std::string installedDataFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (program.parent_path() / dataFromBin).lexically_normal().string();
}

std::string gameTextFileName() { return dataFileName("zugame.txt", false, installedDataFolder()); }

}  // namespace zu
