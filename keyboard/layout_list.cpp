// The rules list is in sections ("! layout", "! variant", …) of indented lines: a name, blanks, a
// description; a variant's description starts with its layout's name and a colon.
#include "keyboard/layout_list.h"

#include <algorithm>
#include <map>
#include <optional>

#include "keyboard/layout_name.h"

namespace zu {
namespace {

// Turns the text of an XKB rules list into layouts, each followed by its variants, and those into
// aligned lines for display. One pass fills two collections, layouts in file order and variants
// keyed by layout name; a second step joins them, so it does not matter which section comes first.
// A name is kept only if parseLayoutName accepts it. The views made while parsing point into the
// caller's text, and the results are copies.
constexpr const char* systemDataFolder = "/usr/share/X11/xkb";

struct Entry {
    std::string_view name;
    std::string_view rest;
};

std::string_view trimmed(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// A name without a description gives nothing: the line is trimmed first, so a blank still found in
// it has text on both sides.
std::optional<Entry> entryOf(std::string_view line) {
    line = trimmed(line);
    std::size_t gap = line.find_first_of(" \t");
    if (line.empty() || gap == std::string_view::npos) return std::nullopt;
    return Entry{line.substr(0, gap), trimmed(line.substr(gap))};
}

// Descriptions go to the learner's terminal: no byte of the file may reach it as a control code.
std::string printable(std::string_view text) {
    std::string shown(text);
    // The cast keeps bytes from 0x80 up, negative where char is signed, from being replaced.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

}  // namespace

std::string rulesListPath(const char* configRoot) {
    std::string root = configRoot && *configRoot ? configRoot : systemDataFolder;
    return root + "/rules/evdev.lst";
}

std::vector<ListedLayout> parseLayoutList(std::string_view text) {
    std::vector<ListedLayout> layouts;
    std::map<std::string, std::vector<ListedLayout>, std::less<>> variants;
    std::string_view section;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.starts_with("!")) {
            section = trimmed(line.substr(1));
            continue;
        }
        std::optional<Entry> entry = entryOf(line);
        if (!entry) continue;
        std::optional<LayoutName> layoutName = parseLayoutName(entry->name);
        if (section == "layout" && layoutName && layoutName->variant.empty()) {
            layouts.push_back({std::string(entry->name), printable(entry->rest)});
        } else if (section == "variant") {
            // The line "dvorak  us: English (Dvorak)" gives the name us(dvorak), filed under us,
            // and the description English (Dvorak).
            std::size_t colon = entry->rest.find(':');
            if (colon == std::string_view::npos) continue;
            std::string layout(entry->rest.substr(0, colon));
            std::string name = layout + "(" + std::string(entry->name) + ")";
            if (parseLayoutName(name)) variants[layout].push_back({name, printable(trimmed(entry->rest.substr(colon + 1)))});
        }
    }
    std::vector<ListedLayout> listed;
    for (ListedLayout& layout : layouts) {
        auto own = variants.find(layout.name);
        // The lookup comes first because the move may empty layout.name.
        listed.push_back(std::move(layout));
        if (own != variants.end()) {
            listed.insert(listed.end(), own->second.begin(), own->second.end());
            // Erasing them keeps a layout listed twice from showing its variants twice.
            variants.erase(own);
        }
    }
    return listed;
}

std::string layoutListText(const std::vector<ListedLayout>& layouts) {
    std::size_t width = 0;
    // With de and us(dvorak) the width is 10, so de gets ten blanks, us(dvorak) two, and both
    // descriptions start in column 13.
    for (const ListedLayout& layout : layouts) width = std::max(width, layout.name.size());
    std::string text;
    for (const ListedLayout& layout : layouts)
        text += layout.name + std::string(width + 2 - layout.name.size(), ' ') + layout.description + '\n';
    return text;
}

}  // namespace zu
