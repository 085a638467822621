#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/ui.h"
#include "menus/theme/palette.h"

namespace wick::game::theme {

using enum ui::Anchor;

enum class Look { Primary, Secondary };

/// A handle on a node of the interface, for laying screens out in themed widgets:
///
///     const View card = page.body.Panel("Card").At(Centre, 0, 0, 600, 300);
///     screen.m_Runs = card.Heading("Runs", "0", 64).At(Top, 0, 24, 300, 70).Tint(kAccent);
///
/// Units are those of a 1280 by 720 canvas, x to the right and y down. A new child fills its parent until placed.
class View {
public:
    explicit View(Node& node) : node_(&node) { node.GetOrAdd<ui::Box>(); }

    Node& node() const { return *node_; }
    ui::Box& box() const { return node_->GetOrAdd<ui::Box>(); }
    /// The first T on it or inside it, hidden or not: a button's Text is its caption. Throws when there is none.
    template <class T>
    T& Get() const {
        return *node_->GetInChildren<T>(true);
    }
    /// So that a view can be assigned to a screen's Ref<Node>, Ref<ui::Text>, Ref<ui::Button> and so on.
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Node>) {
            return node_;
        } else {
            return Get<T>();
        }
    }

    // Placing and dressing. Each answers the same view.

    /// Pins its own `anchor` to the same place of its parent, (x, y) away.
    View At(ui::Anchor anchor, float x, float y, float width, float height) const;
    View Fill(float left, float top, float right, float bottom) const;
    View Fill(float inset) const { return Fill(inset, inset, inset, inset); }
    /// As wide as its parent less `inset` on each side; `anchor` is Top, Centre or Bottom.
    View Band(ui::Anchor anchor, float y, float height, float inset = 0) const;
    /// In a row or column. A 0 across it stretches.
    View Size(float width, float height) const;
    /// In a row or column: takes this share of the room left over.
    View Grow(float share = 1) const;
    /// As wide, or as tall, as its text or its row or column.
    View FitWidth() const;
    View FitHeight() const;
    /// Arranges its active children. A row's padding is at its ends; a column's is all round.
    View Row(float gap, ui::Anchor alignment = Centre, float padding = 0) const;
    View Column(float gap, ui::Anchor alignment = Centre, float padding = 0) const;

    View Hidden() const;
    View Blocking() const;
    /// The colour of its own text or image.
    View Tint(Color color) const;
    View Align(ui::Anchor alignment) const;
    View Wrap() const;
    View Bold() const;
    /// Leans its text or shape, as the theme's bars do.
    View Slanted() const;
    /// Under a text that lies over a picture or the match; around a shape.
    View Shadow() const;
    View Round(float radius) const;
    View Outline(Color color, float width = 2) const;
    /// Makes any view a button, if it is not one yet, and binds the handler.
    View OnClick(std::function<void()> handler) const;
    template <class Screen, class Base>
    View OnClick(Screen& screen, void (Base::*handler)()) const {
        return OnClick([target = Ref<Screen>(screen), handler] { ((*target).*handler)(); });
    }

    /// A tween for a screen's m_AnimationList, by which the view slides and fades in from `offset`, or out to it.
    Ref<ui::Tween> Enters(std::string id, Vec2 offset = {0, 40}, float delay = 0) const;
    Ref<ui::Tween> Leaves(std::string id, Vec2 offset = {0, 40}) const;
    /// Swings to that motion and back whenever it shows.
    View Pulses(ui::Motion to, float seconds = 0.6f) const;

    // Children. Each answers the new view.

    View Group(std::string name) const;
    View Shape(std::string name, Color color) const;
    /// A rounded navy card.
    View Panel(std::string name, Color color = kNavy) const;
    /// A slanted broadcast bar.
    View Bar(std::string name, Color color = kSteel) const;
    /// Keeps its proportions, and shows nothing without a sprite.
    View Picture(std::string name, std::string path = {}, ui::Fit fit = ui::Fit::Contain) const;

    // Texts are centred, and shrink to fit.

    /// In the condensed capitals, for titles and scores.
    View Heading(std::string name, std::string text, float size = 40) const;
    View Label(std::string name, std::string text, float size = 22) const;
    View Icon(std::string_view glyph, float size = 36) const;

    // Whatever takes a tap is at least 60 units each way, so that it is 44 pixels of a window 720 high also at 4:3,
    // where the canvas is 960 units high; a Switch is flipped by the larger row that it lies in. These come with a
    // size, which At or Size may change.

    /// 240 by 68. Its caption is a row, to which a coin or an icon may be added: see Caption.
    View Button(std::string name, std::string text, Look look = Look::Primary, std::string_view glyph = {}) const;
    /// 64 by 64.
    View IconButton(std::string name, std::string_view glyph, Look look = Look::Secondary) const;
    /// 240 by 68, with a coin before its text.
    View CoinButton(std::string name, std::string amount) const;
    /// 180 by 60: a ui::Toggle, amber while on. It joins the ui::ToggleGroup of this view, which is made if need be.
    View Tab(std::string name, std::string text) const;
    /// 104 by 56: a ui::Slider at 0 or 1, which its OnClick handler flips.
    View Switch(std::string name) const;
    /// A ui::Slider.
    View Progress(std::string name) const;
    /// A ui::ScrollView. Its items go into Content.
    View ScrollRow(std::string name, float gap, float padding = 40) const;
    View ScrollColumn(std::string name, float gap, float padding = 0) const;
    /// 10 wide: a ui::Scrollbar for an earlier ScrollColumn.
    View Scrollbar(std::string name, const View& scroll) const;

    /// The content of a scroll view.
    View Content() const { return View(*Get<ui::ScrollView>().content); }
    /// The row that holds a button's text.
    View Caption() const { return View(*node_->FindChild("Caption")); }

private:
    View Text(std::string name, std::string text, ui::TextStyle style) const;
    View Stack(ui::Axis axis, float gap, ui::Anchor alignment, Vec2 padding) const;
    View Scroll(std::string name, ui::Axis axis) const;

    Node* node_;
};

}  // namespace wick::game::theme
