/*
 * Builds the carousel's node tree in code and hands its parts to MoreGameScreen and
 * SnapController. The screen is laid out at once, while pages and dots are only templates that
 * MoreGameScreen::Init instantiates, one per game. Both orientations share the layout and differ
 * in name, canvas and banner size.
 */
#include "ads/more_games/more_game_screen.h"
#include "menus/theme/view.h"

namespace wick::game {
namespace {

using namespace theme;

// Part of each page's width and not spacing in the row. Landscape pages are 880 + 40 = 920 wide,
// portrait ones 544 + 40 = 584.
constexpr float kPageGap = 40;
// Each frame covers 0.3 of what is left. A turn of 920 units comes within the 5 units that end a
// glide after 15 frames.
constexpr float kGlideShare = 0.3f;

struct Measures {
    const char* name;
    Vec2 canvas, banner;
};

constexpr Measures kLandscape{"MoreGamesLandscape", {1280, 720}, {880, 495}};
constexpr Measures kPortrait{"MoreGamesPortrait", {720, 1280}, {544, 306}};

void LayOutPage(Node& node, Vec2 banner) {
    const View page = View(node).Size(banner.x + kPageGap, 0);
    auto& item = node.Add<MoreGameUIItem>();
    item._image = page.Picture("GameBanner", {}, ui::Fit::Cover)
                      .At(Centre, 0, -14, banner.x, banner.y)
                      .Round(18)
                      .OnClick(item, &MoreGameUIItem::OnOpenURLClick);
    // The offset follows half the banner's height, so the button keeps its distance from the
    // banner: 247.5 + 34 = 281.5 in landscape, 153 + 34 = 187 in portrait.
    const View download = page.Shape("Download", kWhite).At(Centre, 0, banner.y / 2 + 34, 280, 64).Round(32);
    // Left empty here. MoreGameUIItem::Init finds this text as the button's child and gives it the
    // game's words and colour.
    download.Heading("Label", "", 36).Fill(16, 0, 16, 0);
    item._downloadBtn = download.OnClick(item, &MoreGameUIItem::OnOpenURLClick);
    item._downloadBtn->image = download;
}

// Only a sign of where the carousel stands: it takes no touches.
void LayOutDot(Node& node) {
    const View dot = View(node).Size(16, 16);
    dot.box().takesInput = false;
    auto& toggle = node.Add<ui::Toggle>();
    toggle.image = dot.Shape("Background", kWhite).Round(8);
    toggle.graphic = dot.Shape("Checkmark", kWhite).Round(8).Hidden();
}

Ref<ui::Button> AddRoundButton(const View& parent, std::string name, std::string_view glyph, ui::Anchor anchor, Vec2 at,
                               std::function<void()> handler) {
    const View disc = parent.Shape(std::move(name), kWhite).At(anchor, at.x, at.y, 68, 68).Round(34).Shadow();
    disc.Icon(glyph, 44).Tint(kInk);
    const Ref<ui::Button> button = disc.OnClick(std::move(handler));
    // The screen recolours its buttons through this image, so it has to be the disc and not the
    // glyph on it.
    button->image = disc;
    return button;
}

void LayOutScreen(Node& node, const Measures& measures) {
    auto& screen = node.Add<MoreGameScreen>();
    const View root(node.AddChild("Canvas"));
    auto& canvas = root.node().Add<ui::Canvas>();
    canvas.referenceSize = measures.canvas;
    canvas.sortOrder = ui::kImmediateOrder + 1;
    screen.m_MoreGameCanvas = root;
    root.Shape("Ground", kInk).Blocking();

    const View viewport = root.Group("Viewport");
    // The row's spacing has to stay 0: the controller takes pages to be exactly m_pageWidth apart,
    // and any gap would push later pages further off centre.
    const View pages = viewport.Group("Pages").At(Centre, 0, 0, 0, measures.canvas.y).Row(0, Left).FitWidth();
    // Makes x the row's left edge, as the controller's sums expect, however many pages widen the
    // row.
    pages.box().pivot.x = 0;
    screen.m_ScrollViewParent = pages;
    screen.m_snapCont = viewport.node().Add<SnapController>();
    screen.m_snapCont->m_panel = pages;
    screen.m_snapCont->m_pageWidth = measures.banner.x + kPageGap;
    screen.m_snapCont->m_lerp = kGlideShare;
    // The banner's size is copied into the template, which runs later from Init, when this
    // function has long returned.
    screen.m_objMoreGameItemTemplate = {"Page", [banner = measures.banner](Node& page) { LayOutPage(page, banner); }};
    screen.m_ToggleObj = {"Dot", LayOutDot};
    screen.m_dotTrasform = root.Group("Dots").Band(Bottom, -16, 16).Row(14);

    root.Heading("Title", "MORE GAMES", 52).At(TopLeft, 40, 16, 260, 68).Align(Left);
    const View badge = root.Shape("AdBadge", kAccent).At(Top, 0, 34, 56, 32).Round(6);
    badge.Label("AdBadgeText", "AD", 20).Bold().Tint(kInk);
    screen.m_AdImage = badge;
    screen.m_btnClose =
        AddRoundButton(root, "Close", icon::kClose, TopRight, {-24, 16}, [&] { screen.OnCloseBtnClick(); });
    screen.m_btnLeft = AddRoundButton(root, "Left", icon::kLeft, Left, {24, -14}, [&] { screen.ScrollToNext(true); });
    screen.m_btnRight =
        AddRoundButton(root, "Right", icon::kRight, Right, {-24, -14}, [&] { screen.ScrollToNext(false); });
}

}  // namespace

Template MoreGameScreenTemplate(MOREGAMES_ORIENTATION orientation) {
    const Measures& measures = orientation == MOREGAMES_ORIENTATION::POTRIATE ? kPortrait : kLandscape;
    // Capturing by reference is sound because both measures are constants of the namespace and
    // outlive the template.
    return {measures.name, [&measures](Node& node) { LayOutScreen(node, measures); }};
}

}  // namespace wick::game
