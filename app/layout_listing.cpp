// The rules list is read only up to a size far beyond any real one, as the untrusted file it is.
#include "app/layout_listing.h"

#include <vector>

#include "app/open_file.h"
#include "keyboard/layout_list.h"

namespace zu {
namespace {
constexpr std::size_t rulesListLimit = 4 << 20;
}  // namespace

std::optional<std::string> systemLayoutList(const char* configRoot, std::string& failure) {
    const std::string path = rulesListPath(configRoot);
    std::optional<std::string> text = readFileStart(path.c_str(), rulesListLimit);
    if (!text) {
        failure = "zu: cannot read the list of keyboard layouts " + path;
        return std::nullopt;
    }
    std::vector<ListedLayout> layouts = parseLayoutList(*text);
    if (layouts.empty()) {
        failure = "zu: " + path + " lists no keyboard layouts";
        return std::nullopt;
    }
    return layoutListText(layouts);
}

}  // namespace zu
