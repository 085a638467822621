// Finding nodes.

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace wick {
namespace {

/// Parents before children; stops at the first node for which `visit` answers true.
bool VisitActive(const std::vector<Node*>& nodes, const auto& visit) {
    for (Node* node : nodes) {
        // An inactive node hides its whole subtree, as its children are not visited.
        if (node->IsActive() && (visit(*node) || VisitActive(node->Children(), visit))) return true;
    }
    return false;
}

}  // namespace

// For "Arm/Hand", each child named Arm is tried in turn until one has a child Hand, so siblings
// may share a name. Inactive nodes are found too.
Ref<Node> Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Node> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Depth first: a match deep under the first child wins over a direct second child.
Ref<Node> Node::FindDescendant(std::string_view childName) const {
    for (Node* child : children) {
        if (child->name == childName) return child;
        if (const Ref<Node> found = child->FindDescendant(childName)) return found;
    }
    return nullptr;
}

const std::vector<Node*>& RootNodes() {
    return World::Current().roots;
}

// The first name may match an active node at any depth, and FindChild follows the rest from there.
// It ignores activity, hence the check on the result; where that fails, the search goes on.
Ref<Node> FindNode(std::string_view path) {
    const size_t slash = path.find('/');
    Ref<Node> found;
    const bool exists = VisitActive(RootNodes(), [&](Node& node) {
        if (node.Name() != path.substr(0, slash)) return false;
        found = slash == std::string_view::npos ? Ref<Node>(node) : node.FindChild(path.substr(slash + 1));
        return found && found->IsActiveInHierarchy();
    });
    // `found` may still hold an inactive node from the last try, so `exists` decides.
    return exists ? found : nullptr;
}

std::vector<Ref<Node>> FindNodesWithTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    VisitActive(RootNodes(), [&](Node& node) {
        if (node.HasTag(tag)) found.emplace_back(node);
        return false;
    });
    return found;
}

Ref<Node> FindNodeWithTag(std::string_view tag) {
    const std::vector<Ref<Node>> found = FindNodesWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

// Only the first node FindNode gives is asked; others of that name are not tried.
bool SendMessage(std::string_view nodeName, std::string_view method, const std::string& text) {
    const Ref<Node> receiver = FindNode(nodeName);
    if (receiver && receiver->SendMessage(method, text)) return true;
    Log::Warning("The message {} to '{}' has no receiver", method, nodeName);
    return false;
}

}  // namespace wick
