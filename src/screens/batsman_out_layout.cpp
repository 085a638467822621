/*
 * Builds the dismissal panel as a strip along the bottom of the screen and hands its widgets to
 * the BatsmanOut component, whose FillData writes the empty texts later. The strip's 1000 units
 * and the button's 186 fit in the 1200 of the row, leaving a gap of 14.
 */
#include "menus/theme/view.h"
#include "screens/batsman_out.h"
#include "screens/panels.h"

namespace wick::game {

using namespace theme;

namespace {

// Returns only the value text, since the caption never changes. Figures sit side by side when each
// offset is the previous offset plus its width: 26 + 130 = 156 for SIXES, and 156 + 70 = 226 for
// FOURS.
Ref<ui::Text> AddFigure(const View& strip, const char* caption, float fromRight, float width) {
    const View figure = strip.Group(caption).At(Right, -fromRight, 0, width, 84);
    figure.Label("Caption", caption, 14).Bold().Band(Top, 4, 22).Tint(kMuted);
    return figure.Heading("Value", "", 48).Band(Bottom, -2, 54);
}

}  // namespace

void LayOutBatsmanOut(Node& root) {
    auto& screen = root.Add<BatsmanOut>();
    const View row = View(root).Group("LowerThird").At(Bottom, 0, -24, 1200, 112);
    const View strip = row.Bar("Strip", kInk.WithAlpha(0.92f)).At(Left, 0, 0, 1000, 112);
    strip.Enters("", {-80, 0})->restartsWhenEnabled = true;

    screen.m_teamFlag = strip.Picture("Flag").At(Left, 34, 0, 96, 64);
    const View score = strip.Bar("Score", kAccent).At(Left, 140, 0, 190, 112).Row(0);
    screen.m_score = score.Heading("Runs", "", 72).FitWidth().Tint(kInk);
    screen.m_wickets = score.Heading("Wickets", "", 72).FitWidth().Tint(kInk);
    screen.m_playerDetails = strip.Heading("Batsman", "", 48).At(TopLeft, 350, 10, 340, 56).Align(Left);
    screen.m_bowledBy = strip.Label("HowOut", "", 21).At(BottomLeft, 346, -14, 344, 32).Align(Left).Tint(kAccent);
    screen.m_NoOf4s = AddFigure(strip, "FOURS", 226, 70);
    screen.m_NoOf6s = AddFigure(strip, "SIXES", 156, 70);
    screen.m_strikeRate = AddFigure(strip, "STRIKE RATE", 26, 130);
    screen.m_Duck = strip.Heading("Duck", "DUCK", 30).At(TopLeft, 350, -36, 100, 34).Hidden();

    row.Button("Next", "NEXT", Look::Primary, icon::kRight)
        .At(Right, 0, 0, 186, 68)
        .OnClick(screen, &BatsmanOut::OnNextButtonClick);
}

}  // namespace wick::game
