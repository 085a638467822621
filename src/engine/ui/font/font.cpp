/*
 * Loads scalable fonts from memory, shapes lines of text with HarfBuzz and turns glyphs into
 * coverage bitmaps with FreeType. Both libraries read the same bytes, which Faces owns together
 * with their handles. Shaping and cap height are measured in ems and need no pixel size, while
 * Rasterise sets the size on the shared FreeType face at each call.
 */
#include "engine/ui/font/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <map>

#include "engine/engine.h"

namespace wick::ui {
namespace {

constexpr float kSlant = 0.18f;  // sideways travel for each unit of height
constexpr float kFixedOne = 65536;
constexpr float kOutlineUnitsPerPixel = 64;
// A font without letters holds icons, whose em square is centred this far above the baseline, times two.
constexpr float kIconCapHeight = 0.75f;

struct LoadedFonts {
    std::map<std::string, std::unique_ptr<Font>, std::less<>> byPath;
};

}  // namespace

// Neither library copies the bytes, so the string must not change or move while the handles exist.
struct Font::Faces {
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    // The body runs before the members are destroyed, so the bytes are still there. Closing the
    // FreeType library also frees its face, and HarfBuzz accepts the null shaper of a load that
    // stopped early.
    ~Faces() {
        hb_font_destroy(shaper);
        if (library) FT_Done_FreeType(library);
    }

    // The shaper keeps HarfBuzz's default scale, which is font units: 1024 units in a face of 2048
    // per em are 0.5 em.
    float Ems(hb_position_t units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Font::Font(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}

Font::~Font() = default;

Font* Font::Find(std::string_view path) {
    auto& fonts = PerRun<LoadedFonts>().byPath;
    auto found = fonts.find(path);
    if (found == fonts.end()) {
        // A missing file is passed on as empty bytes, which FromBytes turns down. The null result
        // is stored too, so later calls for this path neither load nor log again.
        found = fonts.emplace(path, FromBytes(Assets::ReadStreaming(path).value_or(""))).first;
        if (!found->second) Log::Error("The font {} is missing or damaged", path);
    }
    return found->second.get();
}

std::unique_ptr<Font> Font::FromBytes(std::string bytes) {
    auto faces = std::make_unique<Faces>();
    // The bytes move into their final home before any pointer to them is taken.
    faces->bytes = std::move(bytes);
    const std::string& data = faces->bytes;
    if (FT_Init_FreeType(&faces->library) != 0 ||
        FT_New_Memory_Face(faces->library, reinterpret_cast<const FT_Byte*>(data.data()),
                           static_cast<FT_Long>(data.size()), 0, &faces->face) != 0 ||
        !FT_IS_SCALABLE(faces->face)) {
        return nullptr;
    }
    hb_blob_t* blob =
        hb_blob_create(data.data(), static_cast<unsigned>(data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    faces->shaper = hb_font_create(face);
    // The font holds a reference to the face, and the face one to the blob, so the local
    // references can be dropped here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return std::unique_ptr<Font>(new Font(std::move(faces)));
}

std::vector<Font::Glyph> Font::Shape(std::string_view line) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(faces_->shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index and no longer a character. The cluster is a
        // byte offset into the line, because the text went in as UTF-8.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, faces_->Ems(positions[i].x_advance),
                     faces_->Ems(positions[i].x_offset)};
    }
    return glyphs;
}

Font::Bitmap Font::Rasterise(std::uint32_t glyph, int emPixels, float shift, bool slanted) {
    FT_Face face = faces_->face;
    // Embedded bitmaps are refused because the steps below need an outline. Light hinting leaves
    // horizontal positions alone, so the fractional shift keeps its effect.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPixels)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    if (slanted) {
        constexpr auto kOne = static_cast<FT_Fixed>(kFixedOne);
        // Each point moves right by 0.18 of its height, so one 10 pixels up moves 1.8 pixels and
        // the baseline stays put.
        const FT_Matrix shear{kOne, static_cast<FT_Fixed>(kSlant * kFixedOne), 0, kOne};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    // Outline positions are whole 64ths of a pixel: a shift of one third becomes 21.
    FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(shift * kOutlineUnitsPerPixel), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    Bitmap bitmap{static_cast<int>(slot->bitmap.width),
                  static_cast<int>(slot->bitmap.rows),
                  slot->bitmap_left,
                  slot->bitmap_top,
                  {}};
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows in the FreeType buffer may be padded, so they are copied one at a time to leave the
        // coverage tightly packed.
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, bitmap.width, std::back_inserter(bitmap.coverage));
    }
    return bitmap;
}

float Font::CapHeight() const {
    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    // The top of the H stands for all capitals: at 1400 units of 2000 per em the result is 0.7.
    const bool hasLetters = hb_font_get_nominal_glyph(faces_->shaper, 'H', &capital) &&
                            hb_font_get_glyph_extents(faces_->shaper, capital, &extents) && extents.y_bearing > 0;
    return hasLetters ? faces_->Ems(extents.y_bearing) : kIconCapHeight;
}

}  // namespace wick::ui
