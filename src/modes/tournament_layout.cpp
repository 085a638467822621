#include <algorithm>
#include <vector>

#include "core/game_manager.h"
#include "menus/rollout_group.h"
#include "menus/theme/page.h"
#include "menus/toggle_handler.h"
#include "modes/mode_layouts.h"
#include "modes/tournament.h"

namespace wick::game {
namespace {

using namespace theme;
using Type = ToggleHandler::ToggleType;

// The list's own scrolling goes only one way round. This jumps most of the short way, and lets it snap the rest.
void BringToMiddle(RolloutGroup& group, Node& item) {
    constexpr float kLeftToSnap = 70;
    const float offCentre = View(item).box().position.x;
    group.cursorX -= offCentre - std::clamp(offCentre, -kLeftToSnap, kLeftToSnap);
}

void AddSides(Tournament& screen, const View& panel) {
    panel.Label("Caption", "SWIPE TO CHOOSE YOUR TEAM", 18).Band(Top, 16, 26).Bold().Tint(kMuted);
    panel.Shape("Spotlight", kWhite.WithAlpha(0.08f)).Round(14).Outline(kAccent, 3).At(Top, 0, 52, 196, 192);

    const View list = panel.Group("Sides").Band(Top, 52, 192, 16);
    list.box().clips = true;
    auto& group = list.node().Add<RolloutGroup>();
    screen.m_Sides = group;
    group.loop = group.scale = group.clampCenter = true;
    group.spacing = 20;
    group.speedFactor = 2600;
    // Shields shrink away from the middle, and fade out before the list's edge cuts them into slivers.
    group.blendScale = [](float distance) {
        constexpr float kFadeFrom = 0.8f, kGoneAt = 0.95f;  // half widths of the list
        const float shrunk = 1 - 0.6f * Clamp01(distance);
        return shrunk * Clamp01((kGoneAt - distance) / (kGoneAt - kFadeFrom));
    };
    group.OnFocus.Add(&screen, &Tournament::OnFocus);
    for (const eTeam team : AllValues<eTeam>()) {
        if (!PoolOf(eTournament::WQM).Holds(team)) continue;
        const View flag = list.Picture(NameOf(team), "ui/flags/" + NameOf(team)).Size(170, 170);
        flag.OnClick([&group, item = Ref<Node>(flag.node())] { BringToMiddle(group, *item); });
        if (team == eTeam::INDIA) group.SetDefaultItem(flag);
    }

    screen.m_TeamName = panel.Bar("Plate", kAccent).At(Bottom, 0, -20, 420, 64).Heading("Team", "INDIA", 50).Tint(kInk);
}

// Answers the handler of the first tab.
Ref<ToggleHandler> AddChoice(const View& panel, const std::string& caption, Type type,
                             const std::vector<std::string>& texts, float tabWidth) {
    panel.Label("Caption", caption, 18).Band(Top, 14, 26).Bold().Tint(kMuted);
    const View row = panel.Group("Tabs").Band(Bottom, -20, 60).Row(4);
    for (int index = 0; index < std::ssize(texts); ++index) {
        row.Tab(caption + " " + texts[index], texts[index]).Size(tabWidth, 60).node().Add<ToggleHandler>(type, index);
    }
    return row;
}

}  // namespace

void LayOutTournament(Node& root) {
    auto& screen = root.Add<Tournament>();
    const Page page(root, "TOURNAMENT");
    page.AddBack();
    // The entry may cost coins, so the balance shows as on the other set-up screens.
    screen.m_WalletBalance = page.AddWallet();

    const View sides = page.body.Panel("Team").Band(Top, 12, 344, 40);
    AddSides(screen, sides);

    const View settings = page.body.Group("Settings").Band(Bottom, -12, 132, 40).Row(20);
    screen.m_DefaultOver =
        AddChoice(settings.Panel("Overs").Size(550, 132), "OVERS", Type::OVERS, {"3", "5", "10", "20"}, 122);
    screen.m_DefaultDifficulty = AddChoice(settings.Panel("Difficulty").Size(550, 132), "DIFFICULTY", Type::DIFFICULTY,
                                           {"EASY", "MEDIUM", "HARD"}, 164);

    for (const auto& [view, offset] : {std::pair{sides, Vec2{0, -50}}, std::pair{settings, Vec2{0, 50}}}) {
        screen.m_AnimationList.push_back(view.Enters(EntryScreen::kEnterTween, offset));
        screen.m_AnimationList.push_back(view.Leaves(EntryScreen::kLeaveTween, offset));
    }
    LayOutEntryButtons(screen, page);
}

}  // namespace wick::game
