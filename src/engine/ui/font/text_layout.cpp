/*
 * Turns marked-up text into glyph positions within a given room. LayOutText strips the colour
 * tags, shapes each paragraph once, then breaks it into lines, shrinking the size if the style
 * allows, and finally aligns the lines. Shaping is in ems, so trying a smaller size needs only new
 * line breaks. Lines are spans into the paragraphs, which must therefore outlive them, and each
 * letter refers back to its bytes in the plain text.
 */
#include "engine/ui/font/text_layout.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/ui/font/font.h"

namespace wick::ui {
namespace {

constexpr std::string_view kOpenColor = "<color=#";
constexpr std::string_view kCloseColor = "</color>";
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.4f;  // of the size asked for

struct ColoredText {
    std::string plain;
    std::vector<std::optional<Color>> colors;  // one for each byte
};

struct Letter {
    Font::Glyph glyph;
    bool isSpace = false;
    std::optional<Color> color;
    size_t byte = 0, end = 0;  // of the plain text that it shows
};

using Paragraph = std::vector<Letter>;
using Line = std::span<const Letter>;

std::optional<Color> ParseHexColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing that stops before the end has met something other than a hex digit, and the tag is
    // then refused.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get a full alpha: ff8000 becomes ff8000ff, which is red 1, green 128/255, blue 0
    // and alpha 1.
    if (digits.size() == 6) value = value << 8 | 0xff;
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Tags do not nest: a closing tag clears the colour and does not bring back an earlier one. An
// opening tag that cannot be read stays in the text as ordinary characters. One colour is stored
// per byte, so the same index serves both members.
ColoredText ParseMarkup(std::string_view text) {
    ColoredText parsed;
    std::optional<Color> color;
    while (!text.empty()) {
        if (text.starts_with(kCloseColor)) {
            color.reset();
            text.remove_prefix(kCloseColor.size());
            continue;
        }
        if (const size_t end = text.starts_with(kOpenColor) ? text.find('>') : std::string_view::npos;
            end != std::string_view::npos) {
            if (const auto opened = ParseHexColor(text.substr(kOpenColor.size(), end - kOpenColor.size()))) {
                color = opened;
                text.remove_prefix(end + 1);
                continue;
            }
        }
        parsed.plain += text.front();
        parsed.colors.push_back(color);
        text.remove_prefix(1);
    }
    return parsed;
}

std::vector<Paragraph> ShapeParagraphs(const ColoredText& text, const Font& font, float tracking) {
    std::vector<Paragraph> paragraphs;
    // The bound includes the size itself, so empty text gives one empty paragraph and "a\n" gives
    // two. There is thus at least one line to measure later.
    for (size_t start = 0; start <= text.plain.size();) {
        const size_t end = std::min(text.plain.find('\n', start), text.plain.size());
        Paragraph& paragraph = paragraphs.emplace_back();
        for (Font::Glyph glyph : font.Shape(std::string_view(text.plain).substr(start, end - start))) {
            glyph.advance += tracking;
            const size_t byte = start + glyph.byte;
            paragraph.push_back({glyph, text.plain[byte] == ' ', text.colors[byte], byte, end});
        }
        // A letter ends where the next one begins, so a ligature of two one-byte characters at
        // byte 0 covers bytes 0 to 2. Letters that share a start byte still get at least one byte,
        // and the last keeps the paragraph's end.
        for (size_t i = 0; i + 1 < paragraph.size(); ++i)
            paragraph[i].end = std::max(paragraph[i].byte + 1, paragraph[i + 1].byte);
        start = end + 1;
    }
    return paragraphs;
}

// Spaces at the end do not count, so the space left at a line break does not push centred or
// right-aligned text aside.
float EmsAcross(Line line) {
    while (!line.empty() && line.back().isSpace) line = line.first(line.size() - 1);
    float width = 0;
    for (const Letter& letter : line) width += letter.glyph.advance;
    return width;
}

// A word longer than the line stays whole.
size_t LettersThatFit(Line letters, float ems) {
    // With advances of 0.5, "ab cd" in 2 ems first passes the limit at d, and 3 is returned: the
    // line takes "ab " with its space. A break needs an earlier space, so for letters that are not
    // empty the result is above zero and BreakLines always moves on.
    size_t afterSpace = 0;
    float width = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        width += letters[i].glyph.advance;
        if (letters[i].isSpace) {
            afterSpace = i + 1;
        } else if (width > ems && afterSpace > 0) {
            return afterSpace;
        }
    }
    return letters.size();
}

std::vector<Line> BreakLines(const std::vector<Paragraph>& paragraphs, bool wrap, float ems) {
    std::vector<Line> lines;
    for (Line rest : paragraphs) {
        // The body runs once even for an empty paragraph, which keeps blank lines.
        do {
            lines.push_back(rest.first(wrap ? LettersThatFit(rest, ems) : rest.size()));
            rest = rest.subspan(lines.back().size());
        } while (!rest.empty());
    }
    return lines;
}

std::string WordsOf(Line line, const std::string& plain) {
    while (!line.empty() && line.back().isSpace) line = line.first(line.size() - 1);
    return line.empty() ? "" : plain.substr(line.front().byte, line.back().end - line.front().byte);
}

Vec2 ExtentInEms(const std::vector<Line>& lines, float lineSpacing) {
    float widest = 0;
    for (Line line : lines) widest = std::max(widest, EmsAcross(line));
    // The first line counts as one em and each further one adds the spacing: three lines at 1.2
    // are 3.4 ems high.
    return {widest, 1 + lineSpacing * static_cast<float>(lines.size() - 1)};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 room) {
    TextLayout layout{Font::Find(style.font), style.size, {}, {}};
    if (!layout.font || text.empty() || style.size <= 0) return layout;

    const ColoredText parsed = ParseMarkup(text);
    const std::vector<Paragraph> paragraphs = ShapeParagraphs(parsed, *layout.font, style.tracking);
    std::vector<Line> lines;
    // The room grows in ems as the size falls, so each round breaks the lines again.
    for (;; layout.size *= kShrinkStep) {
        lines = BreakLines(paragraphs, style.wrap, room.x / layout.size);
        layout.extent = ExtentInEms(lines, style.lineSpacing) * layout.size;
        // One pixel of slack absorbs rounding, and a single line is judged by its width alone.
        const bool fits = layout.extent.x <= room.x + 1 && (lines.size() == 1 || layout.extent.y <= room.y + 1);
        // The limit is tested after laying out, so the last size used may lie just under it: a
        // size of 20 stops at about 7.9, after 18 steps.
        if (fits || !style.shrinkToFit || layout.size < style.size * kSmallestShare) break;
    }

    // Capitals are centred in the em, which centres a label whatever room the font leaves for accents.
    float baseline =
        (room.y - layout.extent.y) * Down(style.alignment) + layout.size * (1 + layout.font->CapHeight()) / 2;
    for (Line line : lines) {
        layout.lines.push_back(WordsOf(line, parsed.plain));
        float pen = (room.x - EmsAcross(line) * layout.size) * Across(style.alignment);
        for (const Letter& letter : line) {
            const Font::Glyph& glyph = letter.glyph;
            // A space yields no glyph but still moves the pen.
            if (!letter.isSpace)
                layout.glyphs.push_back({glyph.id, {pen + glyph.offset * layout.size, baseline}, letter.color});
            pen += glyph.advance * layout.size;
        }
        baseline += layout.size * style.lineSpacing;
    }
    return layout;
}

std::string WithoutMarkup(std::string_view text) {
    return ParseMarkup(text).plain;
}

}  // namespace wick::ui
