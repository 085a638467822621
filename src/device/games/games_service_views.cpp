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

constexpr int kColumns = 3;

Page OpenPage(const std::string& title) {
    Node& root = Node::Create("GamesServiceView");
    auto& canvas = root.Add<ui::Canvas>();
    canvas.sortOrder = ui::kImmediateOrder;
    canvas.takesWithheldInput = true;
    root.Add<Modal>().onBackKey.Add([&root] { root.Destroy(); });

    const Page page(root, title);
    page.night.node().SetActive(true);
    page.AddBack([&root] { root.Destroy(); });
    return page;
}

void AddAchievement(const View& row, const GPGSAchievement& achievement, bool unlocked) {
    const View tile = row.Panel(achievement.id, unlocked ? kSteel : kNavy).Size(380, 92);
    tile.Shape("Badge", unlocked ? kAccent : kInk)
        .Round(30)
        .At(Left, 16, 0, 60, 60)
        .Icon(unlocked ? icon::kTrophy : icon::kLock, 32)
        .Tint(unlocked ? kInk : kMuted);
    tile.Heading("Title", achievement.title, 32).Fill(90, 12, 12, 42).Align(Left).Tint(unlocked ? kAccent : kWhite);
    tile.Label("Feat", achievement.feat, 17).Fill(90, 50, 12, 14).Align(Left).Tint(kMuted);
}

}  // namespace

void OpenAchievementsView(const std::function<bool(const std::string&)>& isUnlocked) {
    const auto& all = GPGSAchievement::AchievementArray;
    const Page page = OpenPage("ACHIEVEMENTS");
    const auto earned = std::ranges::count_if(all, isUnlocked, &GPGSAchievement::id);
    page.tools.Heading("Count", fmt::format("{} OF {}", earned, all.size()), 44).FitWidth().Tint(kAccent);

    const View list = page.root.ScrollColumn("List", 14, 20).Fill(0, 88, 0, 0).Content();
    for (size_t first = 0; first < all.size(); first += kColumns) {
        const View row = list.Group("Row").Size(1180, 92).Row(20, Left);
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
