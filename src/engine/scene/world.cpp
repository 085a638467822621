/*
 * Takes components from admission to destruction. Admit or CloseAssembly creates them, Enlist
 * queues a live one for its first frame and afterwards for its ticks, and RunTick calls the
 * members by `order`, then by admission. Destruction is put off: DestroyLater only collects, and
 * DestroyDoomed tells and frees. Since callbacks may add, disable or doom components, the queues
 * are swapped out before use, and tick lists are walked by index with each member checked just
 * before its call.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <tuple>

#include "engine/base/per_run.h"

namespace wick {

World& World::Current() {
    return PerRun<World>();
}

// Routines and calls go first, while the components still exist. Clearing `listed` spares each
// destructor its search in Delist.
World::~World() {
    scheduler.Clear();
    for (TickList& list : ticks) {
        for (Component* member : list.members) {
            if (member) member->listed = 0;
        }
        list.members.clear();
    }
    while (!roots.empty()) delete roots.back();
}

void World::Admit(Component& component) {
    component.sequence = ++lastSequence;
    if (openAssemblies > 0) {
        heldBack.emplace_back(component);
        return;
    }
    component.assembled = true;
    component.Create();
}

// Only the outermost assembly creates. The parts are taken out first, as creating one may open
// another assembly.
void World::CloseAssembly() {
    if (--openAssemblies > 0) return;
    const std::vector<Ref<Component>> parts = std::exchange(heldBack, {});
    for (const Ref<Component>& component : parts) component->assembled = true;
    for (const Ref<Component>& component : parts) {
        // A copy that destroyed itself at creation takes the rest of its pieces with it.
        if (!component->doomed) component->Create();
    }
}

// RunFirstFrames calls this again once `started` is set, and only then do the tick lists take the
// component. Its `listed` bits keep it from being added twice.
void World::Enlist(Component& component) {
    if (!component.started) {
        awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (int tick = 0; tick < Component::kTickKinds; ++tick) {
        if ((component.declined | component.listed) & 1 << tick) continue;
        component.listed |= 1 << tick;
        ticks[tick].members.push_back(&component);
        ticks[tick].sorted = false;
    }
}

void World::Delist(const Component& component) {
    for (int tick = 0; tick < Component::kTickKinds; ++tick) {
        if (!(component.listed & 1 << tick)) continue;
        // Emptied rather than erased, as RunTick may be walking this list by index.
        std::ranges::replace(ticks[tick].members, &component, nullptr);
    }
}

bool World::RunsEarlier(const Component* a, const Component* b) {
    return std::tie(a->order, a->sequence) < std::tie(b->order, b->sequence);
}

// Goes round until none is waiting, as a first frame may bring more components to life.
void World::RunFirstFrames() {
    while (!awaitingFirstFrame.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(awaitingFirstFrame, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, RunsEarlier, &Ref<Component>::Get);
        for (const Ref<Component>& component : batch) {
            // One that was switched off and on again may be queued twice, which `started` catches.
            // One that is not live is dropped, to be enlisted anew when it comes to life.
            if (component->started || !component->live || component->doomed) continue;
            // Must come before Enlist, which would otherwise put the component back in this queue
            // instead of on the tick lists.
            component->started = true;
            Enlist(*component);
            component->Guard("first frame", [&] { component->OnFirstFrame(); });
        }
    }
}

void World::RunTick(Component::Tick tick, void (Component::*callback)(), const char* what) {
    RunFirstFrames();
    TickList& list = ticks[tick];
    const int bit = 1 << tick;
    std::erase_if(list.members, [&](Component* member) {
        if (member && member->live && !(member->declined & bit)) return false;
        // With its bit cleared, a disabled member can be enlisted again.
        if (member) member->listed &= ~bit;
        return true;
    });
    if (!std::exchange(list.sorted, true)) std::ranges::sort(list.members, RunsEarlier);

    // Those that come to life meanwhile are added at the end, and wait for the next tick.
    const std::string_view name = what;  // measured once, not once a member
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as the list may grow meanwhile.
    for (size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component* component = list.members[i];
        if (component && component->live && !component->doomed) {
            component->Guard(name, [&] { (component->*callback)(); });
        }
    }
}

std::vector<Ref<Component>> World::ActiveComponents() const {
    std::vector<Ref<Component>> components = FindComponents<Component>();
    std::erase_if(components, [](const Ref<Component>& c) { return !c->created || c->doomed; });
    std::ranges::sort(components, RunsEarlier, &Ref<Component>::Get);
    return components;
}

void World::NotifyPause(bool paused) {
    for (const Ref<Component>& c : ActiveComponents()) c->Guard("pause notice", [&] { c->OnPause(paused); });
}

void World::NotifyQuit() {
    for (const Ref<Component>& c : ActiveComponents()) c->Guard("quit notice", [&] { c->OnQuit(); });
}

void World::DestroyLater(Node& node) {
    doomedNodes.emplace_back(node);
    node.VisitComponents(true, [](Component& component) { component.doomed = true; });
}

void World::DestroyLater(Component& component) {
    doomedComponents.emplace_back(component);
}

void World::DoomRoots(bool evenKept) {
    for (Node* root : roots) {
        if (evenKept || !root->kept) root->Destroy();
    }
}

// Everything that goes together is told first and freed afterwards, so that the farewells can still read each other.
void World::DestroyDoomed() {
    // Farewells may doom more, which the next round takes.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        const std::vector<Ref<Node>> nodes = std::exchange(doomedNodes, {});
        const std::vector<Ref<Component>> loose = std::exchange(doomedComponents, {});

        std::vector<Component*> leaving;
        for (const Ref<Component>& component : loose) {
            if (component) leaving.push_back(component.Get());
        }
        for (const Ref<Node>& node : nodes) {
            if (node) node->VisitComponents(true, [&](Component& component) { leaving.push_back(&component); });
        }
        Retire(leaving);

        for (const Ref<Component>& component : loose) {
            if (!component) continue;
            std::erase_if(component->owner->components,
                          [&](const auto& held) { return held.get() == component.Get(); });
        }
        // A node that went with its parent leaves an empty Ref, and deleting null does nothing.
        for (const Ref<Node>& node : nodes) delete node.Get();
    }
}

// All are told of disabling before the first hears of destruction. Each flag is cleared before its
// callback, so a component listed both by itself and through its node is told once. Routines stop
// last, which also ends those started in a farewell.
void World::Retire(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->doomed = true;
        if (std::exchange(component->live, false)) component->Guard("disabling", [&] { component->OnDisable(); });
    }
    for (Component* component : components) {
        component->assembled = false;
        if (std::exchange(component->created, false)) component->Guard("destruction", [&] { component->OnDestroy(); });
    }
    for (Component* component : components) component->StopAllRoutines();
}

}  // namespace wick
