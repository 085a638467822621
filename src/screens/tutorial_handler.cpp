/*
 * Builds the two pages that explain batting and bowling inside one dialog and picks between them
 * by the state of the match. LayOutTutorialPanel creates the component, lays out both pages hidden
 * and hands their nodes to it. On each enabling the handler shows the page that fits the current
 * state, and the Next button hides both and moves the match on to SHOW_PITCH.
 */
#include "screens/tutorial_handler.h"

#include "core/navigation.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "menus/theme/page.h"
#include "screens/match_screen.h"

namespace wick::game {

using namespace theme;

namespace {

struct Step {
    std::string_view glyph;
    const char *title, *text;
};

// The page starts hidden, so it stays off until the handler picks it. The heading also names the
// page's node.
View AddPage(const View& dialog, const char* heading, std::initializer_list<Step> steps) {
    const View page = dialog.Group(heading).Hidden();
    page.Heading("Title", heading, 56).Slanted().Band(Top, 18, 64);
    const View row = page.Group("Steps").Fill(24, 96, 24, 112).Row(16);
    for (const auto& [glyph, title, text] : steps) {
        const View card = row.Shape(title, kSteel.WithAlpha(0.55f)).Round(12).Grow();
        // A radius of 42 on an 84 by 84 box makes a circle. It ends at 20 + 84 = 104, the title
        // runs from 112 to 156 and the text starts at 160, so the three do not overlap.
        card.Shape("Disc", kAccent).Round(42).At(Top, 0, 20, 84, 84).Icon(glyph, 52).Tint(kInk);
        card.Heading("Title", title, 38).Band(Top, 112, 44).Tint(kAccent);
        card.Label("Text", text, 20).Fill(16, 160, 16, 10).Align(Top).Wrap();
    }
    return page;
}

}  // namespace

// Both pages go off first, as the other one may still be on from an earlier enabling. In any state
// but these two, neither page shows.
void TutorialHandler::OnEnable() {
    ResetPanel();
    if (TheMatch().currentState == INGAME_STATES::TUTORIAL_BATTING) EnableTutorialPanel(*m_BattingPanel);
    if (TheMatch().currentState == INGAME_STATES::TUTORIAL_BOWLING) EnableTutorialPanel(*m_BowlingPanel);
}

void TutorialHandler::ResetPanel() {
    m_BattingPanel->SetActive(false);
    m_BowlingPanel->SetActive(false);
}

void TutorialHandler::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    ResetPanel();
    TheMatch().setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    ClearBackKeyLatches();
}

void LayOutTutorialPanel(Node& root) {
    auto& handler = root.Add<TutorialHandler>();
    const View dialog = Dialog(View(root), 1120, 500);
    handler.m_BattingPanel =
        AddPage(dialog, "HOW TO BAT",
                {
                    {icon::kSwap, "MOVE", "Use the arrows to get in line with the marker on the pitch."},
                    {icon::kUp, "LOFT", "Switch LOFT on to go over the field. It can be caught!"},
                    {icon::kFlash, "HIT", "As the ball comes, swipe where you want it to go, or tap a shot."},
                    {icon::kRun, "RUN", "Tap RUN to set off, and tap it again to turn back."},
                });
    handler.m_BowlingPanel =
        AddPage(dialog, "HOW TO BOWL",
                {
                    {icon::kPeople, "FIELD", "Choose a field with the arrows, and your side of the wicket."},
                    {icon::kTarget, "AIM", "Drag the marker to where the ball should pitch."},
                    {icon::kFlash, "PACE", "Tap to stop the bar. Strain too hard and it is a no-ball."},
                    {icon::kRetry, "TURN", "Tap to stop the arrow and move the ball off the pitch."},
                });
    dialog.Button("Next", "PLAY", Look::Primary, icon::kRight)
        .At(Bottom, 0, -24, 260, 68)
        .OnClick(handler, &TutorialHandler::OnNextButtonClick);
}

}  // namespace wick::game
