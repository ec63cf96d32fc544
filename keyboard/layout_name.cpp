// Layout names are checked character by character before the XKB library sees them, since the
// library would read a path or a comma list as something else than one layout.
#include "keyboard/layout_name.h"

#include <algorithm>

namespace zu {
namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool isName(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isNameCharacter); }

}  // namespace

std::optional<LayoutName> parseLayoutName(std::string_view text) {
    std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        if (!isName(text)) return std::nullopt;
        return LayoutName{std::string(text), {}};
    }
    if (text.back() != ')') return std::nullopt;
    std::string_view layout = text.substr(0, open);
    std::string_view variant = text.substr(open + 1, text.size() - open - 2);
    if (!isName(layout) || !isName(variant)) return std::nullopt;
    return LayoutName{std::string(layout), std::string(variant)};
}

std::string layoutNameText(const LayoutName& name) {
    return name.variant.empty() ? name.layout : name.layout + "(" + name.variant + ")";
}

}  // namespace zu
