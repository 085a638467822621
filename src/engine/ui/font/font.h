#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wick::ui {

/// A typeface. All measures are in ems.
class Font {
public:
    struct Glyph {
        std::uint32_t id = 0;
        std::size_t byte = 0;  // where its characters start in the text
        float advance = 0;
        float offset = 0;
    };

    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;  // pixels from the pen
        int top = 0;   // pixels above the baseline
        std::vector<std::uint8_t> coverage;
    };

    /// The packed font at `path`, kept for the run; none, with one message, when it is missing or damaged.
    static Font* Find(std::string_view path);
    /// None when the bytes are no font.
    static std::unique_ptr<Font> FromBytes(std::string bytes);

    ~Font();

    /// Shapes and kerns one line of UTF-8.
    std::vector<Glyph> Shape(std::string_view line) const;
    /// `shift` moves the outline right by a fraction of a pixel, so that small text keeps its spacing.
    Bitmap Rasterise(std::uint32_t glyph, int emPixels, float shift, bool slanted);
    float CapHeight() const;

private:
    struct Faces;
    explicit Font(std::unique_ptr<Faces> faces);

    std::unique_ptr<Faces> faces_;
};

}  // namespace wick::ui
