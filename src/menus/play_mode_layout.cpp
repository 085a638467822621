/*
 * Builds the play-mode screen as a row of three cards, whose clicks and back button go to the
 * PlayMode component added to the same root.
 */
#include "menus/play_mode.h"
#include "menus/theme/page.h"

namespace wick::game {

using namespace theme;

void LayOutPlayMode(Node& root) {
    auto& screen = root.Add<PlayMode>();
    const Page page(root, "PLAY MODE");
    // The capture refers to the component itself, not to the local reference, so it stays valid
    // after this function returns, for as long as the component lives.
    page.AddBack([&screen] { screen.BackButtonPressed(); });

    const struct {
        const char* title;
        const char* picture;
        void (PlayMode::*handler)();
    } choices[] = {
        {"BAT ONLY", "ui/items/batsman", &PlayMode::OnBattingOnlyClick},
        {"BOWL ONLY", "ui/items/bowler", &PlayMode::OnBowlingOnlyClick},
        {"BAT & BOWL", "ui/items/stumps", &PlayMode::OnBatandBowlClick},
    };
    page.body.Row(32);
    for (const auto& [title, picture, handler] : choices) {
        const View card = page.body.Panel(title, kSteel).Size(320, 400).OnClick(screen, handler);
        card.Picture("Picture", picture).At(Top, 0, 30, 260, 260);
        card.Bar("Plate", kAccent).Band(Bottom, -24, 64, 24).Heading("Title", title).Tint(kInk);
        // PlayMode::OnEnable restarts these by the same id.
        screen.m_AnimationList.push_back(card.Enters("PlayModeEnter"));
    }
}

}  // namespace wick::game
