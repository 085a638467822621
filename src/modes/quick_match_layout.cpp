/*
 * Builds the node tree of the quick match screen and wires it to the QuickMatch component.
 * LayOutQuickMatch adds the component first, then fills its Refs as each part is made and binds
 * the buttons to its handlers. Parts that slide put an enter and a leave tween into
 * m_AnimationList, which the screen later restarts by id.
 */
#include "menus/theme/page.h"
#include "menus/toggle_handler.h"
#include "modes/mode_layouts.h"
#include "modes/quick_match.h"
#include "modes/setting_button.h"

namespace wick::game {
namespace {

using namespace theme;

// Both tweens get the same offset, so one value sets the direction for a part. The left team card
// passes {-160, 0} and the right one {160, 0}.
void Slides(QuickMatch& screen, const View& view, Vec2 offset) {
    screen.m_AnimationList.push_back(view.Enters(EntryScreen::kEnterTween, offset));
    screen.m_AnimationList.push_back(view.Leaves(EntryScreen::kLeaveTween, offset));
}

// `side` is -1 on the left and 1 on the right.
TeamCard& AddTeamCard(QuickMatch& screen, const View& body, const std::string& name, const std::string& caption,
                      float side) {
    // The centres sit 306 either side of the middle and a card is 456 wide, so its inner edge is
    // 306 - 228 = 78 out. The gap of 156 holds the 104-wide VS bar.
    const View view = body.Panel(name).At(Top, side * 306, 84, 456, 312);
    auto& card = view.node().Add<TeamCard>();
    card.m_Bg = view;
    view.Label("Caption", caption, 18).Band(Top, 14, 26).Bold().Tint(kWhite.WithAlpha(0.85f));
    card.m_TeamLogo = view.Picture("Flag").At(Top, 0, 50, 260, 174);
    card.m_TeamName =
        view.Bar("Plate", kInk.WithAlpha(0.85f)).Band(Bottom, -16, 60, 36).Heading("Name", "", 46).Fill(16, 0, 16, 0);
    // The card's name is put in front so that the buttons of the two cards differ, as in
    // PlayerPrevious and OpponentPrevious.
    view.IconButton(name + "Previous", icon::kLeft)
        .At(Top, -178, 105, 64, 64)
        .Tint(kInk.WithAlpha(0.7f))
        .OnClick(card, &TeamCard::OnPrevTeam);
    view.IconButton(name + "Next", icon::kRight)
        .At(Top, 178, 105, 64, 64)
        .Tint(kInk.WithAlpha(0.7f))
        .OnClick(card, &TeamCard::OnNextTeam);
    Slides(screen, view, {side * 160, 0});
    return card;
}

}  // namespace

void LayOutQuickMatch(Node& root) {
    using Type = ToggleHandler::ToggleType;
    auto& screen = root.Add<QuickMatch>();
    const Page page(root, "QUICK MATCH");
    page.AddBack();
    screen.m_BG = page.day;
    screen.m_BGNight = page.night;
    screen.m_WalletBalance = page.AddWallet([&screen] { screen.OnStoreButtonClick(); });

    const View pools = page.body.Group("Pools").Band(Top, 4, 60).Row(6);
    screen.m_WQMMatchToggleBtn =
        pools.Tab("Nations", "NATIONS").Size(240, 60).node().Add<ToggleHandler>(Type::WQM_MATCH);
    screen.m_ZQPMatchToggleBtn = pools.Tab("Cities", "CITIES").Size(240, 60).node().Add<ToggleHandler>(Type::ZQP_MATCH);

    screen.PlayerTeamCard = AddTeamCard(screen, page.body, "Player", "YOUR TEAM", -1);
    screen.OpponentTeamCard = AddTeamCard(screen, page.body, "Opponent", "OPPONENT", 1);
    page.body.Bar("Versus", kAccent).At(Top, 0, 202, 104, 76).Shadow().Heading("Text", "VS", 58).Slanted().Tint(kInk);

    const View settings = page.body.Group("Settings").Band(Bottom, -8, 92).Row(24);
    // The Ref receives the first text of the returned button, which is the value and not the
    // caption. ShowSettings writes into it later.
    screen.m_playModeText =
        AddSettingButton(settings, "Mode", "PLAY MODE").OnClick(screen, &QuickMatch::OnPlayModeButtonClicked);
    screen.m_DifficultyText =
        AddSettingButton(settings, "Difficulty", "DIFFICULTY").OnClick(screen, &QuickMatch::OnDifficultyButtonClicked);
    screen.m_OversText =
        AddSettingButton(settings, "Overs", "OVERS").OnClick(screen, &QuickMatch::OnOversButtonClicked);
    Slides(screen, settings, {0, 60});

    LayOutEntryButtons(screen, page);
}

}  // namespace wick::game
