// The keyboard settings file is a shell fragment; zu reads only plain assignments from it (a value
// quoted or bare, the last assignment winning as in the shell) and never runs it.
#include "keyboard/system_layout.h"

#include <string>

namespace zu {
namespace {

std::string_view firstOfList(std::string_view list) { return list.substr(0, list.find(',')); }

std::optional<LayoutName> usableLayout(std::string_view layout, std::string_view variant) {
    layout = firstOfList(layout);
    variant = firstOfList(variant);
    if (layout.empty()) return std::nullopt;
    std::string text(layout);
    if (!variant.empty()) text += "(" + std::string(variant) + ")";
    return parseLayoutName(text);
}

std::string_view trimmedStart(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// The value of `name=value` on line, or nothing when the line assigns something else.
std::optional<std::string_view> assignedValue(std::string_view line, std::string_view name) {
    line = trimmedStart(line);
    if (line.starts_with("export ")) line = trimmedStart(line.substr(7));
    if (!line.starts_with(name) || line.substr(name.size(), 1) != "=") return std::nullopt;
    std::string_view value = line.substr(name.size() + 1);
    if (!value.empty() && (value[0] == '"' || value[0] == '\'')) {
        std::size_t close = value.find(value[0], 1);
        if (close == std::string_view::npos) return std::nullopt;
        return value.substr(1, close - 1);
    }
    return value.substr(0, value.find_first_of(" \t#"));
}

std::string_view lastAssigned(std::string_view text, std::string_view name) {
    std::string_view value;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (std::optional<std::string_view> assigned = assignedValue(line, name)) value = *assigned;
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return value;
}

}  // namespace

std::optional<LayoutName> systemLayout(const char* defaultLayout, const char* defaultVariant,
                                       std::string_view keyboardSettings) {
    if (defaultLayout)
        if (std::optional<LayoutName> name = usableLayout(defaultLayout, defaultVariant ? defaultVariant : ""))
            return name;
    return usableLayout(lastAssigned(keyboardSettings, "XKBLAYOUT"), lastAssigned(keyboardSettings, "XKBVARIANT"));
}

}  // namespace zu
