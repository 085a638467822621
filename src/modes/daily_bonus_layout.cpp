/*
 * Builds the daily bonus page: a banner with today's reward above a row of day cards, and a hint
 * below. Each card gets its own RewardHandler, and is added to the screen's panel list and to its
 * entrance animations. Amounts start empty, because DailyBonus writes them when it is enabled.
 */
#include "core/daily_bonus_data.h"
#include "menus/theme/page.h"
#include "modes/daily_bonus.h"
#include "modes/mode_layouts.h"

namespace wick::game {
namespace {

using namespace theme;

// The pile grows with the reward, day by day, up to the chest.
constexpr const char* kPictureOfDay[kBonusDays] = {"coin",  "coinpair", "coinstack", "coinstacks",
                                                   "coins", "coinheap", "chest"};

// Must be called in day order, since DailyBonus finds a day's card by its position in
// m_RewardPanels. The day counts from 0, while names and captions count from 1.
void AddDay(DailyBonus& screen, const View& row, int day) {
    const View view = row.Panel(fmt::format("Day{}", day + 1)).Size(158, 330).Outline(kAccent, 4);
    auto& card = view.node().Add<RewardHandler>();
    card.m_CardImage = view;
    card.m_activateColor = Color::Hex(0x3f8cf0);
    card.m_disableColor = kNavy.WithAlpha(0.75f);
    card.m_disableRewardText = kAccent.WithAlpha(0.6f);

    const View header = view.Shape("Header", kWhite).Round(8).Band(Top, 8, 46, 8);
    card.m_TopBG = header;
    card.m_Daytext = header.Heading("Day", fmt::format("DAY {}", day + 1), 32).Tint(kInk);
    card.m_RewardImage = view.Picture("Reward", std::string("ui/items/") + kPictureOfDay[day]).At(Top, 0, 68, 112, 104);
    card.m_RewardText = view.Heading("Amount", "", 50).Band(Top, 176, 54).Shadow().Tint(kAccent);
    card.m_CoinText = view.Label("Coins", "COINS", 16).Band(Top, 226, 22).Bold();

    // Every card's button calls the same handler without saying which day it belongs to; the game
    // manager works from its own bonus day.
    card.m_ClaimButton = view.Button("Claim", "CLAIM")
                             .At(Bottom, 0, -14, 130, 60)
                             .OnClick(screen, &DailyBonus::OnClick)
                             .Pulses({.scale = 1.05f});
    const View claimed = view.Shape("Claimed", kGood).Round(24).At(Bottom, 0, -20, 48, 48).Hidden();
    claimed.Icon(icon::kCheck, 32);
    card.m_ClaimedImage = claimed;

    screen.m_RewardPanels.emplace_back(card);
    // The last argument staggers the cards, from 0 for the first to 0.24 for the seventh.
    screen.m_AnimationList.push_back(view.Enters(DailyBonus::kEnterTween, {0, 60}, 0.04f * static_cast<float>(day)));
}

}  // namespace

void LayOutDailyBonus(Node& root) {
    auto& screen = root.Add<DailyBonus>();
    const Page page(root, "DAILY BONUS");

    const View banner = page.body.Bar("Banner", kInk.WithAlpha(0.85f)).At(Top, 0, 22, 640, 84).Row(16);
    banner.Heading("Lead", "TODAY'S REWARD", 44).FitWidth();
    screen.m_HeadingReward = banner.Heading("Reward", "", 60).FitWidth().Tint(kAccent);

    // Seven cards of 158 with six gaps of 14 take up 1190 across.
    const View days = page.body.Group("Days").Band(Top, 134, 330).Row(14);
    for (int day = 0; day < kBonusDays; ++day) AddDay(screen, days, day);

    page.body.Label("Hint", "Come back every day. Miss one, and the week starts again.", 22)
        .Band(Bottom, 6, 34)
        .Bold()
        .Shadow();
}

}  // namespace wick::game
