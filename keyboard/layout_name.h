// A layout of the system's keymap named in XKB's own form: "de", or a variant as "us(dvorak)".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zu {

struct LayoutName {
    std::string layout;
    std::string variant;  // empty for the layout's own default

    bool operator==(const LayoutName&) const = default;
};

// Names are letters, digits, '_' and '-' as in the XKB data's own lists; anything else (a list
// of layouts, a path, an empty name) names no layout.
std::optional<LayoutName> parseLayoutName(std::string_view text);

// The name back in the form parseLayoutName reads.
std::string layoutNameText(const LayoutName& name);

}  // namespace zu
