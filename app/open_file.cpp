// The check comes before the open, which is the call that would block on a pipe.
#include "app/open_file.h"

#include <filesystem>

namespace zu {

bool openRegularFile(std::ifstream& stream, const char* name) {
    stream.close();
    stream.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) return false;
    stream.open(name, std::ios::in | std::ios::binary);
    return stream.is_open();
}

std::optional<std::string> readFileStart(const char* name, std::size_t limit) {
    std::ifstream in;
    if (!openRegularFile(in, name)) return std::nullopt;
    std::string text(limit, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    return text;
}

}  // namespace zu
