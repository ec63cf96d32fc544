// The keyboard settings file is read only up to a size no real one reaches; like every file zu
// reads it may hold anything, and only its layout assignments count.
#include "app/keyboard_source.h"

#include <filesystem>
#include <optional>
#include <sstream>

#include "app/data_files.h"
#include "app/open_file.h"
#include "keyboard/key_table.h"
#include "keyboard/layout_template.h"
#include "keyboard/system_keymap.h"
#include "keyboard/system_layout.h"

namespace zu {
namespace {

// Decides where the keyboard comes from and loads it into the key table. namedKeyboard handles a
// keyboard that was asked for and defaultKeyboard the case where none was; each returns a
// KeyboardSource, either a template file or a system layout. readKeyboard then reads that source,
// turning a system layout into template text so that both kinds pass through KeyTable::read.
constexpr const char* defaultTemplate = "uk.key";
constexpr std::size_t settingsLimit = 64 * 1024;

// False means only that the file could not be opened; what it holds is not judged here.
bool readTemplateFile(const std::string& name, KeyTable& keyTable) {
    RegularFile in;
    if (!openRegularFile(in, name.c_str())) return false;
    keyTable.read(in);
    return true;
}

}  // namespace

KeyboardSource namedKeyboard(const std::string& argument, const std::string& dataFolder) {
    std::string file = keyboardTemplateFile(argument, true, dataFolder);
    // A found file ends in .key and a typed path has its '/', so both count as files. "de" without
    // a de.key comes back bare and becomes a layout.
    if (isTemplateFileName(file)) return KeyboardSource::file(file);
    return KeyboardSource::keymap(argument);
}

KeyboardSource defaultKeyboard(const std::string& dataFolder, const char* defaultLayout, const char* defaultVariant,
                               const char* settingsPath) {
    std::error_code error;
    std::string installed = dataFileName(defaultTemplate, false, dataFolder);
    // A uk.key in the current folder wins over the system's own layout.
    if (std::filesystem::exists(defaultTemplate, error) || !systemKeymapsBuiltIn()) return KeyboardSource::file(installed);
    std::string settings = settingsPath ? readFileStart(settingsPath, settingsLimit).value_or("") : "";
    std::optional<LayoutName> own = systemLayout(defaultLayout, defaultVariant, settings);
    if (!own) return KeyboardSource::file(installed);
    // The template goes along as a fallback, for a layout that is named but cannot be read.
    return KeyboardSource::keymap(layoutNameText(*own), installed);
}

bool readKeyboard(const KeyboardSource& source, KeyTable& keyTable, std::string& unreadable) {
    unreadable.clear();
    if (!source.layout) {
        if (readTemplateFile(source.name, keyTable)) return true;
        unreadable = source.name;
        return false;
    }
    std::optional<LayoutName> name = parseLayoutName(source.name);
    // A name that does not parse and a keymap that cannot be read both leave keys empty and share
    // the fallback below.
    std::optional<LayoutKeys> keys = name ? readSystemKeymap(*name) : std::nullopt;
    if (keys) {
        std::istringstream text(layoutTemplate(*keys));
        keyTable.read(text);
        return true;
    }
    if (source.fallbackFile.empty()) {
        unreadable = source.name;
        return false;
    }
    // The second call sets unreadable to the fallback file's name if that fails too, not to the
    // layout's.
    return readKeyboard(KeyboardSource::file(source.fallbackFile), keyTable, unreadable);
}

}  // namespace zu
