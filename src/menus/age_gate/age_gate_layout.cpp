/*
 * Builds the page that asks for a year of birth and wires it to one AgeScroller on the root. The
 * layout hands the scroller its cells, their resting places, colours, sound and buttons; the
 * widgets send presses back to it. The scroller is added first because the handlers hold it by
 * reference, so it must live as long as they do.
 */
#include "engine/audio/sound_player.h"
#include "menus/age_gate/age_scroller.h"
#include "menus/age_gate/holdable_button.h"
#include "menus/options.h"
#include "menus/theme/page.h"

namespace wick::game {
namespace {

using namespace theme;

constexpr float kRowHeight = 62;

void AddArrow(const View& wheel, AgeScroller& scroller, int direction) {
    const bool later = direction > 0;
    const View arrow = wheel.Bar(later ? "Later" : "Earlier").Round(12).At(later ? Top : Bottom, 0, 0, 300, 64);
    arrow.Get<ui::Image>().slant = 0;
    arrow.Icon(later ? icon::kUp : icon::kDown, 52);

    auto& button = arrow.node().Add<HoldableButton>();
    // The direction is captured by value, as the parameter is gone by the time the arrow is
    // pressed: 1 for the upper arrow, -1 for the lower.
    button.OnButtonHold.Add(&scroller, [&scroller, direction] { scroller.ButtonDown(direction); });
    button.OnButtonReleased.Add(&scroller, &AgeScroller::ButtonReleased);
}

void LayOutWheel(const View& wheel, AgeScroller& scroller) {
    // The 72 at top and bottom clears an arrow of 64 and a gap of 8. Of the wheel's 464 that
    // leaves 320, a little over five rows of 62.
    const View window = wheel.Shape("Window", kInk).Round(12).Fill(0, 72, 0, 72);
    window.box().clips = true;
    window.Shape("Marker", kSteel.WithAlpha(0.5f)).Round(8).Outline(kAccent).Band(Centre, 0, kRowHeight + 4, 10);
    for (int row = 0; row < AgeScroller::kRows; ++row) {
        scroller.cellTexts[row] = window.Heading("Year", "", 58).Size(260, kRowHeight);
        // Measured from the middle of the window: the row at kCentre rests at 0, and its
        // neighbours at -62 and 62.
        scroller.wayPoints[row] = {0, kRowHeight * static_cast<float>(row - AgeScroller::kCentre)};
    }
    scroller.activeColor = kAccent;
    scroller.inActiveColor = kMuted;
    scroller.inActiveScale = 0.7f;
    AddArrow(wheel, scroller, 1);
    AddArrow(wheel, scroller, -1);
}

}  // namespace

void LayOutAgeGate(Node& root) {
    auto& scroller = root.Add<AgeScroller>();
    scroller.webSync = true;
    // Having a handler is what spares a child the age event and the question about permissions.
    scroller.OnMinorAgeSelection.Add([] { Log::Info("The player is a minor: no optional permissions are asked"); });
    scroller.tapSfx = root.Add<audio::SoundPlayer>();
    scroller.tapSfx->SetClip(audio::Sound::Load("Sounds/scroll_sfx_1"));

    const View view = View(root).Blocking();
    view.Picture("Day", "ui/backdrops/day", ui::Fit::Cover);
    const View card = view.Panel("Card").At(Centre, 0, 0, 960, 560);
    LayOutWheel(card.Group("Wheel").At(Right, -56, 0, 300, 464), scroller);

    // The margin of 400 keeps the words off the wheel, which takes 300 and stands 56 from the
    // edge, 356 in all.
    const View words = card.Group("Words").Fill(40, 30, 400, 48);
    words.Picture("Logo", "ui/items/logo").At(Top, 0, 0, 280, 214);
    words.Heading("Title", "WHEN WERE YOU BORN?", 54).Slanted().Band(Top, 232, 56);
    words.Label("Note", "Choose your year of birth with the arrows, so that we show only what suits your age.")
        .Wrap()
        .Tint(kMuted)
        .Band(Top, 296, 80, 20);

    const View privacy = words.Button("PrivacyLink", "PRIVACY POLICY", Look::Secondary).At(BottomLeft, 8, 0, 230, 72);
    privacy.OnClick([&scroller] { scroller.OnHyperlinBtnClick(Options::PrivacyPolicyUrl()); });
    privacy.Get<ui::Text>().style.size = 30;

    // One helper makes both buttons, so they share place, size and wording and one can stand in
    // for the other.
    const auto select = [&](const char* name) {
        return words.Button(name, "CONFIRM", Look::Primary, icon::kCheck).At(BottomRight, -8, 0, 250, 72);
    };
    scroller.activeButton = select("Confirm").OnClick(scroller, &AgeScroller::SelectAge);
    scroller.disabledButton = select("ConfirmGreyed");
    // It has no handler either, so pressing it cannot confirm a year.
    scroller.disabledButton->Get<ui::Button>()->interactable = false;
}

}  // namespace wick::game
