/*
 * Lists the boxes of a node's active children, adding a box to a child that lacks one.
 */
#include "engine/ui/widget.h"

namespace wick::ui {

std::vector<Box*> ActiveChildBoxes(const Node& node) {
    std::vector<Box*> boxes;
    for (Node* child : node.Children()) {
        if (child->IsActive()) boxes.push_back(&child->GetOrAdd<Box>());
    }
    return boxes;
}

}  // namespace wick::ui
