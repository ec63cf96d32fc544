// The build without libxkbcommon: no layout of the system's keymap can be read, so only template
// files and the bundled templates give a keyboard.
#include "keyboard/system_keymap.h"

namespace zu {

bool systemKeymapsBuiltIn() { return false; }

std::optional<LayoutKeys> readSystemKeymap(const LayoutName&) { return std::nullopt; }

}  // namespace zu
