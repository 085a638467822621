/*
 * Builds the prize wheel screen: a cabinet with lamps and reels, the outcome and lock lines, the
 * two spin buttons and the award dialog. The pictures in OutCome are filled first because the
 * reels take their idle picture from it. Several parts share one place on the screen and rely on
 * SpinToWin to show one at a time, so those not needed at the start are hidden.
 */
#include "menus/theme/page.h"
#include "modes/gacha_power_ups.h"
#include "modes/mini_game_result.h"
#include "modes/mode_layouts.h"
#include "modes/spin_to_win.h"

namespace wick::game {
namespace {

using namespace theme;

constexpr int kReels = 3;
constexpr int kLampsInARow = 15;

void AddLamps(const View& cabinet, ui::Anchor edge, float y) {
    // Fifteen lamps of 14 with fourteen gaps of 38 take 210 + 532 = 742, which fits in the
    // 820-wide cabinet.
    const View row = cabinet.Group("Lamps").Band(edge, y, 14).Row(38);
    for (int lamp = 0; lamp < kLampsInARow; ++lamp) {
        // Even lamps take the accent colour, so a row of fifteen begins and ends with it. The two
        // colours pulse at different rates.
        row.Shape("Lamp", lamp % 2 == 0 ? kAccent : kWhite)
            .Round(7)
            .Size(14, 14)
            .Pulses({.opacity = 0.3f}, lamp % 2 == 0 ? 0.5f : 0.7f);
    }
}

void AddReels(SpinToWin& screen, const View& cabinet) {
    // Both rows are laid over the same band. SetSpinning shows one and hides the other, so the
    // windows seem to stay in place while their content changes.
    const auto addRow = [&](const char* name) { return cabinet.Group(name).Band(Top, 44, 260).Row(20); };
    const auto addWindow = [](const View& row) {
        return row.Shape("Window", kInk).Round(12).Outline(kAccent, 3).Size(230, 260);
    };
    const View idle = addRow("AtRest");
    const View spinning = addRow("Spinning").Hidden();
    for (int reel = 0; reel < kReels; ++reel) {
        screen.Slots_Images.push_back(addWindow(idle).Picture("Outcome", screen.OutCome.back().Path()).Fill(22));
        screen.Slots.push_back(addWindow(spinning).Picture("Strip", "ui/items/reel", ui::Fit::Stretch).Fill(4));
    }
    screen.IdleSlots = idle;
    screen.SpinningSlots = spinning;
}

void AddAward(SpinToWin& screen, const View& root) {
    const View award = root.Group("Award").Hidden();
    auto& banner = award.node().Add<MiniGameResult>();
    banner.CongratulationText = {"WELL PLAYED!", "WHAT A SPIN!", "CONGRATULATIONS!", "RIGHT OFF THE MIDDLE!"};
    const View panel = Dialog(award, 640, 300);
    // The texts start blank, and their order in Cong_Text is congratulation, prize, received.
    banner.Cong_Text = {panel.Heading("Congratulation", "", 50).Band(Top, 34, 56, 24),
                        panel.Heading("Prize", "", 96).Band(Top, 100, 104, 24).Slanted().Tint(kAccent),
                        panel.Heading("Received", "", 40).Band(Top, 214, 46).Tint(kMuted)};
    screen.AwardShow = award;
}

}  // namespace

void LayOutSpinToWin(Node& root) {
    auto& screen = root.Add<SpinToWin>();
    const Page page(root, "SPIN TO WIN");
    screen.BackButton = page.AddBack();

    // Booster pictures go to indexes 0 to 5, coins to 6 and the idle picture to the last, 7.
    // AssignImage is later given entries by these same indexes.
    for (int powerUp = 0; powerUp < GachaPowerUps::kCount; ++powerUp)
        screen.OutCome.at(powerUp) = ui::Sprite("ui/boosters/" + NameOf(GachaPowerUps::BoosterOf(powerUp)));
    screen.OutCome.at(ToInt(SpinToWin::Result::COINS)) = ui::Sprite("ui/items/coins");
    screen.OutCome.back() = ui::Sprite("ui/items/mystery");

    const View cabinet = page.body.Panel("Cabinet", kSteel).At(Top, 0, 20, 820, 400).Outline(kAccent, 4);
    AddLamps(cabinet, Top, 16);
    AddLamps(cabinet, Bottom, -16);
    AddReels(screen, cabinet);
    screen.OutComeText = cabinet.Heading("Outcome", "", 48).Band(Bottom, -36, 56).Tint(kAccent);

    // The lock line lies on the same band as OutComeText, which is why DelayLockGacha clears that
    // text as it sets the lock.
    const View lock = cabinet.Group("Lock").Band(Bottom, -36, 56).Row(14).Hidden();
    lock.Icon(icon::kLock, 34).Tint(kAccent);
    lock.Heading("Caption", "NEXT SPIN IN", 38).FitWidth();
    screen.TimerText = lock.Heading("Timer", "", 48).Size(150, 56).Align(Left).Tint(kAccent);
    screen.LockGacha = lock;

    // Both buttons have the same position and size. OnUpdate shows the spin button while unlocked
    // and the free spin button while locked.
    screen.SpinButton =
        page.body.Button("Spin", "SPIN").At(Bottom, 0, 0, 340, 80).OnClick(screen, &SpinToWin::OnClickSpinButton);
    screen.FreeSpin = page.body.Button("FreeSpin", "FREE SPIN", Look::Secondary, icon::kVideo)
                          .At(Bottom, 0, 0, 340, 80)
                          .OnClick(screen, &SpinToWin::OnClickFreeSpin)
                          .Hidden();
    AddAward(screen, page.root);
}

}  // namespace wick::game
