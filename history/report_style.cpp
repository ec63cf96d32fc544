// Glyphs through the code page 437 table; colours as the terminal's own 16 (SGR 90-97 bright).
#include "history/report_style.h"

#include <array>
#include <utility>

#include "console/cp437.h"

namespace zu::history {
namespace {

// Turns character codes, confidence bands and paints into the strings the report prints; the style
// passed in decides their form and nothing is kept between calls. A code passes through the code
// page table to a Unicode value, then to UTF-8 bytes or one ASCII character. Bands are looked up
// for a paint or a mark. Text must be padded before it is painted, since widthOf counts escape
// sequences as columns.
std::string utf8Of(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        // Three bytes hold codes up to 0xFFFF, so code must stay within that: 0x2588 becomes E2 96
        // 88.
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
    return out;
}

constexpr std::array<std::pair<Paint, const char*>, 7> paints{{
    {Paint::heading, "\x1b[1m"},
    {Paint::speedBar, "\x1b[96m"},
    {Paint::accuracyBar, "\x1b[95m"},
    {Paint::weak, "\x1b[91m"},
    {Paint::nearly, "\x1b[93m"},
    {Paint::confident, "\x1b[92m"},
    {Paint::untimed, "\x1b[90m"},
}};

struct Mark {
    ConfidenceBand band;
    const char* utf8;
    const char* ascii;
};
constexpr std::array<Mark, 4> marks{{
    {ConfidenceBand::untimed, "\u00b7", "."},
    {ConfidenceBand::weak, "\u2591", "-"},
    {ConfidenceBand::nearly, "\u2592", "+"},
    {ConfidenceBand::confident, "\u2588", "#"},
}};

}  // namespace

std::string glyphOf(int code, ReportStyle style) {
    // Checked before the cast, which would wrap 256 round to 0.
    if (code < 0 || code > 255) return "?";
    char32_t glyph = cp437ToUnicode(std::uint8_t(code));
    if (style.utf8) return utf8Of(glyph);
    return glyph >= 0x20 && glyph < 0x7F ? std::string(1, char(glyph)) : "?";
}

std::string keyName(int code, ReportStyle style) { return code == ' ' ? "space" : glyphOf(code, style); }

std::string painted(const std::string& text, Paint paint, ReportStyle style) {
    if (!style.colour) return text;
    for (const auto& [p, sgr] : paints)
        if (p == paint) return sgr + text + "\x1b[0m";
    // Paint::plain has no entry in paints, so it ends here without colour codes.
    return text;
}

Paint paintOf(ConfidenceBand band) {
    switch (band) {
        case ConfidenceBand::weak: return Paint::weak;
        case ConfidenceBand::nearly: return Paint::nearly;
        case ConfidenceBand::confident: return Paint::confident;
        case ConfidenceBand::untimed: break;
    }
    return Paint::untimed;
}

std::string markOf(ConfidenceBand band, ReportStyle style) {
    for (const Mark& mark : marks)
        if (mark.band == band) return style.utf8 ? mark.utf8 : mark.ascii;
    return "?";
}

std::size_t widthOf(const std::string& text) {
    std::size_t width = 0;
    // Continuation bytes (10xxxxxx) add nothing: the three bytes E2 96 88 count as one column.
    for (char c : text)
        if ((std::uint8_t(c) & 0xC0) != 0x80) ++width;
    return width;
}

}  // namespace zu::history
