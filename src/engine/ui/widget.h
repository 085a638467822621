#pragma once

#include "engine/ui/box.h"

namespace wick::ui {

class Painter;

/// A finger as a widget sees it, in the widget's own box.
struct Pointer {
    Vec2 position;
    Vec2 delta;
};

/// What gives a box a look, an arrangement or a response to touch. A box may have several.
class Widget : public Component {
public:
    Box& box() const { return node().GetOrAdd<Box>(); }

    /// The size of its content, when given that width.
    virtual Vec2 Measure(float /*width*/) const { return {}; }
    /// May change the `area` of the box's children, which their anchors have already set.
    virtual void Arrange(Vec2 /*size*/) {}
    /// Multiplies the colours of the box and its children.
    virtual Color Tint() const { return kWhite; }
    virtual void Draw(Painter& /*painter*/, Vec2 /*size*/) {}

    virtual bool TakesPresses() const { return false; }
    virtual void OnPointerEnter() {}
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp() {}
    virtual void OnPointerExit() {}
    /// Released where it was pressed, with no drag in between.
    virtual void OnClick() {}

    /// A drag that starts on a child comes here too, and cancels the child's click.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag() {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag() {}
};

/// The node's enabled widgets, in the order added.
void ForEachWidget(const Node& node, const auto& visit) {
    // By index, as a visit may add components.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        auto* widget = dynamic_cast<Widget*>(node.Components()[i].get());
        if (widget && widget->IsEnabled()) visit(*widget);
    }
}

/// The boxes of the node's active children, in order.
std::vector<Box*> ActiveChildBoxes(const Node& node);

}  // namespace wick::ui
