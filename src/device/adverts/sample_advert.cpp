/*
 * Draws made-up adverts in layers of their own: a full-screen card and a banner strip. A card ends
 * through AdvertCard::Close, reached from the close button, the back key or, for a video, the end
 * of its countdown. Close passes on whether the video ran to its end, and the caller decides from
 * that about a reward.
 */
#include "device/adverts/sample_advert.h"

#include "device/overlay/layers.h"
#include "engine/engine.h"

namespace wick::device {
namespace {

using namespace game::theme;

// Games that do not exist.
constexpr const char* kPictures[] = {"comet_courier", "lantern_regatta", "orchard_tumble"};

struct Rotation {
    std::size_t shown = 0;
};

std::string NextPicture() {
    // The counter is raised after use and wrapped by the three pictures, so the fourth advert
    // shows the first picture again.
    return std::string("MoreGames/banner_images/") + kPictures[PerRun<Rotation>().shown++ % std::size(kPictures)];
}

class AdvertCard final : public Component {
public:
    void Close(bool watched) {
        node().SetActive(false).Destroy();
        // The callback is moved out before it is called, so a second Close, such as a button press
        // just as the video ends, reports nothing.
        if (const auto report = std::exchange(closed, {})) report(watched);
    }

    Routine Play(Ref<ui::Text> countdown, Ref<ui::Box> progress) {
        // By the frames' own time, so that a video does not run on while the window is away.
        for (float played = 0; played < kSampleVideoSeconds; played += Time::RealDelta()) {
            // Rounding up keeps the text at 1 or more while the video runs: after 4.2 of 5 seconds
            // it reads 1, and the bar below stands at 0.84 of its track.
            countdown->text = fmt::format("Reward in {:.0f}", std::ceil(kSampleVideoSeconds - played));
            progress->anchorMax.x = played / kSampleVideoSeconds;
            co_await NextFrame();
        }
        Close(true);
    }

    std::function<void(bool)> closed;
};

}  // namespace

void ShowSampleAdvert(game::AdType type, std::function<void(bool)> closed) {
    const View root = OpenLayer("SampleAdvert", Layer::Advert);
    // The card sits on the layer's root node, so closing it takes down everything drawn below.
    auto& card = root.node().Add<AdvertCard>();
    card.closed = std::move(closed);
    // Leaving by hand counts as not watched, and an interstitial has no other way out, so it
    // reports false.
    const auto closeEarly = [card = Ref(&card)] { card->Close(false); };
    root.node().Add<Modal>().onBackKey.Add(closeEarly);

    root.Shape("Ground", Color::Hex(0x111318)).Blocking();
    const View frame = root.Group("Frame").At(Centre, 0, 0, 928, 680);
    frame.Heading("Title", "SAMPLE ADVERT", 40).At(TopLeft, 0, 0, 400, 64).Align(Left);
    frame.IconButton("Close", icon::kClose).At(TopRight, 0, 0, 64, 64).OnClick(closeEarly);
    frame.Picture("AdvertPicture", NextPicture()).At(Top, 0, 80, 928, 522).Round(12);
    const View note = frame.Label("Note", "This game is made up. Close the advert to carry on.").Band(Bottom, 0, 44);
    note.Align(Left).Tint(kAsh);
    // An interstitial stops here: it has no countdown and stays until it is closed by hand.
    if (type != game::AdType::AD_REWARD_VIDEO) return;

    note.Get<ui::Text>().text = "Closing before the end gives no reward.";
    const View countdown = frame.Label("Countdown", "", 26).At(BottomRight, 0, 0, 300, 44).Align(Right).Bold();
    const View track = frame.Shape("Track", kAsh.WithAlpha(0.25f)).Band(Top, 618, 8).Round(4);
    // Play is handed the live text and bar and changes them each frame.
    card.StartRoutine(card.Play(countdown.Tint(kAccent), track.Shape("Played", kAccent).Round(4).box()));
}

Node& ShowSampleBanner(game::BannerAnchor edge) {
    const View root = OpenLayer("SampleBanner", Layer::Banner);
    // Unlike the card, the strip has no Modal and no blocking ground, so the game stays usable
    // around it.
    const View strip = root.Shape("Banner", kSlate).At(edge == game::BannerAnchor::TOP ? Top : Bottom, 0, 0, 400, 52);
    strip.Picture("BannerIcon", "MoreGames/icon_images/orchard_tumble").At(Left, 8, 0, 40, 40);
    strip.Label("BannerText", "Orchard Tumble", 20).At(Left, 60, 0, 190, 40).Align(Left).Bold();
    strip.Label("BannerNote", "Sample advert", 16).At(Right, -14, 0, 130, 40).Align(Right).Tint(kAsh);
    // The caller keeps this root to hide the banner or to close its layer.
    return root.node();
}

}  // namespace wick::device
