/*
 * Builds the games service screen: two large cards for achievements and leaderboard, a sign-out
 * button in the footer and a back button. The handlers belong to the GPGSPanel added to the root
 * first, since the buttons bind to it.
 */
#include "menus/theme/page.h"
#include "modes/gpgs_panel.h"
#include "modes/mode_layouts.h"

namespace wick::game {

using namespace theme;

void LayOutGPGS(Node& root) {
    auto& screen = root.Add<GPGSPanel>();
    const Page page(root, "YOUR RECORD");
    page.AddBack([&screen] { screen.OnGPGSBackButtonClick(); });

    // Returns the card so that the caller can attach its own click handler. The title serves both
    // as the panel's name and as the text on the plate.
    const auto addCard = [&](const std::string& title, const std::string& picture, const std::string& line) {
        const View card = page.body.Panel(title, kSteel).Size(380, 420);
        card.Picture("Picture", picture).At(Top, 0, 34, 230, 230);
        card.Label("Line", line, 20).Band(Top, 278, 30, 16);
        card.Bar("Plate", kAccent).Band(Bottom, -26, 64, 28).Heading("Title", title).Tint(kInk);
        return card;
    };
    page.body.Row(36);
    addCard("ACHIEVEMENTS", "ui/items/trophy", "Feats with bat and ball")
        .OnClick(screen, &GPGSPanel::OnAchievementBtnClick);
    addCard("LEADERBOARD", "ui/items/batsman", "The runs of your career")
        .OnClick(screen, &GPGSPanel::OnLeaderBoardBtnClick);
    page.footer.Button("SignOut", "SIGN OUT", Look::Secondary, icon::kSignOut)
        .At(Right, 0, -4, 260, 68)
        .OnClick(screen, &GPGSPanel::OnSignoutButtonClick);
}

}  // namespace wick::game
