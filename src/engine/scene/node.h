#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace wick {

/// A flag that a node raises whenever its world pose goes stale, its own or an ancestor's, for whoever keeps something
/// derived from the pose and would rather be told than look at the node every frame. The watcher lowers it and then
/// reads the pose, which makes it current again; while it stays current nothing can have changed.
struct PoseWatch {
    bool moved = true;
    PoseWatch* next = nullptr;  // among the node's watchers
};

/// An object of the scene: a name, a tag, a pose, children and components. Keep a Ref<Node> to one; a plain
/// reference is good until the end of the frame, as nothing is freed before then.
class Node final : public Tracked {
public:
    /// A new root, which goes when the scene is replaced.
    static Node& Create(std::string name);
    Node& AddChild(std::string name, Vec3 localPosition = {});
    /// With its children, at the end of the frame; its components get no more updates meanwhile.
    void Destroy();
    /// This node's root survives scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    Node& SetName(std::string text);
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view text) const { return tag == text; }
    Node& SetTag(std::string_view text);
    /// 0 to 31, for the cameras' masks. A new child takes its parent's.
    int Layer() const { return layer; }
    Node& SetLayer(int value, bool withChildren = true);
    /// "Toss/Toss_Umpire"
    std::string Path() const;

    bool IsActive() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Enable and disable callbacks run inside this call, and deactivating stops routines.
    Node& SetActive(bool active);

    Ref<Node> Parent() const { return parent; }
    Node& Root();
    enum class Keep { WorldPose, LocalPose };
    /// None makes it a root.
    void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPose);
    /// Copy it before a loop that adds, moves or reparents children.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for a bad index.
    Node& Child(int index) const { return *children.at(index); }
    /// A child by name or by path ("a/b"), active or not.
    Ref<Node> FindChild(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    Ref<Node> FindDescendant(std::string_view childName) const;
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so that any large index means last.
    void SetSiblingIndex(int index);

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEuler() const { return local.rotation.EulerAngles(); }
    Vec3 LocalScale() const { return local.scale; }
    Node& SetLocalPose(const Pose& pose);
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalEuler(Vec3 angles) { return SetLocalRotation(Quat::Euler(angles)); }
    Node& SetLocalScale(Vec3 scale);

    /// Kept from the last call until this node's local pose, an ancestor's or its place in the tree changes. The
    /// reference is to the kept pose, and so follows the node: copy it to hold on to the pose as it is.
    const Pose& WorldPose() const { return worldIsCurrent ? world : WorkOutWorldPose(); }
    /// Rises each time the world pose is worked out anew, and is 0 before the first time, so that whatever is derived
    /// from the pose can be kept while the count read after WorldPose() is the one that it was derived at.
    uint64_t WorldPoseCount() const { return worldPoseCount; }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return Rotation().EulerAngles(); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Node& SetPosition(Vec3 position);
    Node& SetRotation(Quat rotation);
    Node& SetEuler(Vec3 angles) { return SetRotation(Quat::Euler(angles)); }
    /// No change when the target is where the node is.
    Node& LookAt(Vec3 target, Vec3 up = kUp);
    /// Along and about the node's own axes.
    Node& Translate(Vec3 offset) { return SetPosition(Position() + Rotation() * offset); }
    Node& Rotate(Vec3 angles) { return SetLocalRotation((local.rotation * Quat::Euler(angles)).Normalized()); }
    Node& RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Called before the world pose of this node or of a descendant is worked out again, for a node that follows
    /// something worked out only on demand, such as a bone. It may set the local pose.
    void SetPoseSource(std::function<void()> refresh);
    /// Whoever feeds the pose source calls this when what it follows has changed, so that the next read asks again.
    void PoseSourceChanged() { MarkWorldPoseStale(); }
    /// The watch is raised from now on, until it is taken off. It must be taken off before it goes.
    void Watch(PoseWatch& watch);
    void Unwatch(const PoseWatch& watch);

    /// Its OnCreate runs inside this call, unless an Assembly is open.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a T, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// On this node and below, parents first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        VisitComponents(includeInactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        const std::vector<Ref<T>> found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;

    /// Calls that method of every component here that declares it. False when none does.
    bool SendMessage(std::string_view method, const std::string& text = {});

    ~Node() override;

private:
    friend class World;

    Node(std::string name, Node* parent);
    Component& Adopt(std::unique_ptr<Component> component);
    std::vector<Node*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkWorldPoseStale();
    const Pose& WorkOutWorldPose() const;

    // What reading and moving poses and switching activity touch every frame comes first and together, so that it
    // takes as few cache lines as it can; names and the pose source, which are seldom read, come last.
    // The world pose is the parent's times the local one, valid while worldIsCurrent. A node is only made current after
    // its parent, so a stale node has only stale descendants, and marking stops at the first that is stale already.
    mutable bool worldIsCurrent = false;
    bool activeSelf = true, activeInHierarchy = true, kept = false, doomed = false;
    bool hasPoseSource = false;  // poseSource is set
    mutable uint64_t worldPoseCount = 0;
    mutable Pose world;
    Node* parent;
    std::vector<Node*> children;        // owned
    PoseWatch* poseWatchers = nullptr;  // next to what marking reads
    Pose local;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    std::function<void()> poseSource;
    std::string name, tag;
};

/// While one is open, new components are held back. When it closes, all are created in the order added, so each finds
/// its fields and references already set. Scenes and templates are built inside one. One opened inside another
/// leaves its components to the outer.
class Assembly {
public:
    Assembly();
    Assembly(const Assembly&) = delete;
    ~Assembly();
};

/// A recipe for a node and all that is in it. Each copy is built afresh, so references between its pieces are its own.
struct Template {
    std::string name;
    std::function<void(Node&)> build;
};

/// A copy of the template, named with "(Clone)" after the template's name.
Node& Instantiate(const Template& recipe, Ref<Node> parent = {});
Node& Instantiate(const Template& recipe, Vec3 position, Quat rotation = {});

// Searches of the whole scene see active nodes only, and are too slow for every frame.

/// By name, or by a path ("Toss/Toss_Coin") whose first name may lie at any depth.
Ref<Node> FindNode(std::string_view path);
Ref<Node> FindNodeWithTag(std::string_view tag);
std::vector<Ref<Node>> FindNodesWithTag(std::string_view tag);
const std::vector<Node*>& RootNodes();

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Node* root : RootNodes()) {
        if (!root->IsActive()) continue;
        for (const Ref<T>& component : root->GetAllInChildren<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindComponent() {
    for (const Node* root : RootNodes()) {
        if (!root->IsActive()) continue;
        if (const Ref<T> found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
}

namespace detail {
template <class T>
struct SharedCache {
    Ref<T> found;
};
}  // namespace detail

/// The scene's one T: searched for once, and again only after it has been destroyed. The body of a SharedInstance.
template <class T>
Ref<T> FindShared() {
    Ref<T>& cached = PerRun<detail::SharedCache<T>>().found;
    if (!cached) cached = FindComponent<T>();
    return cached;
}

/// A message to an active node by name. Logs and answers false when nobody takes it.
bool SendMessage(std::string_view nodeName, std::string_view method, const std::string& text = {});

}  // namespace wick
