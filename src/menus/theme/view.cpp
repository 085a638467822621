// Placing and dressing a view, and its plain children.

#include "menus/theme/view.h"

namespace wick::game::theme {
namespace {

constexpr float kPanelRadius = 14;
constexpr float kBarRadius = 4;
constexpr float kShadowReach = 16;
constexpr Color kPanelShade{0.62f, 0.64f, 0.72f, 1};
constexpr Color kBarShade{0.8f, 0.8f, 0.84f, 1};
constexpr Color kPanelRim{1, 1, 1, 0.12f};
constexpr float kEnterSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.25f;  // the set-up screens hand over after 0.3

}  // namespace

View View::At(ui::Anchor anchor, float x, float y, float width, float height) const {
    box().Place(anchor, {x, y}, {width, height});
    return *this;
}

View View::Fill(float left, float top, float right, float bottom) const {
    box().Fill(left, top, right, bottom);
    return *this;
}

// Stretched anchors make the width a difference from the parent's: an inset of 40 gives -80, so a
// parent 1280 wide yields 1200. At has to come first, as it places the box by a single anchor; the
// lines after it change only the horizontal part.
View View::Band(ui::Anchor anchor, float y, float height, float inset) const {
    At(anchor, 0, y, -2 * inset, height);
    box().anchorMin.x = 0;
    box().anchorMax.x = 1;
    box().pivot.x = 0.5f;
    return *this;
}

// Goes through At, so it replaces an earlier position with the centre. Call At or Band after it,
// not before.
View View::Size(float width, float height) const {
    return At(Centre, 0, 0, width, height);
}

View View::Grow(float share) const {
    box().grow = share;
    return *this;
}

View View::FitWidth() const {
    box().fitWidth = true;
    return *this;
}

View View::FitHeight() const {
    box().fitHeight = true;
    return *this;
}

View View::Stack(ui::Axis axis, float gap, ui::Anchor alignment, Vec2 padding) const {
    // A node has one stack: a second Row or Column changes it instead of adding another.
    auto& stack = node_->GetOrAdd<ui::Stack>();
    stack.axis = axis;
    stack.spacing = gap;
    stack.alignment = alignment;
    stack.padding = padding;
    return *this;
}

View View::Row(float gap, ui::Anchor alignment, float padding) const {
    return Stack(ui::Axis::Horizontal, gap, alignment, {padding, 0});
}

View View::Column(float gap, ui::Anchor alignment, float padding) const {
    return Stack(ui::Axis::Vertical, gap, alignment, {padding, padding});
}

View View::Hidden() const {
    node_->SetActive(false);
    return *this;
}

View View::Blocking() const {
    box().blocksTouches = true;
    return *this;
}

View View::Tint(Color color) const {
    // A text on the node itself comes first. Without one the colour goes to the first image on it
    // or inside it, and Get throws if there is none.
    const Ref<ui::Text> text = node_->Get<ui::Text>();
    (text ? text->color : Get<ui::Image>().color) = color;
    return *this;
}

// Get also searches the children, so on a button this reaches its caption. A view with no text at
// all throws.
View View::Align(ui::Anchor alignment) const {
    Get<ui::Text>().style.alignment = alignment;
    return *this;
}

View View::Wrap() const {
    Get<ui::Text>().style.wrap = true;
    return *this;
}

View View::Bold() const {
    Get<ui::Text>().style.font = kBoldFont;
    return *this;
}

// Looks only at its own node and skips what is missing, so it suits a text and a shape alike and
// does not throw.
View View::Slanted() const {
    if (const Ref<ui::Text> text = node_->Get<ui::Text>()) text->style.slanted = true;
    if (const Ref<ui::Image> image = node_->Get<ui::Image>()) image->slant = kSlant;
    return *this;
}

View View::Shadow() const {
    if (const Ref<ui::Text> text = node_->Get<ui::Text>()) text->style.shadow = true;
    if (const Ref<ui::Image> image = node_->Get<ui::Image>()) image->shadow = kShadowReach;
    return *this;
}

// Get takes the first image on the node or inside it, so without one of its own a child's is
// rounded.
View View::Round(float radius) const {
    Get<ui::Image>().radius = radius;
    return *this;
}

View View::Outline(Color color, float width) const {
    auto& image = Get<ui::Image>();
    image.outlined = true;
    image.outlineColor = color;
    image.outlineWidth = width;
    return *this;
}

// Handlers add up: a second call keeps the first one bound.
View View::OnClick(std::function<void()> handler) const {
    auto& button = node_->GetOrAdd<ui::Button>();
    // An image set earlier is kept. A node with no image of its own still becomes a button.
    if (!button.image) button.image = node_->Get<ui::Image>();
    button.boundClick.Add(std::move(handler));
    return *this;
}

Ref<ui::Tween> View::Enters(std::string id, Vec2 offset, float delay) const {
    // Add, not GetOrAdd, lets one node carry both an entering and a leaving tween.
    auto& tween = node_->Add<ui::Tween>();
    tween.id = std::move(id);
    tween.from = {.shift = offset, .opacity = 0};
    tween.duration = kEnterSeconds;
    tween.delay = delay;
    return tween;
}

Ref<ui::Tween> View::Leaves(std::string id, Vec2 offset) const {
    const Ref<ui::Tween> tween = Enters(std::move(id), offset);
    std::swap(tween->from, tween->to);
    tween->duration = kLeaveSeconds;
    tween->ease = ui::Ease::In;
    return tween;
}

View View::Pulses(ui::Motion to, float seconds) const {
    auto& tween = node_->Add<ui::Tween>();
    tween.to = to;
    tween.duration = seconds;
    tween.ease = ui::Ease::InOut;
    tween.loop = ui::Tween::Loop::BackAndForth;
    tween.restartsWhenEnabled = true;
    return *this;
}

View View::Group(std::string name) const {
    // The constructor of View gives the child its box. The handle holds a bare pointer and owns
    // nothing, so it must not be used after the node is gone.
    return View(node_->AddChild(std::move(name)));
}

View View::Shape(std::string name, Color color) const {
    const View shape = Group(std::move(name));
    shape.node().Add<ui::Image>().color = color;
    return shape;
}

View View::Panel(std::string name, Color color) const {
    const View panel = Shape(std::move(name), color).Round(kPanelRadius).Shadow().Outline(kPanelRim, 1.5f);
    panel.Get<ui::Image>().shade = kPanelShade;
    return panel;
}

View View::Bar(std::string name, Color color) const {
    const View bar = Shape(std::move(name), color).Round(kBarRadius).Slanted();
    // The accent deepens towards orange, where any other colour only darkens.
    bar.Get<ui::Image>().shade = color == kAccent ? Color{1, 0.78f, 0.6f, 1} : kBarShade;
    return bar;
}

View View::Picture(std::string name, std::string path, ui::Fit fit) const {
    const View picture = Group(std::move(name));
    auto& image = picture.node().Add<ui::RawImage>();
    image.sprite = ui::Sprite(std::move(path));
    image.fit = fit;
    return picture;
}

View View::Text(std::string name, std::string text, ui::TextStyle style) const {
    const View view = Group(std::move(name));
    auto& widget = view.node().Add<ui::Text>();
    widget.text = std::move(text);
    widget.style = style;
    return view;
}

View View::Heading(std::string name, std::string text, float size) const {
    return Text(std::move(name), std::move(text),
                {.font = kDisplayFont, .size = size, .tracking = 0.03f, .lineSpacing = 1.05f});
}

View View::Label(std::string name, std::string text, float size) const {
    return Text(std::move(name), std::move(text), {.size = size});
}

View View::Icon(std::string_view glyph, float size) const {
    // The glyph keeps the size asked for, as shrinking is off, in a square of that size; without
    // Size the child would fill its parent.
    return Text("Icon", std::string(glyph), {.font = kIconFont, .size = size, .shrinkToFit = false}).Size(size, size);
}

}  // namespace wick::game::theme
