/*
 * Keeps the tree of nodes and two things derived down it: whether each node is active in the
 * hierarchy, and its world pose. Activity is pushed down at once by SpreadActivity, while a pose
 * change only marks the subtree stale and WorkOutWorldPose fills it in at the next read.
 * World-space setters turn their argument into the parent's terms and go through the local
 * setters, which do the marking. New components pass through Adopt to the World, which also takes
 * the requests to destroy nodes.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace wick {

Node::Node(std::string name, Node* parent) : parent(parent), name(std::move(name)) {
    Siblings().push_back(this);
    if (!parent) return;
    layer = parent->layer;
    activeInHierarchy = parent->activeInHierarchy;
}

// Each child's destructor erases it from children, which is what brings the first loop to its end.
// Components go after the children, last added first.
Node::~Node() {
    while (!children.empty()) delete children.back();
    while (!components.empty()) components.pop_back();
    std::erase(Siblings(), this);
}

Node& Node::Create(std::string name) {
    return *new Node(std::move(name), nullptr);
}

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
    return (new Node(std::move(childName), this))->SetLocalPosition(localPosition);
}

void Node::Destroy() {
    if (!std::exchange(doomed, true)) World::Current().DestroyLater(*this);
}

void Node::KeepAcrossScenes() {
    Root().kept = true;
}

Node& Node::SetName(std::string text) {
    name = std::move(text);
    return *this;
}

Node& Node::SetTag(std::string_view text) {
    tag = text;
    return *this;
}

Node& Node::SetLayer(int value, bool withChildren) {
    layer = value;
    if (withChildren) {
        for (Node* child : children) child->SetLayer(value);
    }
    return *this;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

// Activity in the hierarchy always follows from activeSelf, so telling a node what it is already changes nothing.
Node& Node::SetActive(bool active) {
    if (active == activeSelf) return *this;
    activeSelf = active;
    RefreshActivity();
    return *this;
}

// All flags change before any callback runs, so that a callback sees the whole tree as it now is.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->RefreshLive();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // What lies below depends only on this flag and on flags of its own, so an unchanged node ends
    // the walk: switching off a parent skips a child that was already off, with all below it.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Node* child : children) child->SpreadActivity(affected);
}

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<Node*>& Node::Siblings() const {
    return parent ? parent->children : World::Current().roots;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("'" + name + "' cannot lie inside itself");
    // This and the next two lines still need the old parent: for the world pose, for the old
    // root's kept flag and for the list to leave. A node taken out of a kept tree to be a root
    // stays kept itself; under a new parent it gives the flag up.
    if (keep == Keep::WorldPose) local = newParent ? newParent->WorldPose().Relative(WorldPose()) : WorldPose();
    kept = !newParent && Root().kept;
    std::erase(Siblings(), this);
    parent = newParent.Get();
    Siblings().push_back(this);
    MarkWorldPoseStale();
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped to the size after the removal: among 4 siblings an index of 10 becomes 3, the last
    // place, and -2 becomes 0.
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

// A local pose given the very bits that it has leaves the world poses below current, as working them out again would
// give the same bits: a figure told every step to face a batsman who stands still costs no more than the telling.
Node& Node::SetLocalPose(const Pose& pose) {
    if (BitIdentical(local, pose)) return *this;
    local = pose;
    MarkWorldPoseStale();
    return *this;
}

Node& Node::SetLocalPosition(Vec3 position) {
    if (BitIdentical(local.position, position)) return *this;
    local.position = position;
    MarkWorldPoseStale();
    return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
    if (BitIdentical(local.rotation, rotation)) return *this;
    local.rotation = rotation;
    MarkWorldPoseStale();
    return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
    if (BitIdentical(local.scale, scale)) return *this;
    local.scale = scale;
    MarkWorldPoseStale();
    return *this;
}

void Node::SetPoseSource(std::function<void()> refresh) {
    poseSource = std::move(refresh);
    hasPoseSource = static_cast<bool>(poseSource);
    MarkWorldPoseStale();
}

// Taken off first, so that a watch put on twice is listed once and the list can never run in a circle.
void Node::Watch(PoseWatch& watch) {
    Unwatch(watch);
    watch.moved = true;
    watch.next = std::exchange(poseWatchers, &watch);
}

void Node::Unwatch(const PoseWatch& watch) {
    for (PoseWatch** link = &poseWatchers; *link; link = &(*link)->next) {
        if (*link != &watch) continue;
        *link = watch.next;
        return;
    }
}

void Node::MarkWorldPoseStale() {
    // Watches are raised only on the step from current to stale, so a watcher that lowers its flag
    // without reading the pose hears of no further moves until somebody reads it.
    if (!std::exchange(worldIsCurrent, false)) return;
    for (PoseWatch* watch = poseWatchers; watch; watch = watch->next) watch->moved = true;
    for (Node* child : children) child->MarkWorldPoseStale();
}

const Pose& Node::WorkOutWorldPose() const {
    // The source runs first because it may set the local pose used below; doing so marks nothing,
    // as the node is still stale. For the same reason a source that reads this node's own world
    // pose would come straight back here.
    if (hasPoseSource) poseSource();
    world = parent ? parent->WorldPose() * local : local;
    worldIsCurrent = true;
    ++worldPoseCount;
    return world;
}

Node& Node::SetPosition(Vec3 position) {
    return SetLocalPosition(parent ? parent->WorldPose().InverseTransformPoint(position) : position);
}

Node& Node::SetRotation(Quat rotation) {
    return SetLocalRotation((parent ? parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

Node& Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 towards = target - Position();
    return towards == Vec3{} ? *this : SetRotation(Quat::LookRotation(towards, up));
}

Node& Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    return SetPosition(point + turn * (Position() - point)).SetRotation(turn * Rotation());
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    added.doomed = doomed;
    // Owner and doomed must be set first, as admitting may run OnCreate at once. The reference
    // outlasts a growing list, which moves the pointers and not the components.
    World::Current().Admit(added);
    return added;
}

void Node::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const Node* child : children) {
        // Only children are tested, so the node asked is visited even when it is inactive itself.
        if (includeInactive || child->activeSelf) child->VisitComponents(includeInactive, visit);
    }
}

bool Node::SendMessage(std::string_view method, const std::string& text) {
    bool taken = false;
    // Counts by index against the current size, as a handler may add components and so move the
    // list; one added on the way is asked too.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        const auto entry = component.messages.find(method);
        if (entry == component.messages.end()) continue;
        taken = true;
        component.Guard(method, [&, handler = entry->second] { handler(text); });
    }
    return taken;
}

Assembly::Assembly() {
    World::Current().OpenAssembly();
}

Assembly::~Assembly() {
    World::Current().CloseAssembly();
}

Node& Instantiate(const Template& recipe, Ref<Node> parent) {
    const Assembly assembly;
    const std::string name = recipe.name + "(Clone)";
    Node& copy = parent ? parent->AddChild(name) : Node::Create(name);
    recipe.build(copy);
    return copy;
}

Node& Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
    // Held open around the inner call, so that OnCreate already finds the position and rotation
    // given here.
    const Assembly assembly;
    return Instantiate(recipe).SetPosition(position).SetRotation(rotation);
}

}  // namespace wick
