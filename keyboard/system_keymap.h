// The character keys of a layout as the system's own keymap describes them (the XKB data, read with
// libxkbcommon: rules evdev, model pc105). A build without the library has no keymaps to read.
#pragma once

#include <optional>

#include "keyboard/layout_name.h"
#include "keyboard/layout_template.h"

namespace zu {

// Whether this build reads the system's keymaps at all.
bool systemKeymapsBuiltIn();

// Levels 1 and 2 of every key place; nothing when the layout or its variant is unknown or the
// XKB data folder (XKB_CONFIG_ROOT, else the library's own) is missing or unreadable.
std::optional<LayoutKeys> readSystemKeymap(const LayoutName& name);

}  // namespace zu
