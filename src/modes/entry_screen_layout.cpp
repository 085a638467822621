/*
 * Builds the four alternative entry buttons in one right-aligned footer row. Only the free one
 * starts visible; EntryScreen::GetEntry later shows the one that fits the entry.
 */
#include "menus/theme/page.h"
#include "modes/entry_screen.h"

namespace wick::game {

using namespace theme;

void LayOutEntryButtons(EntryScreen& screen, const Page& page) {
    const View row = page.footer.Group("Entry").At(Right, 0, -4, 350, 68).Row(0, Right);

    const View play = row.Button("Play", "PLAY", Look::Primary, icon::kPlay).Size(260, 68);
    play.OnClick(screen, &EntryScreen::OnPlayMatchButtonClick).Caption().Pulses({.scale = 1.07f});
    screen.m_PlayButton = play;

    screen.m_ADButton = row.Button("WatchAd", "WATCH TO PLAY", Look::Primary, icon::kVideo)
                            .Size(300, 68)
                            .OnClick(screen, &EntryScreen::OnWatchADNextButtonClick)
                            .Hidden();

    // Used twice, for the coins-only button and for the coins half of the combined one, so both
    // pay through the same handler.
    const auto addCoins = [&](const View& parent) {
        const View button =
            parent.CoinButton("PayCoins", "0").Size(240, 68).OnClick(screen, &EntryScreen::OnPayCoinNextButtonClick);
        button.Caption().Icon(icon::kPlay, 32).Tint(kInk);
        return button;
    };
    const View coins = addCoins(row).Hidden();
    screen.m_CoinsButton = coins;
    screen.m_CoinText = coins;

    // Hidden and shown as a unit. Its contents take 96 + 8 + 240 = 344 of the 350 width.
    const View either = row.Group("CoinsOrAdvert").Size(350, 68).Row(8, Right).Hidden();
    either.Button("WatchAd", "", Look::Secondary)
        .Size(96, 68)
        .OnClick(screen, &EntryScreen::OnWatchADNextButtonClick)
        .Icon(icon::kVideo, 40);
    screen.m_CoinADText = addCoins(either);
    screen.m_CoinADButton = either;
}

}  // namespace wick::game
