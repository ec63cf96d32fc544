// How the statistics report may draw: Unicode glyphs and block characters in a UTF-8 locale, plain
// ASCII otherwise, and colour only for a terminal. The sections use these to stay alike.
#pragma once

#include <string>

#include "history/key_statistics.h"

namespace zu::history {

struct ReportStyle {
    bool utf8 = false;
    bool colour = false;
};

enum class Paint { plain, heading, speedBar, accuracyBar, weak, nearly, confident, untimed };

// A code page 437 character as the report writes it: its glyph in UTF-8, or in ASCII the
// character itself when it is ASCII and "?" when not.
std::string glyphOf(int code, ReportStyle style);
// A key as the tables name it: "space" for the space bar, else its glyph.
std::string keyName(int code, ReportStyle style);
// text in the paint's colour when the style has colour, else text as it is.
std::string painted(const std::string& text, Paint paint, ReportStyle style);
Paint paintOf(ConfidenceBand band);
// The mark under a key of the report's keyboard, for readers without colour.
std::string markOf(ConfidenceBand band, ReportStyle style);
// Columns text takes on a terminal: one per character, whatever its UTF-8 length.
std::size_t widthOf(const std::string& text);

}  // namespace zu::history
