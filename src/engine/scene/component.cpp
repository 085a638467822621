/*
 * Carries a component through creation, enabling and disabling, and passes its routines and
 * delayed calls to the world's scheduler. Changes of state go through RefreshLive, which creates
 * the component first if need be, then compares what it should be with `live` and runs the
 * matching callback. Callbacks run under Guard, so an exception is reported and the state still
 * moves on.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace wick {
namespace {

Scheduler& TheScheduler() {
    return World::Current().scheduler;
}

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    // __cxa_demangle allocates with malloc, so the result is released with free. It is null on
    // failure, and the mangled name then serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), free);
    return name ? name.get() : mangled;
}

}  // namespace

// The world's tick lists hold plain pointers, so a component that is on one takes itself off as it goes.
Component::~Component() {
    if (listed) World::Current().Delist(*this);
}

void Component::SetEnabled(bool on) {
    enabled = on;
    RefreshLive();
}

void Component::Destroy() {
    // The exchange lets a second call pass without queueing the component twice.
    if (!std::exchange(doomed, true)) World::Current().DestroyLater(*this);
}

void Component::Create() {
    if (created || creating || !assembled || (createsLate && !owner->IsActiveInHierarchy())) return;
    // SetEnabled inside OnCreate comes back here through RefreshLive and must not start a second
    // creation; the refresh below takes up the final value.
    creating = true;
    Guard("creation", [&] { OnCreate(); });
    creating = false;
    created = true;
    RefreshLive();
    if (!doomed) Guard("pause notice", [&] { OnPause(false); });
}

void Component::RefreshLive() {
    if (!created) return Create();
    // Once doomed, a live component may stay live, but one that is not cannot become so: after
    // Destroy in OnCreate, OnEnable never comes.
    const bool shouldLive = enabled && owner->IsActiveInHierarchy() && (live || !doomed);
    if (shouldLive == live) return;
    // Set before the callbacks, so that one that calls SetEnabled compares against the new state.
    live = shouldLive;
    if (live) {
        World::Current().Enlist(*this);
        Guard("enabling", [&] { OnEnable(); });
    } else {
        Guard("disabling", [&] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (!owner->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start the routine '{}': '{}' is inactive", TypeName(*this), name, owner->Name());
        return {};
    }
    // Lets StopAllRoutines skip the scheduler when nothing was started since the last stop.
    hasRunRoutines = true;
    return TheScheduler().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(std::string_view name) {
    TheScheduler().StopRoutines(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRunRoutines, false)) TheScheduler().StopRoutines(*this);
}

void Component::CallAfter(float seconds, std::string name, std::function<void()> call) {
    TheScheduler().Schedule(*this, std::move(name), seconds, 0, std::move(call));
}

void Component::CallEvery(float firstSeconds, float intervalSeconds, std::string name, std::function<void()> call) {
    TheScheduler().Schedule(*this, std::move(name), firstSeconds, intervalSeconds, std::move(call));
}

void Component::CancelCall(std::string_view name) {
    TheScheduler().CancelCalls(*this, name);
}

void Component::CancelAllCalls() {
    TheScheduler().CancelCalls(*this);
}

bool Component::IsCallPending(std::string_view name) const {
    return TheScheduler().IsCallPending(*this, name);
}

MessageTable::Handler& MessageTable::operator[](std::string method) {
    if (!map) map = std::make_unique<Map>();
    return (*map)[std::move(method)];
}

const MessageTable::Map& MessageTable::Held() const {
    // One shared empty map, so that `find` and `end` give iterators of the same map even when no
    // method was declared.
    static const Map none;
    return map ? *map : none;
}

void Component::OnMessage(std::string method, std::function<void(const std::string&)> handler) {
    messages[std::move(method)] = std::move(handler);
}

void Component::ReportFault(std::string_view what, const std::exception& error) const {
    Log::Fault(fmt::format("{} of '{}', {}: {}", TypeName(*this), owner->Name(), what, error.what()));
}

}  // namespace wick
