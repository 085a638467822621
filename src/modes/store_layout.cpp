/*
 * Builds the store's screen: three tabs, a page of booster cards for each side of the game, and a
 * page about getting coins. StorePanel receives the tabs' handlers and the pages, and switches
 * between them, while each booster card gets a StoreInfo that handles its own purchase.
 */
#include "menus/theme/page.h"
#include "menus/toggle_handler.h"
#include "modes/mode_layouts.h"
#include "modes/store.h"
#include "modes/store_info.h"
#include "modes/store_panel.h"

namespace wick::game {
namespace {

using namespace theme;

// In the order of STORE.
constexpr const char* kEffects[kBoosterCount] = {
    "Your next shot flies high and far.",
    "Your next shot streaks past every fielder.",
    "For one ball, the umpire will not give you out.",
    "Skip the group and go straight to a tournament semi-final.",
    "One delivery at blistering pace.",
    "One blazing delivery that homes in on the stumps.",
    "For one ball, the umpire sides with your bowler.",
};

void AddBooster(const View& page, STORE booster) {
    const View view = page.Panel(NameOf(booster)).Size(276, 424);
    auto& card = view.node().Add<StoreInfo>();
    // StoreInfo starts out as SPRING_BAT, so without this line every card would sell that one
    // booster.
    card.index = booster;
    view.Picture("Glow", "ui/items/glow").At(Top, 0, -10, 230, 230).Tint(kWhite.WithAlpha(0.25f));
    view.Picture("Picture", "ui/boosters/" + NameOf(booster)).At(Top, 0, 22, 166, 166);
    view.Heading("Name", Store::NameOf(booster), 38).Band(Top, 198, 44, 14).Tint(kAccent);
    view.Label("Effect", kEffects[ToInt(booster)], 18).Band(Top, 246, 80, 20).Wrap().Align(Top);

    card.BuyButton = view.CoinButton("Buy " + NameOf(booster), std::to_string(Store::PriceOf(booster)))
                         .At(Bottom, 0, -20, 220, 64)
                         .OnClick(card, &StoreInfo::OnClick);
    // Has the same place and size as the buy button, because StoreInfo::ShowOwnership shows one or
    // the other.
    const View owned = view.Bar("Owned", kGood).At(Bottom, 0, -20, 220, 64).Row(8);
    owned.Icon(icon::kCheck, 32);
    owned.Heading("Text", "OWNED", 36).FitWidth();
    card.Purchasedbtn = owned;
}

void AddCoinsPage(StorePanel& screen, const View& page) {
    const View panel = page.Panel("Earning").Size(920, 424);
    panel.Picture("Chest", "ui/items/chest").At(Left, 44, 0, 280, 280);
    // The words start at 360, clear of the chest, which ends at 44 + 280 = 324, and stop 44 short
    // of the right edge. That leaves 920 - 360 - 44 = 516, the width given to the title and the
    // explanation; change these numbers together.
    const View words = panel.Group("Words").Fill(360, 30, 44, 30).Column(18, Left);
    words.Heading("Title", "COINS ARE EARNED ON THE FIELD", 46).Size(516, 52).Align(Left).Tint(kAccent);
    words
        .Label("Explanation",
               "Win matches and challenges, claim your daily bonus and spin the wheel. Longer and harder matches pay "
               "more.",
               23)
        .Size(516, 104)
        .Wrap()
        .Align(TopLeft);
    const View free = words.Button("FreeCoins", "", Look::Primary, icon::kVideo)
                          .Size(280, 68)
                          .OnClick(screen, &StorePanel::OnFreeCoinButtonClick);
    // One view fills both fields. StorePanel::OnEnable shows or hides it as a node, and writes the
    // label, left empty above, through the text.
    screen.FreeCoins_Button = free;
    screen.FreeCoin_Text = free;
}

}  // namespace

void LayOutStore(Node& root) {
    using Type = ToggleHandler::ToggleType;
    auto& screen = root.Add<StorePanel>();
    const Page page(root, "STORE");
    page.AddBack();
    screen.m_BG = page.day;
    screen.m_BGNight = page.night;
    screen.CurrentCoins = page.AddWallet();

    const View tabs = page.body.Group("Tabs").Band(Top, 4, 60).Row(6);
    // The handlers are kept because StorePanel::Openpanel picks a page by switching its tab on,
    // not by showing the page directly.
    screen.m_StoreBatting = tabs.Tab("Batting", "BATTING").Size(220, 60).node().Add<ToggleHandler>(Type::STORE_BATTING);
    screen.m_StoreBowling = tabs.Tab("Bowling", "BOWLING").Size(220, 60).node().Add<ToggleHandler>(Type::STORE_BOWLING);
    screen.m_StoreCoins = tabs.Tab("Coins", "COINS").Size(220, 60).node().Add<ToggleHandler>(Type::STORE_COINS);

    // The pages share one band at the foot of the body, so they would overlap if more than one
    // were active; StorePanel::ActivatePanel keeps it to one.
    const auto addPage = [&](const char* name) { return page.body.Group(name).Band(Bottom, -8, 424).Row(22); };
    const View batting = addPage("BattingPage");
    const View bowling = addPage("BowlingPage");
    const View coins = addPage("CoinsPage");
    for (const STORE booster : AllValues<STORE>())
        AddBooster(Store::IsBattingBooster(booster) ? batting : bowling, booster);
    AddCoinsPage(screen, coins);
    screen.m_battingPanel = batting;
    screen.m_bowlingPanel = bowling;
    screen.m_coinsPanel = coins;
}

}  // namespace wick::game
