// Decoding follows the well-formed byte sequences of the Unicode standard (no overlong forms, no
// surrogates, nothing past U+10FFFF); an ill-formed one is replaced one longest valid start at a
// time, so a stray byte costs one "?" and never the characters after it.
#include "console/utf8_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "console/cp437.h"

namespace zu {
namespace {

enum class Step { character, cut, invalid };

struct Decoded {
    Step step;
    std::size_t length;  // bytes taken: the whole character, or the invalid start to replace
    char32_t code;
};

// The range the second byte of a sequence must fall in, by its lead byte; later bytes are always
// 80-BF.
struct LeadRule {
    std::uint8_t firstLead, lastLead;
    int length;
    std::uint8_t secondLow, secondHigh;
};
constexpr std::array<LeadRule, 7> leadRules{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF4, 4, 0x80, 0xBF},
}};

Decoded decode(std::string_view bytes) {
    std::uint8_t lead = std::uint8_t(bytes[0]);
    if (lead < 0x80) return {Step::character, 1, lead};
    const LeadRule* rule = nullptr;
    for (const LeadRule& r : leadRules)
        if (lead >= r.firstLead && lead <= r.lastLead) rule = &r;
    if (!rule) return {Step::invalid, 1, 0};
    std::uint8_t secondHigh = lead == 0xF4 ? 0x8F : rule->secondHigh;
    char32_t code = lead & (0x7F >> rule->length);
    for (int k = 1; k < rule->length; ++k) {
        if (std::size_t(k) >= bytes.size()) return {Step::cut, bytes.size(), 0};
        std::uint8_t c = std::uint8_t(bytes[std::size_t(k)]);
        std::uint8_t low = k == 1 ? rule->secondLow : 0x80, high = k == 1 ? secondHigh : 0xBF;
        if (c < low || c > high) return {Step::invalid, std::size_t(k), 0};
        code = (code << 6) | (c & 0x3F);
    }
    return {Step::character, std::size_t(rule->length), code};
}

struct Fold {
    char32_t code;
    std::string_view text;
};
// Sorted by code point.
constexpr std::array<Fold, 20> folds{{
    {0x00A0, " "},   {0x2007, " "},   {0x2010, "-"}, {0x2011, "-"},  {0x2012, "-"},
    {0x2013, "-"},   {0x2014, "-"},   {0x2015, "-"}, {0x2018, "'"},  {0x2019, "'"},
    {0x201A, "'"},   {0x201B, "'"},   {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""},
    {0x201F, "\""},  {0x2026, "..."}, {0x202F, " "}, {0x2032, "'"},  {0x2033, "\""},
}};

constexpr std::uint32_t byteOrderMark = 0xFEFF;

}  // namespace

bool readsAsUtf8(std::string_view head) {
    bool multiByte = false;
    for (std::size_t at = 0; at < head.size();) {
        Decoded d = decode(head.substr(at));
        if (d.step == Step::invalid) return false;
        if (d.step == Step::cut) break;
        multiByte = multiByte || d.length > 1;
        at += d.length;
    }
    return multiByte;
}

std::string_view cp437TextFor(char32_t code) {
    static const std::array<char, 256> bytes = [] {
        std::array<char, 256> all{};
        for (int i = 0; i < 256; ++i) all[std::size_t(i)] = char(i);
        return all;
    }();
    if (code < 0x80) return {&bytes[code], 1};
    auto fold = std::lower_bound(folds.begin(), folds.end(), code, [](const Fold& f, char32_t c) { return f.code < c; });
    if (fold != folds.end() && fold->code == code) return fold->text;
    // The glyphs of bytes 1-31 and 127 stay out: as bytes they are a tab, a line end, the end of
    // the file to the readers, and no key types them.
    int byte = unicodeToCp437(code);
    if (byte < 0x80) return "?";
    return {&bytes[std::size_t(byte)], 1};
}

std::size_t Utf8ToCp437::convertOne(std::string_view bytes, bool atEnd, std::string& out) {
    Decoded d = decode(bytes);
    if (d.step == Step::cut && !atEnd) return 0;
    if (d.step != Step::character)
        out += '?';
    else if (!(atTextStart && d.code == byteOrderMark))
        out += cp437TextFor(d.code);
    atTextStart = false;
    return d.length;
}

void Utf8ToCp437::convert(std::string_view piece, std::string& out) {
    if (!pending.empty()) {
        // The cut sequence was valid so far, so whatever decodes now takes all of it and perhaps
        // some bytes of the piece.
        std::size_t before = pending.size();
        pending.append(piece.substr(0, std::min<std::size_t>(piece.size(), 4 - before)));
        std::size_t taken = convertOne(pending, false, out);
        if (taken == 0) return;
        piece.remove_prefix(taken - before);
        pending.clear();
    }
    while (!piece.empty()) {
        if (std::uint8_t(piece[0]) < 0x80) {
            out += piece[0];
            atTextStart = false;
            piece.remove_prefix(1);
            continue;
        }
        std::size_t taken = convertOne(piece, false, out);
        if (taken == 0) {
            pending.assign(piece);
            return;
        }
        piece.remove_prefix(taken);
    }
}

void Utf8ToCp437::finish(std::string& out) {
    std::string_view rest = pending;
    while (!rest.empty()) rest.remove_prefix(convertOne(rest, true, out));
    pending.clear();
}

void Utf8ToCp437::reset() {
    pending.clear();
    atTextStart = true;
}

}  // namespace zu
