#pragma once

#include "engine/ui/widget.h"

namespace wick::game {

/// Makes a row of equally wide items endless: as it is dragged, items that have left at one end come round to the
/// other. It sits on the viewport's node. The row needs at least five items.
class InfinitScritp final : public ui::Widget {
public:
    bool TakesDrags() const override { return true; }
    void OnDrag(const ui::Pointer& pointer) override;

    /// Takes the size from the row's spacing and its first item.
    void SetObjeItemSize();
    /// Call it after moving the row in any other way.
    void ObjReposition() const;

    Ref<Node> content;
    int _objSize = 185;  // from one item to the next
};

}  // namespace wick::game
