/*
 * Builds two full-window views, a grid of achievements and a card with one score. Both start from
 * OpenPage, which makes a root node of its own, and going back destroys that root with everything
 * under it. What they show is read once while building, so an open view does not follow later
 * progress, and isUnlocked is not kept after the call.
 */
#include "device/games/games_service_views.h"

#include <algorithm>

#include "device/overlay/layers.h"
#include "engine/ui/canvas.h"
#include "menus/theme/page.h"
#include "modes/gpgs_achievement.h"

namespace wick::device {
namespace {

using namespace game::theme;
using game::GPGSAchievement;

// All 26 show at once in the shortest window, 720 units high: nine rows of three under the title bar.
constexpr int kColumns = 3;
// Nine rows of 60 with eight gaps of 6 take 588, which with the 88 above them makes 676 of the 720
// units.
constexpr float kTileWidth = 380, kTileHeight = 60, kGap = 6, kBelowTitle = 88;

Page OpenPage(const std::string& title) {
    Node& root = Node::Create("GamesServiceView");
    auto& canvas = root.Add<ui::Canvas>();
    canvas.sortOrder = ui::kImmediateOrder;
    canvas.takesWithheldInput = true;
    // Capturing root by reference is sound after OpenPage returns, as it refers to the node itself
    // and not to a local.
    root.Add<Modal>().onBackKey.Add([&root] { root.Destroy(); });

    const Page page(root, title);
    page.night.node().SetActive(true);
    page.AddBack([&root] { root.Destroy(); });
    return page;
}

void AddAchievement(const View& row, const GPGSAchievement& achievement, bool unlocked) {
    const View tile = row.Panel(achievement.id, unlocked ? kSteel : kNavy).Size(kTileWidth, kTileHeight);
    tile.Shape("Badge", unlocked ? kAccent : kInk)
        .Round(22)
        .At(Left, 10, 0, 44, 44)
        .Icon(unlocked ? icon::kTrophy : icon::kLock, 24)
        .Tint(unlocked ? kInk : kMuted);
    // The text starts at 66, clear of the badge, which ends at 10 + 44 = 54. The title runs from 5
    // to 33 down the tile and the feat from 33 to 53, so changing one inset means changing its
    // neighbour.
    tile.Heading("Title", achievement.title, 26).Fill(66, 5, 10, 27).Align(Left).Tint(unlocked ? kAccent : kWhite);
    tile.Label("Feat", achievement.feat, 15).Fill(66, 33, 10, 7).Align(Left).Tint(kMuted);
}

}  // namespace

void OpenAchievementsView(const std::function<bool(const std::string&)>& isUnlocked) {
    const auto& all = GPGSAchievement::AchievementArray;
    const Page page = OpenPage("ACHIEVEMENTS");
    const auto earned = std::ranges::count_if(all, isUnlocked, &GPGSAchievement::id);
    page.tools.Heading("Count", fmt::format("{} OF {}", earned, all.size()), 44).FitWidth().Tint(kAccent);

    const View list = page.root.Group("List").Fill(0, kBelowTitle, 0, 0).Column(kGap);
    for (size_t first = 0; first < all.size(); first += kColumns) {
        // The width is that of a full row, 3 * 380 + 2 * 20 = 1180, even for a short one, so that
        // the last row lines up on the left with those above. With 26 achievements it starts at 24
        // and holds two.
        const View row = list.Group("Row").Size(kColumns * kTileWidth + (kColumns - 1) * 20, kTileHeight).Row(20, Left);
        for (size_t i = first; i < std::min(first + kColumns, all.size()); ++i)
            AddAchievement(row, all[i], isUnlocked(all[i].id));
    }
}

void OpenLeaderboardView(const std::string& player, std::int64_t careerRuns) {
    const View card = OpenPage("LEADERBOARD").body.Panel("Best").At(Centre, 0, 0, 720, 400);
    card.Picture("Trophy", "ui/items/trophy").At(Left, 40, 0, 240, 280);
    card.Heading("Player", player, 50).At(Centre, 130, -100, 380, 56);
    card.Heading("Runs", WithThousands(careerRuns), 130).At(Centre, 130, 0, 380, 140).Slanted().Tint(kAccent);
    card.Label("Caption", "CAREER RUNS", 22).At(Centre, 130, 90, 380, 30).Bold().Tint(kMuted);
}

}  // namespace wick::device
