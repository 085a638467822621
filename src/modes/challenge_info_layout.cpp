/*
 * Builds the node tree of the challenge screen and the recipe for its cards. LayOutChallengeInfo
 * creates the page and gives ChallengeInfo its scroll content and a template; LayOutEntry runs for
 * each card made from that template and connects the views to the fields of ChallengeInfoPanel.
 * Texts left empty here are filled later by ChallengeInfo.
 */
#include "menus/theme/page.h"
#include "modes/challenge_info.h"
#include "modes/mode_layouts.h"

namespace wick::game {
namespace {

using namespace theme;

View AddBonusLine(const View& card, const std::string& name, float y) {
    const View line = card.Shape(name, kWhite.WithAlpha(0.07f)).Round(8).Band(Top, y, 50, 16);
    // One line, shrunk a little if need be: two lines do not fit the strip.
    const View text = line.Label("Text", "", 19).Fill(48, 2, 8, 2).Align(Left);
    // The star takes 12 to 38 from the left edge, which is why the text starts at 48.
    line.Icon(icon::kStar, 26).At(Left, 12, 0, 26, 26).Tint(kAccent);
    return text;
}

// The card itself takes no taps: only its button, which knows the price, enters.
void LayOutEntry(Node& node) {
    auto& entry = node.Add<ChallengeInfoPanel>();
    const View view = View(node).Size(330, 480);
    view.Panel("Face");
    entry.ObjectiveTitle = view.Bar("Plate", kSteel).Band(Top, 16, 54, 22).Heading("Title", "", 38);
    // Narrow enough that "IN 24 BALLS" keeps together on the second line.
    entry.MainObjective = view.Heading("Main", "", 42).Band(Top, 80, 100, 46).Wrap().Tint(kAccent);
    view.Label("BonusCaption", "BONUS TASKS", 15).Band(Top, 186, 22, 20).Align(Left).Bold().Tint(kMuted);
    entry.Objective1 = AddBonusLine(view, "First", 212);
    // The strips are 50 high, so the first ends at 262 and this one starts 6 below it.
    entry.Objective2 = AddBonusLine(view, "Second", 268);

    const View reward = view.Group("Reward").Band(Top, 334, 44).Row(10);
    reward.Label("Caption", "WIN UP TO", 17).Bold().FitWidth().Tint(kMuted);
    reward.Picture("Coin", "ui/items/coin").Size(36, 36);
    entry.TextRewardInfo = reward.Heading("Amount", "", 38).FitWidth();

    // All three buttons get the same place, as ManageChallengeInfoButtons leaves one of them
    // active.
    const auto atFoot = [](const View& button) { return button.At(Bottom, 0, -20, 260, 68); };
    entry.PlayButton = atFoot(view.Button("Play", "PLAY", Look::Primary, icon::kPlay));
    entry.AdButton = atFoot(view.Button("WatchAd", "WATCH", Look::Primary, icon::kVideo));
    const View coins = atFoot(view.CoinButton("PayCoins", ""));
    coins.Caption().Icon(icon::kPlay, 32).Tint(kInk);
    entry.CoinButton = coins;
    // The same view serves as button and as text: writing Unlock_Coins changes the caption of the
    // coin button.
    entry.Unlock_Coins = coins;
    // The panel restarts this tween by its id whenever it is enabled, so it must be in the list
    // under that name.
    entry.m_AnimationList.push_back(view.Enters(ChallengeInfoPanel::kEnterTween, {80, 0}));
}

}  // namespace

void LayOutChallengeInfo(Node& root) {
    auto& screen = root.Add<ChallengeInfo>();
    const Page page(root, "PICK A CHALLENGE");
    page.AddBack();
    const View scroll = page.root.ScrollRow("Challenges", 24).Band(Centre, 0, 520);
    screen.m_scrollRect = scroll;
    screen.ChallengeInfoPanelContent = scroll.Content();
    // ChallengeInfo::OnCreate instantiates from this template into the content node, so both must
    // be set before it runs.
    screen.challengeModeTypePanel_Obj = {"Challenge", LayOutEntry};
}

}  // namespace wick::game
