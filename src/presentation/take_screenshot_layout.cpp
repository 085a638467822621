/*
 * Builds the camera button and two hidden pop-ups on a page, and connects them to one
 * TakeScreenshot component on the page's root. Both pop-ups are cards from AddOffer, whose heading
 * is filled in by SaveOutcome at the moment the card appears.
 */
#include "presentation/take_screenshot_layout.h"

#include "core/game_manager.h"
#include "presentation/take_screenshot.h"

namespace wick::game {
namespace {

using namespace theme;

/// Says whether the picture was saved, each time that its pop-up opens.
class SaveOutcome : public Component {
    void OnEnable() override {
        // Read at each opening because a failed save can be tried again, and the same card may
        // then have to say the opposite.
        const bool saved = GameManager::SharedInstance()->m_screenshotTaken;
        node().Get<ui::Text>()->text = saved ? "PICTURE SAVED" : "PICTURE NOT SAVED";
    }
};

View AddOffer(const View& popup, std::string words) {
    const View card = Dialog(popup, 640, 320);
    // The heading starts empty, as the outcome is not known while the page is built.
    card.Heading("Outcome", "", 48).Band(Top, 28, 56, 30).Tint(kAccent).node().Add<SaveOutcome>();
    card.Label("Offer", std::move(words), 24).Band(Top, 96, 100, 40).Wrap();
    return card;
}

}  // namespace

void AddScreenshotButton(const Page& page) {
    auto& screenshot = page.root.node().Add<TakeScreenshot>();
    page.tools.IconButton("Screenshot", theme::icon::kCamera).OnClick(screenshot, &TakeScreenshot::Screenshot);

    const View contest = page.root.Group("Popup_Contest").Hidden();
    const View entry = AddOffer(contest, "Enter a picture from your gallery in our sponsor's contest.");
    // The two buttons are 240 wide and their positions 270 apart, which leaves a gap of 30.
    entry.Button("Close", "CLOSE", Look::Secondary)
        .At(Bottom, -135, -32, 240, 68)
        .OnClick(screenshot, &TakeScreenshot::OnClose);
    entry.Button("Enter", "ENTER").At(Bottom, 135, -32, 240, 68).OnClick(screenshot, &TakeScreenshot::enterContest);
    // Open_PopUp sets both groups, so both must be assigned before the camera button can be
    // pressed.
    screenshot.Popup_Contest = contest;

    const View signIn = page.root.Group("Popup_GPGS").Hidden();
    const View offer = AddOffer(signIn, "Sign in to the games service to enter our sponsor's picture contest.");
    offer.Button("OK", "OK").At(Bottom, 0, -32, 240, 68).OnClick(screenshot, &TakeScreenshot::OK_Click);
    screenshot.Popup_GPGS = signIn;
}

}  // namespace wick::game
