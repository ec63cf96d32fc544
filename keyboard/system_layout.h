// The learner's own layout as the system names it: XKB_DEFAULT_LAYOUT and XKB_DEFAULT_VARIANT,
// else XKBLAYOUT and XKBVARIANT of the console's keyboard settings (/etc/default/keyboard).
#pragma once

#include <optional>
#include <string_view>

#include "keyboard/layout_name.h"

namespace zu {

// The first source that names a layout zu can use; of a list of layouts ("de,us") the first. The
// settings text is untrusted: any bytes, of any length.
std::optional<LayoutName> systemLayout(const char* defaultLayout, const char* defaultVariant,
                                       std::string_view keyboardSettings);

}  // namespace zu
