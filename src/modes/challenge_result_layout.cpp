/*
 * Builds the challenge result page on the given root and hands the ChallengeResult component the
 * texts and nodes it works with. Texts that depend on the match start empty, for the component to
 * fill. Both outcomes are built, each as one group of verdict and button, so switching a single
 * node shows or hides the pair.
 */
#include "menus/theme/page.h"
#include "modes/challenge_result.h"
#include "modes/mode_layouts.h"

namespace wick::game {
namespace {

using namespace theme;

struct Line {
    View caption;
    View coins;
};

Line AddLine(const View& lines, const std::string& name, std::string_view glyph, const std::string& caption = "") {
    const View line = lines.Shape(name, kWhite.WithAlpha(0.08f)).Round(8).Size(0, 60);
    line.Icon(glyph, 30).At(Left, 18, 0, 30, 30).Tint(kAccent);
    // The insets keep the caption clear of its neighbours: the icon ends at 18 + 30 = 48, before
    // 64, and the amount takes 20 + 190 = 210 from the right, within 220.
    return {line.Label("Caption", caption, 24).Fill(64, 0, 220, 0).Align(Left),
            line.Heading("Coins", "", 38).At(Right, -20, 0, 190, 50).Align(Right)};
}

// The verdict over the card and the button that goes with it.
View AddOutcome(const Page& page, const std::string& name, const std::string& verdict, Color color) {
    const View outcome = page.root.Group(name);
    outcome.Bar("Verdict", color).At(Centre, 0, -196, 560, 84).Shadow().Heading("Text", verdict, 60).Slanted();
    return outcome;
}

}  // namespace

void LayOutChallengeResult(Node& root) {
    auto& screen = root.Add<ChallengeResult>();
    const Page page(root, "CHALLENGE RESULT");

    const View card = page.body.Panel("Card").At(Centre, 0, 12, 820, 410);
    const View lines = card.Group("Lines").Fill(32, 56, 32, 100).Column(8);
    const Line main = AddLine(lines, "Main", icon::kTarget);
    const Line first = AddLine(lines, "First", icon::kStar);
    const Line second = AddLine(lines, "Second", icon::kStar);
    // Same order as the three amounts below, so an index means the same line in both. The bonus
    // line has a fixed caption and stays out of the array.
    screen.m_Objectives = {main.caption, first.caption, second.caption};
    screen.m_PrimaryObj = main.coins;
    screen.m_SecendaryObj1 = first.coins;
    screen.m_SecondaryObj2 = second.coins;
    screen.m_BonusObj = AddLine(lines, "Bonus", icon::kGift, "Bonus").coins;

    const View total = card.Group("Total").Band(Bottom, -24, 68).Row(14);
    total.Heading("Caption", "TOTAL", 44).FitWidth().Tint(kMuted);
    total.Picture("Coin", "ui/items/coin").Size(54, 54);
    screen.m_Total = total.Heading("Coins", "", 60).FitWidth().Tint(kAccent);

    // Both retry buttons get the same spot in the footer, so they overlap unless one of them is
    // hidden.
    const auto addRetry = [&](const char* name, std::string_view glyph) {
        return page.footer.Button(name, "RETRY", Look::Secondary, glyph).At(Left, 0, -4, 240, 68);
    };
    screen.m_retryButton = addRetry("Retry", icon::kRetry).OnClick(screen, &ChallengeResult::OnRetryButtonClick);
    screen.m_retryAdButton = addRetry("WatchAd", icon::kVideo).OnClick(screen, &ChallengeResult::OnRetryAdButtonClick);

    // These buttons hang from an outcome group under the page root, not from the footer, so they
    // carry their own offsets from the corner.
    const auto inFooter = [](const View& button) { return button.At(BottomRight, -40, -18, 320, 68); };
    const View won = AddOutcome(page, "Won", "CHALLENGE COMPLETE", kGood);
    inFooter(won.Button("Next", "NEXT CHALLENGE", Look::Primary, icon::kRight))
        .OnClick(screen, &ChallengeResult::OnNextMatchButtonClick);
    screen.m_nextMatchButton = won;
    const View lost = AddOutcome(page, "Lost", "CHALLENGE FAILED", kBad);
    inFooter(lost.Button("MainMenu", "MAIN MENU", Look::Primary, icon::kHome))
        .OnClick(screen, &ChallengeResult::OnMainMenuButtonClick);
    screen.m_mainMenuButton = lost;
}

}  // namespace wick::game
