// The one file that talks to libxkbcommon: a keymap compiled for one layout, its keys' first two
// levels turned into Unicode. The library's messages are silenced, since a failure here is told to
// the learner as the template error, on a screen the library must not write over.
#include "keyboard/system_keymap.h"

#include <xkbcommon/xkbcommon.h>

#include <cstdarg>
#include <memory>

#include "keyboard/dead_keys.h"

namespace zu {
namespace {

struct ContextRelease {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapRelease {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using Context = std::unique_ptr<xkb_context, ContextRelease>;
using Keymap = std::unique_ptr<xkb_keymap, KeymapRelease>;

void silent(xkb_context*, xkb_log_level, const char*, va_list) {}

// The default include paths are added only once the messages are silenced: a missing data folder
// is reported while they are added.
Context quietContext() {
    Context context(xkb_context_new(xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
    if (!context) return nullptr;
    xkb_context_set_log_fn(context.get(), silent);
    if (xkb_context_include_path_append_default(context.get()) == 0) return nullptr;
    return context;
}

// A level with several keysyms types a string, no one character.
xkb_keysym_t keysymAt(xkb_keymap* keymap, xkb_keycode_t key, xkb_level_index_t level) {
    const xkb_keysym_t* keysyms = nullptr;
    int count = xkb_keymap_key_get_syms_by_level(keymap, key, 0, level, &keysyms);
    return count == 1 ? keysyms[0] : XKB_KEY_NoSymbol;
}

char32_t characterOf(xkb_keysym_t keysym) {
    if (keysym == XKB_KEY_NoSymbol) return 0;
    char32_t character = xkb_keysym_to_utf32(keysym);
    return character != 0 ? character : deadKeySpacing(keysym);
}

KeyLevels levelsOf(xkb_keymap* keymap, const char* place) {
    xkb_keycode_t key = xkb_keymap_key_by_name(keymap, place);
    if (key == XKB_KEYCODE_INVALID) return {};
    xkb_keysym_t first = keysymAt(keymap, key, 0), second = keysymAt(keymap, key, 1);
    bool capital = first != second && second != XKB_KEY_NoSymbol && xkb_keysym_to_upper(first) == second;
    return {characterOf(first), characterOf(second), capital};
}

}  // namespace

bool systemKeymapsBuiltIn() { return true; }

std::optional<LayoutKeys> readSystemKeymap(const LayoutName& name) {
    Context context = quietContext();
    if (!context) return std::nullopt;
    xkb_rule_names names{"evdev", "pc105", name.layout.c_str(), name.variant.c_str(), ""};
    Keymap keymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) return std::nullopt;
    LayoutKeys keys;
    for (std::size_t i = 0; i < keyPlaces.size(); ++i) {
        std::string placeName(keyPlaces[i].name);
        keys[i] = levelsOf(keymap.get(), placeName.c_str());
    }
    return keys;
}

}  // namespace zu
