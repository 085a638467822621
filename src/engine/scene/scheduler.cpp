/*
 * Runs the routines and delayed calls that components own. A routine's coroutine frames are
 * chained through `caller`, and its record's `innermost` names the one that Run resumes, until a
 * wait suspends it or the outermost frame ends. ResumeWhere makes one pass over the routines for
 * each kind of moment, and RunDueCalls does the same for calls. Stopping and cancelling only set
 * `ended`, since either may happen from inside such a pass; the entry leaves its list when a pass
 * finishes.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace wick {
namespace {

// Three frames of 1/30 s must satisfy a wait of 0.1 s, whichever way the sums round.
constexpr double kTimeSlack = 1e-6;

bool Matches(const auto& entry, const Component& owner, std::optional<std::string_view> name) {
    return !entry.ended && entry.owner.Get() == &owner && (!name || entry.name == *name);
}

// A wait that suspended its routine in this frame is not due in it, so even one of 0 seconds lasts
// until a later frame. Waits for a fixed step or the end of the frame fall to `default`, as Resume
// picks those.
bool IsDueAfterUpdate(const RunningRoutine& routine) {
    if (routine.waitFrame == Time::FrameCount()) return false;
    switch (routine.wait.kind) {
        case Wait::Kind::GameSeconds: return Time::Delta() > 0 && Time::Now() + kTimeSlack >= routine.due;
        case Wait::Kind::RealSeconds: return Time::RealNow() + kTimeSlack >= routine.due;
        case Wait::Kind::Condition: return routine.wait.condition();
        default: return false;
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->ended = true;
}

void Routine::WaitAwaiter::await_suspend(Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.due = (wait.kind == Wait::Kind::GameSeconds ? Time::Now() : Time::RealNow()) + wait.seconds;
    running.wait = std::move(wait);
    running.waitFrame = Time::FrameCount();
    running.waiting = true;
}

// `waiting` stays false, so control falls back to Run, whose loop resumes the callee at once.
// Calls between routines therefore don't nest on the machine's stack.
void Routine::CallAwaiter::await_suspend(Frame caller) const {
    callee.promise().caller = caller;
    callee.promise().running = caller.promise().running;
    caller.promise().running->innermost = callee;
}

// Runs in the caller after the callee is done, so a failure surfaces at the caller's co_await,
// where it can be caught.
void Routine::CallAwaiter::await_resume() const {
    if (callee && callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    return {Until([other] { return !other.IsRunning(); })};
}

// The routine runs up to its first wait before this returns. It is listed before that, so that
// StopRoutines finds it even during this first stretch.
RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.frame) return {};
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner;
    running->name = std::move(name);
    running->innermost = routine.frame;
    routine.frame.promise().running = running.get();
    running->root = std::move(routine);
    routines.push_back(running);
    Run(*running);
    return RoutineHandle(running);
}

void Scheduler::Run(RunningRoutine& routine) {
    routine.waiting = false;
    while (!routine.waiting) {
        const Routine::Frame frame = routine.innermost;
        frame.resume();
        if (!frame.done()) continue;  // it waits, or has called another routine

        routine.innermost = frame.promise().caller;
        if (routine.innermost) continue;
        routine.ended = true;
        // A failure gets here only when no calling routine caught it. Rethrown inside Guard, it is
        // handled like one from the component's callbacks.
        if (const std::exception_ptr failure = frame.promise().failure) {
            routine.owner->Guard("routine " + routine.name, [&] { std::rethrow_exception(failure); });
        }
        return;
    }
}

void Scheduler::StopRoutines(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& routine : routines) {
        if (Matches(*routine, owner, name)) routine->ended = true;
    }
}

void Scheduler::ResumeWhere(bool (*isDue)(const RunningRoutine&)) {
    // Those started meanwhile are added at the end, and have had their turn.
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as the list may grow meanwhile.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.owner) routine.ended = true;
        if (routine.ended) continue;
        bool due = false;
        try {
            due = isDue(routine);
        } catch (const std::exception& error) {
            routine.ended = true;
            Log::Fault(fmt::format("the wait of routine {}: {}", routine.name, error.what()));
        }
        // The condition is game code, and may itself have stopped this routine.
        if (due && !routine.ended) Run(routine);
    }

    // Unwinding a routine runs destructors, which must find the list in order.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        if (routine->ended) ended.push_back(std::move(routine));
    }
    // The moves above left null pointers. They go before `ended` leaves scope and lets go of the
    // routines.
    std::erase(routines, nullptr);
}

void Scheduler::ResumeAfterUpdate() {
    ResumeWhere(IsDueAfterUpdate);
}

void Scheduler::Resume(Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) {
        ResumeWhere([](const RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::FixedStep; });
    } else {
        ResumeWhere([](const RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::EndOfFrame; });
    }
}

void Scheduler::Schedule(Component& owner, std::string name, float delay, float interval, std::function<void()> call) {
    const double due = Time::Now() + delay;
    calls.push_back(std::make_shared<DelayedCall>(DelayedCall{owner, std::move(name), due, interval, std::move(call)}));
    earliestDue = std::min(earliestDue, due);
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& call : calls) {
        if (!Matches(*call, owner, name)) continue;
        call->ended = true;
        anyCancelled = true;
    }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return Matches(*call, owner, name); });
}

void Scheduler::RunDueCalls() {
    if (Time::Now() + kTimeSlack < earliestDue && !anyCancelled) return;
    anyCancelled = false;
    std::vector<std::shared_ptr<DelayedCall>> due;
    for (const auto& call : calls) {
        if (Time::Now() + kTimeSlack >= call->due) due.push_back(call);
    }
    if (due.size() > 1) std::ranges::stable_sort(due, {}, &DelayedCall::due);

    for (const auto& call : due) {
        // An earlier call of this pass may have cancelled this one or destroyed its owner.
        if (call->ended || !call->owner) continue;
        // Both fields are set before the call, so that a call which cancels itself stays
        // cancelled. The interval is added to the old due time, not to now: due at 1.0 and run at
        // 1.02, a call repeated every 0.5 s is next due at 1.5. However late, it runs once a pass.
        call->ended = call->interval <= 0;
        call->due += call->interval;
        call->owner->Guard(call->name, call->call);
    }
    std::erase_if(calls, [](const auto& call) { return call->ended || !call->owner; });
    earliestDue = kNever;
    for (const auto& call : calls) earliestDue = std::min(earliestDue, call->due);
}

// Each list is emptied before its entries are destroyed, so that destructors they run find it in
// order.
void Scheduler::Clear() {
    std::exchange(routines, {});
    std::exchange(calls, {});
    earliestDue = kNever;
    anyCancelled = false;
}

}  // namespace wick
