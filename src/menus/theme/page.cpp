/*
 * Builds the frame that full screens share, and the panel of a dialog. The Page constructor lays
 * out backdrops, body, footer and header in that order, and the Add methods then put optional
 * parts into the title row, the footer and the tools row. Those methods keep no record of what
 * they made, so a second call adds a second button.
 */
#include "menus/theme/page.h"

#include "menus/main.h"

namespace wick::game::theme {
namespace {

constexpr float kHeaderHeight = 88;
constexpr float kFooterHeight = 96;
constexpr float kMargin = 40;

}  // namespace

Backdrops::Backdrops(const View& root)
    : day(root.Picture("Day", "ui/backdrops/day", ui::Fit::Cover)),
      night(root.Picture("Night", "ui/backdrops/night", ui::Fit::Cover).Hidden()) {}

// tools, titleRow and title start as root, since a View cannot be empty, and get their real nodes
// once the header exists.
Page::Page(Node& panel, std::string heading)
    : Backdrops(View(panel)),
      root(View(panel).Blocking()),
      body(root.Group("Body").At(Centre, 0, 0, 1200, 520)),
      footer(root.Group("Footer").Band(Bottom, 0, kFooterHeight, kMargin)),
      tools(root),
      titleRow(root),
      title(root) {
    const View header = root.Shape("Header", kInk.WithAlpha(0.9f)).Band(Top, 0, kHeaderHeight);
    header.Shape("Rule", kWhite.WithAlpha(0.14f)).Band(Bottom, 0, 2);
    titleRow = header.Group("TitleRow").Row(16, Left, kMargin);
    titleRow.Bar("Flash", kAccent).Size(20, 44);
    title = titleRow.Heading("Title", std::move(heading), 54).Slanted().FitWidth();
    tools = header.Group("Tools").Row(12, Right, kMargin);
}

View Page::AddBack(std::function<void()> handler) const {
    const View back = titleRow.IconButton("Back", icon::kBack);
    // To the front of the row, before the flash and the title that the constructor made.
    back.node().SetSiblingIndex(0);
    return back.OnClick(handler ? std::move(handler) : Main::BackButton_Pressed);
}

View Page::AddNext(std::string text) const {
    return footer.Button("Next", std::move(text), Look::Primary, icon::kRight).At(Right, 0, -4, 260, 68);
}

View Page::AddWallet(std::function<void()> openStore) const {
    const View wallet = tools.Shape("Wallet", kNavy).Round(30).Outline(kWhite.WithAlpha(0.2f), 1.5f).Size(210, 60);
    wallet.Picture("Coin", "ui/items/coin").At(Left, 7, 0, 46, 46);
    // The text begins at 58, past the coin's end at 7 + 46 = 53. The plus takes 8 + 40 = 48 on the
    // right, so 54 are kept free for it.
    wallet.Heading("Coins", "0", 36).Fill(58, 0, openStore ? 54 : 16, 0);
    if (openStore) {
        wallet.OnClick(std::move(openStore))
            .Shape("Plus", kGood)
            .Round(20)
            .At(Right, -8, 0, 40, 40)
            .Icon(icon::kPlus, 30);
    }
    return wallet;
}

View Dialog(const View& root, float width, float height) {
    root.Shape("Dimmer", kInk.WithAlpha(0.74f)).Blocking();
    const View panel = root.Panel("Dialog").At(Centre, 0, 0, width, height);
    // Straddles the top edge: 4 above it and 6 below.
    panel.Bar("Flash", kAccent).At(Top, 0, -4, 200, 10);

    auto& spring = panel.node().Add<ui::Tween>();
    spring.from = {.scale = 0.88f, .opacity = 0.4f};
    spring.duration = 0.2f;
    spring.ease = ui::Ease::OutBack;
    spring.restartsWhenEnabled = true;
    return panel;
}

}  // namespace wick::game::theme
