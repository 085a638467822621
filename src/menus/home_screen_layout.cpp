/*
 * Builds the home screen's nodes and hands the parts to HomeScreen. LayOutHomeScreen adds the
 * component, fills its templates, then lays out the scroll row, the tools and the footer. Cards
 * are not built at that point: each template holds a function that runs when HomeScreen
 * instantiates it, and LayOutCard gives the cards their common parts. The templates and Content
 * must therefore be set before HomeScreen fills the row.
 */
#include "menus/game_mode_type_panel.h"
#include "menus/home_screen.h"
#include "menus/theme/page.h"

namespace wick::game {
namespace {

using namespace theme;

constexpr float kGap = 16;
constexpr float kTall = 480;
// Two short cards and one gap fill a tall column: 232 + 16 + 232 = 480.
constexpr float kShort = (kTall - kGap) / 2;
constexpr float kRadius = 14;

struct CardLook {
    float width, height;
    const char* tagline;
    float delay;  // seconds, so that the cards spring in from left to right
};

// Both rows take the same band at the top of the card and start hidden. Code that shows one has to
// hide the other, or they overlap.
void AddEventMarkers(const View& face, GameModeTypePanel& card) {
    const auto marker = [&](const char* name, const char* text, Color color, float width) {
        const View row = face.Group(name).Band(Top, 14, 34, 12).Row(0, Left).Hidden();
        row.Bar("Tag", color).Size(width, 0).Heading("Text", text, 24).Tint(color == kAccent ? kInk : kWhite);
        return row;
    };
    const auto timer = [](const View& row) {
        const View plate = row.Bar("Timer", kInk.WithAlpha(0.85f)).Size(130, 0);
        plate.Heading("Time", "", 24).Fill(8, 0, 8, 0);
        return plate;
    };
    const View live = marker("Live", "LIVE", kBad, 72);
    card.m_LiveInfo = live;
    card.m_LiveTimerTxt = timer(live);

    const View soon = marker("ComingSoon", "COMING SOON", kAccent, 126);
    const View soonTimer = timer(soon);
    card.m_ComingSoonInfo = soon;
    card.m_ComingSoonTimerInfo = soonTimer;
    card.m_ComingSoonTimerTxt = soonTimer;
}

// The delay is added to the duration, not waited for. Springs that start together therefore settle
// one after another: a card with 0.24 needs 0.59 seconds, and one with 0 needs 0.35.
Ref<ui::Tween> AddSpring(Node& node, std::string id, float delay) {
    auto& spring = node.Add<ui::Tween>();
    spring.id = std::move(id);
    spring.from.scale = 0.9f;
    spring.ease = ui::Ease::OutBack;
    spring.duration = 0.35f + delay;
    return spring;
}

void LayOutCard(GameModeTypePanel& card, const CardLook& look) {
    Node& root = card.node();
    const View face = View(root).Size(look.width, look.height);
    card.BgImage = face.Shape("Background", kNavy).Round(kRadius).Shadow();
    card.Overlay_Image = face.Picture("Picture", "", ui::Fit::Cover).Round(kRadius).Outline(kWhite.WithAlpha(0.3f));

    const float titleSize = look.height == kTall ? 58 : 44;
    const auto title = [&](const char* name) {
        return face.Heading(name, "", titleSize)
            .Slanted()
            .Shadow()
            .Align(Left)
            .At(BottomLeft, 38, -40, look.width - 52, titleSize);
    };
    // Both texts lie in the same place. HomeScreen::AddModeCard switches PanelText off, which
    // leaves BackPanelText to be seen.
    card.BackPanelText = title("Title");
    card.PanelText = title("Name");
    face.Label("Tagline", look.tagline, 17).Tint(kPaper).Align(Left).At(BottomLeft, 38, -16, look.width - 52, 22);
    card.MainImage = face.Picture("MainImage").At(BottomRight, -14, -40, 44, 44);
    AddEventMarkers(face, card);

    // The button belongs to the card's root, but its image is just the bar to the left of the
    // title. The bar is 58 + 16 = 74 high on a tall card and 44 + 16 = 60 on a short one.
    auto& button = root.Add<ui::Button>();
    button.image = face.Bar("Flash", kWhite).At(BottomLeft, 10, -18, 22, titleSize + 16);
    button.image->slant /= 2;
    card.Button_Panel = button;
    // Two springs share this node and are told apart by their ids. HomeScreen::AnimateCards
    // restarts the first one by this text, so change it in both places.
    card.m_InfoAnimationRef = AddSpring(root, "InfoAnimReverse", look.delay);
    card.m_ButtonAnimationRef = AddSpring(root, "ButtonAnimForward", 0);
}

// The look is captured by value because the function runs later, at each Instantiate, when the
// argument itself is gone. Panel has to derive from GameModeTypePanel for LayOutCard to take it.
template <class Panel>
Template Card(CardLook look) {
    return {"Card", [look](Node& root) { LayOutCard(root.Add<Panel>(), look); }};
}

void LayOutLogoCard(Node& root) {
    auto& card = root.Add<GameModeTypePanelLogo>();
    // This comes first because it sets the references that the lines below switch off or change.
    LayOutCard(card, {250, kShort, "", 0});
    card.BgImage->SetEnabled(false);
    card.Button_Panel->SetEnabled(false);
    card.Overlay_Image->fit = ui::Fit::Contain;
    card.Overlay_Image->outlined = false;
}

void AddTemplates(HomeScreen& screen) {
    screen.Verical = {"Column", [](Node& root) { View(root).Size(0, kTall).Column(kGap, Top).FitWidth(); }};
    screen.gameModeTypePanel_Obj_Logo = {"Card", LayOutLogoCard};
    screen.gameModeTypePanel_Obj_Store = Card<GameModeTypePanelStore>({250, kShort, "Boosters and coins", 0});
    screen.gameModeTypePanel_Obj_QuickMatch =
        Card<GameModeTypePanelQuickMatch>({330, kTall, "Pick two sides and play", 0.08f});
    screen.gameModeTypePanel_Obj_LiveEvents =
        Card<GameModeTypePanelLiveEvents>({280, kTall, "Fixtures against the clock", 0.16f});
    screen.gameModeTypePanel_Obj_Challenges =
        Card<GameModeTypePanelChallenges>({292, kShort, "Beat the target, win coins", 0.24f});
    screen.gameModeTypePanel_Obj_Tournament =
        Card<GameModeTypePanelTournament>({292, kShort, "From the groups to the final", 0.24f});
    screen.Store_Color = Color::Hex(0xa04fe0);
    screen.Store_Main_Sprite = ui::Sprite("ui/items/coin");
    screen.Store_Button_Sprite = ui::Sprite("ui/cards/STORE");
    screen.Logo_Sprite = ui::Sprite("ui/items/logo");
}

}  // namespace

void LayOutHomeScreen(Node& root) {
    auto& screen = root.Add<HomeScreen>();
    AddTemplates(screen);
    const Page page(root, "MAIN MENU");

    // The band is 536 high, 56 more than a tall card, so a card has room to spring a little past
    // its full size.
    const View row = page.root.ScrollRow("Modes", kGap).Band(Centre, 0, kTall + 56);
    screen.ModeScorollRect = row;
    screen.Content = row.Content();

    const View freeCoins = page.tools.Button("FreeCoins", "FREE", Look::Primary, icon::kVideo).Size(220, 60);
    screen.FreeCoins_Button = freeCoins.OnClick(screen, &HomeScreen::OnFreeCoinButtonClick);
    screen.FreeCoin_Text = freeCoins;
    screen.CurrentCoins = page.AddWallet();
    page.tools.IconButton("GamesService", icon::kGamepad).OnClick(screen, &HomeScreen::OnGPGSButtonClick);
    page.tools.IconButton("Options", icon::kSettings).OnClick(screen, &HomeScreen::OnOptionsButtonClick);

    page.footer.Button("SpinToWin", "SPIN & WIN", Look::Primary, icon::kGift)
        .At(Right, 0, -4, 292, 68)
        .OnClick(screen, &HomeScreen::OnClickSpinToWin);

    const View more = page.footer.Panel("MoreGames").At(Left, 0, -4, 250, 68);
    // The text starts at 72, clear of the preview picture, which runs from 8 to 60.
    more.Heading("Text", "MORE GAMES", 32).Fill(72, 0, 12, 0);
    screen.MoreGames_Button = more.OnClick(screen, &HomeScreen::OnMoreGamesButtonClick);
    screen.MoreGames_Button->image =
        more.Picture("Preview", "ui/items/ball", ui::Fit::Cover).Round(10).At(Left, 8, 0, 52, 52);
}

}  // namespace wick::game
