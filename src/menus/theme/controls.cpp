// The theme's controls.

#include "menus/theme/view.h"

namespace wick::game::theme {
namespace {

constexpr float kCaptionSize = 36;
constexpr float kTabTextSize = 32;
constexpr Color kRim{1, 1, 1, 0.28f};

Color FaceOf(Look look) {
    return look == Look::Primary ? kAccent : kSteel;
}

Color InkOf(Look look) {
    return look == Look::Primary ? kInk : kWhite;
}

// The button's image is the face's own one, since Get looks at the node itself before its
// children. The face must therefore hold an image already.
View Pressable(const View& face) {
    face.node().Add<ui::Button>().image = face;
    return face.Outline(kRim, 1.5f);
}

}  // namespace

View View::Button(std::string name, std::string text, Look look, std::string_view glyph) const {
    const View button = Pressable(Bar(std::move(name), FaceOf(look))).Size(240, 68);
    const View caption = button.Group("Caption").Row(10, Centre, 18);
    // Fits its text, so the row can set the icon right beside it and centre the two together.
    caption.Heading("Text", std::move(text), kCaptionSize).FitWidth().Tint(InkOf(look));
    if (!glyph.empty()) caption.Icon(glyph, 32).Tint(InkOf(look));
    return button;
}

View View::IconButton(std::string name, std::string_view glyph, Look look) const {
    const View button = Pressable(Bar(std::move(name), FaceOf(look))).Round(14).Size(64, 64);
    // Bar has slanted the face already; this stands it upright again.
    button.Get<ui::Image>().slant = 0;
    button.Icon(glyph, 38).Tint(InkOf(look));
    return button;
}

View View::CoinButton(std::string name, std::string amount) const {
    const View button = Button(std::move(name), std::move(amount));
    const View disc = button.Caption().Shape("CoinDisc", kInk).Round(21).Size(42, 42);
    disc.Picture("Coin", "ui/items/coin").Fill(3);
    // Button made the text first, and the row follows the order of its children, so the disc has
    // to move to the front.
    disc.node().SetSiblingIndex(0);
    return button;
}

// Two layers carry the same text: white on steel below, dark on accent above, and the upper one
// shows while the toggle is on. The lower heading takes a copy, as the upper one moves the string
// away.
View View::Tab(std::string name, std::string text) const {
    const View tab = Bar(std::move(name), kSteel).Outline(kRim, 1.5f).Size(180, 60);
    tab.Heading("Text", text, kTabTextSize).Fill(14, 0, 14, 0);
    const View chosen = tab.Bar("On", kAccent).Hidden();
    chosen.Heading("Text", std::move(text), kTabTextSize).Fill(14, 0, 14, 0).Tint(kInk);

    auto& toggle = tab.node().Add<ui::Toggle>();
    toggle.image = tab;
    toggle.graphic = chosen;
    // The group sits on this view, not on the tab, so tabs made from the same view join one group.
    toggle.Join(node_->GetOrAdd<ui::ToggleGroup>());
    return tab;
}

View View::Switch(std::string name) const {
    const View track = Shape(std::move(name), kInk).Round(28).Outline(kRim).Size(104, 56);
    auto& slider = track.node().Add<ui::Slider>();
    slider.fill = track.Shape("On", kGood).Round(24).Fill(4);
    // A handle 42 high in a track 56 high leaves 7 above and below, the same as the 7 from the
    // right edge.
    slider.handle = track.Shape("Handle", kWhite).Round(21).At(Right, -7, 0, 42, 42);
    return track;
}

View View::Progress(std::string name) const {
    const View track = Shape(std::move(name), kInk).Round(8).Outline(kRim, 1);
    // An inset of 2 takes the corner radius from 8 to 6, so the gap stays even round the corners.
    track.node().Add<ui::Slider>().fill = track.Shape("Fill", kAccent).Round(6).Fill(2);
    return track;
}

View View::Scroll(std::string name, ui::Axis axis) const {
    const View view = Group(std::move(name));
    view.box().clips = true;
    auto& scroll = view.node().Add<ui::ScrollView>();
    scroll.axis = axis;
    scroll.content = view.Group("Content");
    return view;
}

View View::ScrollRow(std::string name, float gap, float padding) const {
    const View view = Scroll(std::move(name), ui::Axis::Horizontal);
    view.Content().Row(gap, Centre, padding).FitWidth();
    return view;
}

View View::ScrollColumn(std::string name, float gap, float padding) const {
    const View view = Scroll(std::move(name), ui::Axis::Vertical);
    view.Content().Column(gap, Top, padding).FitHeight();
    return view;
}

View View::Scrollbar(std::string name, const View& scroll) const {
    const View track = Shape(std::move(name), kInk).Round(5);
    auto& bar = track.node().Add<ui::Scrollbar>();
    bar.view = scroll;
    bar.handle = track.Shape("Handle", kAccent).Round(5);
    return track;
}

}  // namespace wick::game::theme
