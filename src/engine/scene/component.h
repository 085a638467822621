#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace wick {

class Node;

/// The methods that SendMessage reaches on one component, by name. Few components declare any, so the table is made
/// by the first, and the others carry only a pointer.
class MessageTable {
public:
    using Handler = std::function<void(const std::string&)>;
    using Map = std::map<std::string, Handler, std::less<>>;

    Map::const_iterator find(std::string_view method) const { return Held().find(method); }
    Map::const_iterator end() const { return Held().end(); }
    Handler& operator[](std::string method);

private:
    const Map& Held() const;

    std::unique_ptr<Map> map;
};

/// A piece of behaviour on a node. Override the callbacks that you need; there is never a base version to call.
/// A constructor only takes values: the node is not there until OnCreate.
/// Each starts a cache line, which holds all that is here, so that a tick reads the table of virtual functions, the
/// flags and the node from one, and the members of a derived class start on the next.
class alignas(64) Component : public Tracked {
public:
    Node& node() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on a node that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsLive() const { return live; }
    /// Removes this component at the end of the frame; it gets no more updates meanwhile.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed; }

    ~Component() override;

    /// Lower orders get their first frame, updates and GUI events earlier; equals go by creation. 0 unless set.
    /// Set it in the constructor or while the scene is assembled.
    void SetOrder(int value) { order = value; }
    /// Puts OnCreate off until the node is first active. For a constructor, or while the scene is assembled.
    void CreateOnFirstActivation() { createsLate = true; }

    /// Runs the routine up to its first wait. On an inactive node this is a logged no-op.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls run in game time, also while the node is hidden. A delay of 0 means the next update.
    void CallAfter(float seconds, std::function<void()> call) { CallAfter(seconds, {}, std::move(call)); }
    void CallAfter(float seconds, std::string name, std::function<void()> call);
    void CallEvery(float firstSeconds, float intervalSeconds, std::string name, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Declares a method that SendMessage can reach by name.
    void OnMessage(std::string method, std::function<void(const std::string&)> handler);

    /// Runs `callback` as the engine runs its own: an exception ends it, and is a fault under this component's name.
    void Guard(std::string_view what, const auto& callback) const {
        try {
            callback();
        } catch (const std::exception& error) {
            ReportFault(what, error);
        }
    }

private:
    friend class Node;
    friend class World;

    /// Once, as soon as it is added or its Assembly ends, whether or not the node is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when it is first live, before any update.
    virtual void OnFirstFrame() {}
    // A component that leaves one of these four alone is dropped from its list, and costs nothing there.
    virtual void OnFixedStep() { Decline(kFixedSteps); }
    virtual void OnUpdate() { Decline(kUpdates); }
    virtual void OnLateUpdate() { Decline(kLateUpdates); }
    /// Twice a frame and once more for each input event: see GuiEvent.
    virtual void OnGui() { Decline(kGuiEvents); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application left or regained the foreground; also with false right after creation. Active nodes only.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    enum Tick { kFixedSteps, kUpdates, kLateUpdates, kGuiEvents, kTickKinds };
    void Decline(Tick tick) { declined |= 1 << tick; }
    void Create();
    void RefreshLive();
    void ReportFault(std::string_view what, const std::exception& error) const;

    // What the world's tick lists test and sort by comes first, so that it shares a cache line with the table of
    // virtual functions that the tick then calls through.
    uint8_t declined = 0, listed = 0;  // a bit for each Tick
    bool enabled = true, live = false, doomed = false;
    bool assembled = false, createsLate = false, creating = false, created = false, started = false;
    bool hasRunRoutines = false;
    int order = 0;
    uint64_t sequence = 0;
    Node* owner = nullptr;
    MessageTable messages;
};
static_assert(sizeof(Component) == 64, "a component's own part fills one cache line");

}  // namespace wick
