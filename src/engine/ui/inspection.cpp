/*
 * Lists what shows on the screen, bottom first, and finds in that list a widget that a tap would
 * work. VisibleWidgets arranges the canvases once, describes their boxes, and puts the
 * immediate-mode items between the canvases sorted below kImmediateOrder and the rest. Whether a
 * control is tappable is asked at the middle of its rectangle, against those same arranged boxes,
 * so a covered or disabled control is listed but not tappable.
 */
#include "engine/ui/inspection.h"

#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/font/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_router.h"

namespace wick::ui {
namespace {

constexpr char kIconLeadByte = '\xEF';  // icons are characters of the private use area

std::string WordsOf(const Text& text) {
    // Only the first byte is tested. In UTF-8 0xEF leads U+F000 to U+FFFF, so a text that opens
    // with an icon counts as wordless even when words follow.
    return text.IsEnabled() && !text.text.starts_with(kIconLeadByte) ? WithoutMarkup(text.text) : "";
}

std::string FirstWordsOn(const Node& control) {
    for (const Ref<Text>& text : control.GetAllInChildren<Text>()) {
        if (std::string words = WordsOf(*text); !words.empty()) return words;
    }
    return {};
}

std::optional<VisibleWidget> Describe(const Placed& placed, const std::vector<Placed>& boxes) {
    Node& node = placed.box->node();
    VisibleWidget widget{node.Name(), {}, placed.Visible()};
    if (placed.tint.a <= 0 || IsEmpty(widget.rect)) return std::nullopt;

    bool isControl = false, isPicture = false;
    ForEachWidget(node, [&](Widget& part) {
        isControl = isControl || part.TakesPresses();
        if (const auto* image = dynamic_cast<Image*>(&part)) isPicture = isPicture || image->sprite;
        if (const auto* text = dynamic_cast<Text*>(&part)) widget.text = WordsOf(*text);
    });
    if (isControl) {
        const Ref<Selectable> selectable = node.Get<Selectable>();
        widget.text = FirstWordsOn(node);
        const Vec2 middle = widget.rect.Centre();
        // The press must come back to this very node, so a control whose middle is covered is not
        // tappable, even where its edges are free.
        widget.tappable = (!selectable || selectable->interactable) && OwnerAt(boxes, middle) == TouchOwner::Canvas &&
                          ReachAt(boxes, middle).pressed == node;
    }
    return isControl || isPicture || !widget.text.empty() ? std::optional(widget) : std::nullopt;
}

std::string NameOf(const immediate::Item& item) {
    if (!item.picture) return item.isControl ? "Button" : "Label";
    // A picture without a path is true only through its texture, so the texture can be
    // dereferenced. Without a slash, rfind gives npos and npos + 1 wraps to 0, which keeps the
    // whole name; "ui/play" gives "play".
    const std::string& path = item.picture.Path().empty() ? item.picture.Texture()->name : item.picture.Path();
    return path.substr(path.rfind('/') + 1);
}

void AddImmediateLayer(std::vector<VisibleWidget>& widgets, const std::vector<Placed>& boxes) {
    const std::vector<immediate::Item>& items = immediate::Items();
    for (const immediate::Item& item : items) {
        const Rect rect = Overlap(item.rect, item.clip);
        // The first enabled control in call order takes a press, so the search runs forwards and
        // the item is compared with that one.
        const auto taker = std::ranges::find_if(items, [&](const immediate::Item& other) {
            return other.isControl && other.enabled && other.rect.Contains(rect.Centre());
        });
        // A face is often laid over a larger, invisible control that does the same.
        const bool reached = taker != items.end() && (&*taker == &item || !taker->picture);
        const bool tappable = item.isControl && item.enabled && reached && !Input::IsWithheld() &&
                              OwnerAt(boxes, rect.Centre()) == TouchOwner::Immediate;
        if (!IsEmpty(rect)) widgets.push_back({NameOf(item), item.text, rect, tappable});
    }
}

}  // namespace

std::vector<VisibleWidget> VisibleWidgets() {
    const std::vector<Placed> boxes = ArrangeAll();
    std::vector<VisibleWidget> below, above;
    for (const Placed& placed : boxes) {
        const bool isBelow = placed.box->node().GetInParents<Canvas>()->sortOrder < kImmediateOrder;
        if (const auto widget = Describe(placed, boxes)) (isBelow ? below : above).push_back(*widget);
    }
    AddImmediateLayer(below, boxes);
    below.insert(below.end(), above.begin(), above.end());
    return below;
}

std::optional<VisibleWidget> FindTappable(std::string_view words) {
    const std::vector<VisibleWidget> widgets = VisibleWidgets();
    // The list runs from the bottom up, so searching from its end lets the topmost match win.
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), [&](const VisibleWidget& widget) {
        return widget.tappable && (EqualsIgnoreCase(widget.name, words) || EqualsIgnoreCase(widget.text, words));
    });
    return found == widgets.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace wick::ui
