/*
 * Fits a text to a box by shrinking it or breaking it in two. Fit measures the widest line through
 * Width, in line heights, and from that keeps the size, shrinks it, wraps a single line, or
 * shrinks past the usual minimum. Width answers from a cache kept per weight, and on a miss asks
 * the installed measurer, or Estimate when there is none. Measurer and cache are shared by all
 * callers, and cached widths hold only for the measurer that gave them, so SetMeasurer empties the
 * cache.
 */
#include "engine/TextFit.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

TextFit::Measurer& Installed() {
    static TextFit::Measurer measurer;
    return measurer;
}

// Widths are asked for every text of every frame; most texts never change.
struct WidthCache {
    static constexpr size_t kMaxEntries = 4096;
    // Index 0 holds regular widths and 1 bold ones; each map has its own kMaxEntries limit.
    std::unordered_map<std::string, float> widths[2];
    void Clear() {
        widths[0].clear();
        widths[1].clear();
    }
};

WidthCache& Cache() {
    static WidthCache cache;
    return cache;
}

// The next UTF-8 code point of `s` from `at` (which it advances); 0xFFFD for a broken byte.
std::uint32_t NextCodePoint(const std::string& s, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(at++);
    // The lead byte tells how many continuation bytes follow, each adding six bits: 0xD0 0x96
    // starts with 0x10, then (0x10 << 6) | 0x16 gives 0x416.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    std::uint32_t cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0Fu : extra == 1 ? c & 0x1Fu : c;
    if (c >= 0x80 && extra == 0) return 0xFFFD;
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so the next call decodes it afresh.
        // The lead byte already was, so a caller's loop still moves on.
        if (at >= s.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(at++) & 0x3Fu);
    }
    return cp;
}

// DejaVu Sans Bold advance widths in em (the game's text face), by the class of letter.
float BoldAdvance(std::uint32_t cp) {
    if (cp == ' ' || cp == 0xA0) return 0.35f;
    if (cp >= '0' && cp <= '9') return 0.70f;
    // Letters of unusual width must be tested before the range that contains them, here A to Z, or
    // the range would answer first. The same holds for the small letters and the Cyrillic ones
    // below.
    if (cp == 'I' || cp == 'J') return 0.37f;
    if (cp == 'M') return 1.0f;
    if (cp == 'W') return 1.10f;
    if (cp >= 'A' && cp <= 'Z') return 0.78f;
    if (cp == 'i' || cp == 'l' || cp == 'j') return 0.34f;
    if (cp == 'm') return 1.04f;
    if (cp == 'w') return 0.92f;
    if (cp >= 'a' && cp <= 'z') return 0.66f;
    if (cp == '.' || cp == ',' || cp == ':' || cp == ';' || cp == '!' || cp == '\'' || cp == 0x2019) return 0.40f;
    if (cp == 0xB7) return 0.38f;  // the middle dot
    if (cp == 0x2026) return 1.0f;  // the ellipsis
    // Latin letters with marks (À..ž) take their base letter's width, roughly.
    if (cp >= 0xC0 && cp <= 0x17F) return cp >= 0xE0 && cp != 0x130 && cp % 2 == 1 ? 0.66f : 0.78f;
    if (cp == 0x416 || cp == 0x428 || cp == 0x429 || cp == 0x42E || cp == 0x424) return 1.08f;  // Ж Ш Щ Ю Ф
    if (cp == 0x406 || cp == 0x407) return 0.37f;  // І Ї
    if (cp >= 0x400 && cp <= 0x42F) return 0.80f;  // Cyrillic capitals
    if (cp >= 0x430 && cp <= 0x45F) return 0.68f;
    return 0.78f;
}

// The table holds bold advances, so bold passes unchanged and regular is taken as nine tenths:
// "10" is 1.40 bold and 1.26 regular.
float Scale(float regularRatio, bool bold) { return bold ? regularRatio : regularRatio * 0.9f; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    // The rest is added even when empty, so the result has at least one line and a trailing
    // newline yields an empty last one.
    lines.push_back(text.substr(start));
    return lines;
}

float Widest(const std::vector<std::string>& lines, bool bold) {
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, TextFit::Width(line, bold));
    return widest;
}

// The break of `line` at a space that makes its wider half narrowest; npos when it has none.
size_t BestBreak(const std::string& line, bool bold, float& widerHalf) {
    size_t best = std::string::npos;
    widerHalf = 0;
    for (size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', at + 1)) {
        // The whole run of spaces is dropped at the break, so the second half starts at a word.
        size_t end = at;
        while (end < line.size() && line[end] == ' ') ++end;
        const float w = std::max(TextFit::Width(line.substr(0, at), bold), TextFit::Width(line.substr(end), bold));
        // The strict comparison keeps the earliest of equally good breaks.
        if (best == std::string::npos || w < widerHalf) best = at, widerHalf = w;
    }
    return best;
}

}  // namespace

float TextFit::Estimate(const std::string& line, bool bold) {
    float em = 0;
    for (size_t at = 0; at < line.size();) em += BoldAdvance(NextCodePoint(line, at));
    return Scale(em, bold);
}

float TextFit::Width(const std::string& line, bool bold) {
    auto& widths = Cache().widths[bold ? 1 : 0];
    if (const auto found = widths.find(line); found != widths.end()) return found->second;
    // A full map is emptied whole instead of tracking which entries are old; texts still in use
    // are measured again once.
    if (widths.size() >= WidthCache::kMaxEntries) widths.clear();
    const float w = Installed() ? Installed()(line, bold) : Estimate(line, bold);
    widths.emplace(line, w);
    return w;
}

void TextFit::SetMeasurer(Measurer measurer) {
    Installed() = std::move(measurer);
    Cache().Clear();
}

TextFit::Result TextFit::Fit(const std::string& text, float lineHeight, float boxWidth, float boxHeight, bool bold) {
    Result r{text, lineHeight};
    if (boxWidth <= 0 || lineHeight <= 0 || text.empty()) return r;
    const std::vector<std::string> lines = Lines(text);
    const float widest = Widest(lines, bold) * lineHeight;
    if (widest <= boxWidth) return r;
    // Here widest > boxWidth > 0, so the ratio lies below 1: a box of 80 and a text of 100 give
    // 0.8, and a line height of 20 becomes 16.
    const float shrink = boxWidth / widest;
    if (shrink >= kMinScale) {
        r.lineHeight = lineHeight * shrink;
        return r;
    }
    float widerHalf = 0;
    // A text that already has several lines is not broken further; it goes straight to the final
    // shrink.
    const size_t at = lines.size() == 1 ? BestBreak(text, bold, widerHalf) : std::string::npos;
    if (at != std::string::npos && widerHalf > 0) {
        // Bounded by the asked size, the width of the wider half and half the box height. With
        // line height 20, a 100 by 30 box, a text 10 line heights wide and a wider half of 5, this
        // is min(20, 20, 15) = 15. A plain shrink would give 10, so wrapping wins.
        const float wrapped = std::min({lineHeight, boxWidth / widerHalf, boxHeight / 2});
        if (wrapped >= lineHeight * kMinWrappedScale && wrapped > lineHeight * shrink) {
            size_t end = at;
            while (end < text.size() && text[end] == ' ') ++end;
            r.text = text.substr(0, at) + "\n" + text.substr(end);
            r.lineHeight = wrapped;
            r.wrapped = true;
            return r;
        }
    }
    r.lineHeight = lineHeight * shrink;
    r.belowMinimum = true;
    return r;
}

}  // namespace engine
