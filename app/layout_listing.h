// What `zu --list-layouts` prints: the layouts of the system's XKB data, read from its rules list.
#pragma once

#include <optional>
#include <string>

namespace zu {

// The listing, one layout a line; nothing when the rules list under configRoot (XKB_CONFIG_ROOT,
// or the system's data folder when it is not set) cannot be read or names no layout, and failure
// then says so in one line.
std::optional<std::string> systemLayoutList(const char* configRoot, std::string& failure);

}  // namespace zu
