/*
 * Builds the challenge category screen and the template for its cards. QuickChallenges makes the
 * cards from that template in the row set here, then fills in their colours, pictures and names.
 */
#include "menus/theme/page.h"
#include "modes/mode_layouts.h"
#include "modes/quick_challenges.h"

namespace wick::game {
namespace {

using namespace theme;

void LayOutCategoryCard(Node& node) {
    auto& card = node.Add<ChallengeModeTypePanel>();
    const View view = View(node).Size(276, 420);
    // The button sits on the card's own node, so the card as a whole is the button.
    card.Button_Panel = node.Add<ui::Button>();
    card.BgImage = view.Panel("Face");
    card.OverlayImage = view.Picture("Overlay", {}, ui::Fit::Cover).Round(14).Tint(kWhite.WithAlpha(0.08f));
    card.MainImage = view.Picture("Picture").At(Top, 0, 40, 240, 250);
    card.PanelText =
        view.Bar("Plate", kAccent).Band(Bottom, -28, 64, 20).Heading("Name", "", 42).Fill(14, 0, 14, 0).Tint(kInk);
    // The last value grows with the card's place in the row, 0, 0.05, 0.10 and so on, which
    // staggers the entrance.
    card.m_AnimationList.push_back(
        view.Enters(ChallengeModeTypePanel::kEnterTween, {0, 60}, 0.05f * static_cast<float>(node.SiblingIndex())));
}

}  // namespace

void LayOutQuickChallenges(Node& root) {
    auto& screen = root.Add<QuickChallenges>();
    const Page page(root, "CHALLENGES");
    page.AddBack();
    screen.ChallengeModePanelContent = page.body.Row(24);
    screen.challengeModeTypePanel_Obj = {"Category", LayOutCategoryCard};
}

}  // namespace wick::game
