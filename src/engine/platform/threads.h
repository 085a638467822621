#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

namespace wick {

/// Work beside the main thread. All game logic, and every node, stays on the main thread.
struct Threads {
    /// The thread is asked to stop and is joined when the engine quits, so `work` must watch the token.
    static void Spawn(std::function<void(std::stop_token)> work);
    /// In true time, even under a virtual clock. False when it was cut short.
    static bool Sleep(const std::stop_token& stop, double seconds);
    /// From any thread: runs on the main thread at the start of the next frame, unless the engine quits first.
    static void Post(std::function<void()> action);
    static bool IsMainThread();

    /// For the Engine.
    static void RunPosted();
    static void StopAndJoinAll();
};

/// Held while something outside the game, such as a server or the worker beside the frames, is expected to answer.
/// Under a virtual clock the frames then wait for it in true time, a frame's time at most each, so that time-outs mean
/// what they say and work beside the frames costs a run only as long as it takes.
class OutsideWait {
public:
    OutsideWait();
    OutsideWait(const OutsideWait&) = delete;
    ~OutsideWait();

    /// Whether anything is awaited, or answered and not yet taken (`UntakenAnswer`).
    static bool Any();
    /// Sleeps until no outside wait is held, or `longest` has passed in true time. True when none is held.
    static bool AwaitAnswers(std::chrono::duration<double> longest);
};

/// Held from a request until the main thread has taken its answer, so that nothing looks settled while an answer lies
/// unread. The frames do not wait for it: whatever still works for the answer holds an `OutsideWait`.
class UntakenAnswer {
public:
    UntakenAnswer();
    UntakenAnswer(const UntakenAnswer&) = delete;
    ~UntakenAnswer();
};

}  // namespace wick
