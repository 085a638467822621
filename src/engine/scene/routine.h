#pragma once

// Routines: functions that wait. A component starts one, and it dies with that component or its node's activity.
//
//     Routine Umpire::Signal(UMPIRE_DECISION decision) {   // by value: references dangle after the first wait
//         co_await Seconds(0.2f);
//         co_await RaiseArm();                             // another routine, run to its end
//     }
//     StartRoutine(Signal(decision), "Signal");
//
// Never make a capturing lambda a routine: its captures are gone after the first wait.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace wick {

struct RunningRoutine;

/// What a routine waits for. Every wait gives up the rest of this frame's turn, even one of 0 seconds.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::RealSeconds;
    float seconds = 0;
    std::function<bool()> condition;
};

/// Game time: it stands still at time scale 0.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Also passes at time scale 0.
inline Wait NextFrame() {
    return RealSeconds(0);
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Asks once a frame; no wait at all when it already holds.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A started routine. Another routine can `co_await` it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. Stopped from inside its own call chain, it runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// A routine that has not started. Give it to Component::StartRoutine, or `co_await` it from another routine, where
/// it runs at once and shares its caller's fate.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}
    };

    struct CallAwaiter {
        Frame callee;
        bool await_ready() const { return !callee; }
        void await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
        WaitAwaiter await_transform(const RoutineHandle& other);
        CallAwaiter await_transform(const Routine& callee) { return {callee.frame}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace wick
