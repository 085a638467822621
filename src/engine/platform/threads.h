#pragma once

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

/// Held while something outside the game, such as a server, is expected to answer. Under a virtual clock the frames
/// then run no faster than real time, so that time-outs mean what they say.
class OutsideWait {
public:
    OutsideWait();
    OutsideWait(const OutsideWait&) = delete;
    ~OutsideWait();

    static bool Any();
};

}  // namespace wick
