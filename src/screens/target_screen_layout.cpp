#include "menus/theme/page.h"
#include "screens/panels.h"
#include "screens/target_screen.h"

namespace wick::game {

using namespace theme;

void LayOutTargetScreen(Node& root) {
    auto& screen = root.Add<TargetScreen>();
    const Page page(root, "THE TARGET");
    screen.UseBackdrops(page);

    // A column, so that a challenge's objectives take the room of the two texts that it hides.
    const View card = page.body.Panel("Card").At(Centre, 0, 0, 760, 500).Column(4, Centre, 22);
    screen.m_Flag = card.Picture("Flag").Size(114, 76);
    screen.m_TeamName = card.Heading("TeamName", "", 54).Grow().Wrap();
    screen.m_Runs = card.Heading("Runs", "", 190).Size(0, 170).Slanted().Tint(kAccent);
    screen.m_RunRate = card.Heading("RunRate", "", 38).Size(0, 124).Tint(kMuted);

    screen.m_AnimationList = {card.Enters("TargetScreenEnter")};
    page.AddNext().OnClick(screen, &TargetScreen::OnNextButtonClick);
}

}  // namespace wick::game
