// The layouts the system's XKB data offers, from its rules list (rules/evdev.lst): each layout in the
// form a keyboard argument takes, with its description.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zu {

struct ListedLayout {
    std::string name;  // "de", "us(dvorak)"
    std::string description;
};

// The rules list of the XKB data folder: configRoot (XKB_CONFIG_ROOT) when given, as the XKB
// library itself takes it, else the system's.
std::string rulesListPath(const char* configRoot);

// Each layout of the list followed by its variants. The text is untrusted: lines that are not a
// layout or variant entry, and names no keyboard argument could take, are passed over.
std::vector<ListedLayout> parseLayoutList(std::string_view text);

// One line a layout: the name, then the description in a column of its own.
std::string layoutListText(const std::vector<ListedLayout>& layouts);

}  // namespace zu
