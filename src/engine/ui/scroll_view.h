#pragma once

#include "engine/ui/stack.h"

namespace wick::ui {

/// A window on a longer child, which follows the finger and coasts. Give its box `clips`.
class ScrollView : public Widget {
public:
    /// 0 at the left end or the top, 1 at the other end.
    float Position() const;
    void SetPosition(float share);
    /// The same in canvas units, from 0 to `Range`.
    float Offset() const { return offset_; }
    void SetOffset(float offset) { offset_ = offset; }
    float Range() const;
    bool IsDragged() const { return dragged_; }

    void Arrange(Vec2 size) override;
    bool TakesDrags() const override { return true; }
    void OnBeginDrag() override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag() override { dragged_ = false; }

    Axis axis = Axis::Horizontal;
    /// A row shorter than the view lies in its middle.
    Ref<Node> content;
    /// Of the content, in canvas units a second; negative towards the far end.
    float velocity = 0;

private:
    void OnUpdate() override;
    void OnDisable() override { velocity = 0; }

    float offset_ = 0;
    float range_ = 0;  // as last arranged
    bool dragged_ = false;
    float draggedThisFrame_ = 0;
};

}  // namespace wick::ui
