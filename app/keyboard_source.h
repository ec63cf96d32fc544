// Where the keyboard comes from: a template file, or a layout of the system's keymap made into a
// template when the intro reads it; and which one a run without a keyboard argument takes.
#pragma once

#include <string>
#include <utility>

namespace zu {

class KeyTable;

class KeyboardSource {
public:
    static KeyboardSource file(std::string name) { return {std::move(name), false, {}}; }
    static KeyboardSource keymap(std::string layout, std::string fallback = {}) {
        return {std::move(layout), true, std::move(fallback)};
    }
    bool operator==(const KeyboardSource&) const = default;

    std::string name;          // the file, or the layout as XKB writes it; the template error names it
    bool layout = false;
    std::string fallbackFile;  // for the system's own layout: the template read when it cannot be built

private:
    // Only through file() and keymap(): a brace list could take a file name for a whole source.
    KeyboardSource(std::string name, bool layout, std::string fallback)
        : name(std::move(name)), layout(layout), fallbackFile(std::move(fallback)) {}
};

// A keyboard argument: a template file or a bundled keyboard as keyboardTemplateFile finds them;
// any other name a layout of the system's keymap ("de", "us(dvorak)").
KeyboardSource namedKeyboard(const std::string& argument, const std::string& dataFolder);

// No keyboard argument: uk.key of the current folder, else the system's own layout (the XKB
// environment, else the keyboard settings file at settingsPath), else the installed uk.key.
KeyboardSource defaultKeyboard(const std::string& dataFolder, const char* defaultLayout, const char* defaultVariant,
                               const char* settingsPath);

// Fills keyTable (its finger colours too) from source. False when it can be neither opened nor
// built; unreadable is then the name the template error gives.
bool readKeyboard(const KeyboardSource& source, KeyTable& keyTable, std::string& unreadable);

}  // namespace zu
