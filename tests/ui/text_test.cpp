/*
 * Checks text from layout to pixels, and the tables that supply its words. The layout tests call
 * LayOutText directly, the drawing tests put widgets on the stage and read the draw list, and the
 * last three feed CSV text to the localisation tables.
 */
#include "engine/render/draw_list.h"
#include "engine/ui/drawing.h"
#include "engine/ui/font/font.h"
#include "engine/ui/font/text_layout.h"
#include "ui/stage.h"

namespace wick::test {
namespace {

namespace localisation = ui::localisation;

using Texts = Stage;

// A box so large that text in it neither wraps nor shrinks.
constexpr Vec2 kRoomy{2000, 2000};

TEST_F(Texts, AreKerned) {
    const auto width = [](const char* text) { return ui::LayOutText(text, {}, kRoomy).extent.x; };
    // The half unit keeps rounding in the widths from passing as kerning.
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
}

TEST_F(Texts, WrapAtSpacesOrShrinkToStayInTheirBox) {
    const char* words = "Put skills and abilities to the test";
    const ui::TextLayout wrapped = ui::LayOutText(words, {.wrap = true}, {250, 500});
    EXPECT_LE(wrapped.extent.x, 250);
    EXPECT_EQ(wrapped.size, 24);
    EXPECT_GT(wrapped.glyphs.back().pen.y, wrapped.glyphs.front().pen.y);
    EXPECT_GT(wrapped.lines.size(), 1u);
    // Joining with spaces gives the words back, so a break uses up the space that it falls on.
    EXPECT_EQ(fmt::format("{}", fmt::join(wrapped.lines, " ")), words);

    const ui::TextLayout shrunk = ui::LayOutText(words, {}, {250, 500});
    EXPECT_LE(shrunk.extent.x, 251);
    // Equal pen heights at both ends show one line: this text shrank and did not wrap.
    EXPECT_EQ(shrunk.glyphs.back().pen.y, shrunk.glyphs.front().pen.y);
    EXPECT_EQ(shrunk.lines, std::vector<std::string>{words});
}

TEST_F(Texts, TakeColourTagsAndLeaveOtherBracketsAlone) {
    const ui::TextLayout layout = ui::LayOutText("a<color=#ff000080>b</color>c", {}, kRoomy);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // The alpha is the tag's last pair, hexadecimal 80, which is 128. The glyph after the closing
    // tag has no colour of its own.
    EXPECT_EQ(layout.glyphs[1].color, Color::Bytes(255, 0, 0, 128));
    EXPECT_FALSE(layout.glyphs[2].color);
    // These are no tag at all, one with digits that are not hexadecimal, and one that is never
    // closed.
    for (const char* plain : {"1 < 2", "<color=#xyz123>a", "<color=#fff"}) EXPECT_EQ(ui::WithoutMarkup(plain), plain);
}

TEST_F(Texts, AreRasterisedForTheWindowsOwnPixels) {
    canvas.Label("H", "H", 40);
    const auto texelsHigh = [](int height) {
        Screen::SetSize(height * 16 / 9, height);
        render::DrawList list;
        ui::Draw(list);
        const auto& quad = list.Vertices();
        // Corners 0 and 3 of the first glyph's quad lie at its top and bottom, so their distance
        // in the texture, times its height, is the glyph's height in texels. One texel for each
        // pixel drawn is the rule.
        const float texels = (quad.at(3).uv.y - quad[0].uv.y) * list.Batches()[0].texture->Height();
        EXPECT_NEAR(texels, quad[3].position.y - quad[0].position.y, 0.01f);
        return texels;
    };
    EXPECT_NEAR(texelsHigh(2160), 3 * texelsHigh(720), 4);
}

TEST_F(Texts, AMissingFontOrPictureIsReportedAndDrawsNothing) {
    EXPECT_FALSE(ui::Font::FromBytes("no font at all"));
    canvas.Label("Words", "Words").Get<ui::Text>().style.font = "fonts/absent.otf";
    canvas.Picture("Picture", "ui/absent");
    render::DrawList list;
    ui::Draw(list);
    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_TRUE(Journalled("log", "fonts/absent.otf"));
}

TEST_F(Texts, TablesMergeAndFallBackToEnglishAndThenToTheKey) {
    ui::Text& label = canvas.Label("Label", "").Hidden().Get<ui::Text>();
    label.term = "bat";
    // Merge gives something that tests true when it refuses a table, so false here means that the
    // table was taken.
    EXPECT_FALSE(localisation::Merge("Key,English\nbat,Willow\nball,\"Red, \"\"new\"\"\"\n"));
    EXPECT_FALSE(localisation::Merge("Key,English,French\nbat,Bat,Batte\n"));
    localisation::SetLanguage("Dutch");
    // No table has a Dutch column, so English answers, and the later table's "Bat" has replaced
    // "Willow".
    EXPECT_EQ(localisation::Translate("bat"), "Bat");

    localisation::SetLanguage("French");
    // The label was given only a term, and is hidden, yet the change of language rewrites its
    // text.
    EXPECT_EQ(label.text, "Batte");
    EXPECT_EQ(localisation::Translate("ball"), "Red, \"new\"");
    EXPECT_EQ(localisation::Translate("bail"), "bail");
}

TEST_F(Texts, ATableSavedByASpreadsheetReadsTheSame) {
    EXPECT_EQ(localisation::ParseCsv("\xEF\xBB\xBFKey,English\r\n\r\nbat,\"Bat\"\r\n"),
              localisation::ParseCsv("Key,English\nbat,Bat"));
}

TEST_F(Texts, ADamagedTableIsRefusedWhole) {
    // In turn: an empty table, one with no header, a quote left open, and a row with more cells
    // than columns. The last two hold a good "bat" row first, which must not be kept.
    for (const char* table :
         {"", "bat,Bat\n", "Key,English\nbat,Bat\nball,\"Ball\n", "Key,English\nbat,Bat\na,b,c\n"}) {
        EXPECT_TRUE(localisation::Merge(table)) << table;
        EXPECT_EQ(localisation::Translate("bat"), "bat");
    }
}

}  // namespace
}  // namespace wick::test
