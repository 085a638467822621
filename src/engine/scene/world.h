#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace wick {

/// Owns the nodes and runs their components' life cycle. Internal to the engine.
class World {
public:
    static World& Current();
    ~World();

    void OpenAssembly() { ++openAssemblies; }
    void CloseAssembly();
    void Admit(Component& component);
    /// A component has become live: it is owed a first frame, or its ticks.
    void Enlist(Component& component);
    /// A component on a tick list is going: its places are emptied, and dropped by the next tick.
    void Delist(const Component& component);

    void RunFirstFrames();
    void RunFixedSteps() { RunTick(Component::kFixedSteps, &Component::OnFixedStep, "fixed step"); }
    void RunUpdates() { RunTick(Component::kUpdates, &Component::OnUpdate, "update"); }
    void RunLateUpdates() { RunTick(Component::kLateUpdates, &Component::OnLateUpdate, "late update"); }
    void RunGuiEvent() { RunTick(Component::kGuiEvents, &Component::OnGui, "GUI event"); }
    void NotifyPause(bool paused);
    void NotifyQuit();

    void DestroyLater(Node& node);
    void DestroyLater(Component& component);
    /// Dooms the roots that are not kept across scenes, or with `evenKept` all of them.
    void DoomRoots(bool evenKept);
    void DestroyDoomed();

    std::vector<Node*> roots;  // owned
    Scheduler scheduler;

private:
    // Plain pointers, so that a tick reads only the list and the components it calls: a member's `listed` bit says
    // it is here, and its destructor empties its place (Delist).
    struct TickList {
        std::vector<Component*> members;
        bool sorted = true;
    };

    static bool RunsEarlier(const Component* a, const Component* b);
    void RunTick(Component::Tick tick, void (Component::*callback)(), const char* what);
    std::vector<Ref<Component>> ActiveComponents() const;
    void Retire(const std::vector<Component*>& components);

    std::array<TickList, Component::kTickKinds> ticks;
    std::vector<Ref<Component>> heldBack, awaitingFirstFrame, doomedComponents;
    std::vector<Ref<Node>> doomedNodes;
    uint64_t lastSequence = 0;
    int openAssemblies = 0;
};

}  // namespace wick
