/*
 * Carries actions from any thread to the main thread through a queue guarded by a mutex.
 * CreateInstance opens the queue and adds the component, whose update empties it. Before that, Add
 * refuses actions and the callers log the loss.
 */
#include "plugins/root/vk_main_thread_helper.h"

#include <mutex>

#include "engine/engine.h"

namespace wick::plugins {
namespace {

// Outside the component, because other threads may not touch a node.
struct Queue {
    std::mutex lock;
    bool isServed = false;
    std::vector<VKMainThreadHelper::Action> actions;

    bool Add(VKMainThreadHelper::Action action) {
        const std::scoped_lock guard(lock);
        if (isServed) actions.push_back(std::move(action));
        return isServed;
    }
    std::vector<VKMainThreadHelper::Action> Take() {
        const std::scoped_lock guard(lock);
        // Swapping the list out lets the actions run without the lock, so one that queues another
        // does not deadlock; the new one waits for the next update.
        return std::exchange(actions, {});
    }
};

}  // namespace

void VKMainThreadHelper::CreateInstance() {
    auto& queue = PerRun<Queue>();
    std::unique_lock guard(queue.lock);
    if (std::exchange(queue.isServed, true)) return;
    // std::mutex is not recursive, so anything that queued an action during the node's creation
    // would block if the lock were still held.
    guard.unlock();
    Node::Create("VKMainThreadHelper").Add<VKMainThreadHelper>();
}

void VKMainThreadHelper::ExecuteActionOnMainThread(Action action) {
    if (!PerRun<Queue>().Add(std::move(action))) {
        Log::Info("VKMainThreadHelper->>ExecuteActionOnMainThread->>Not Initialized");
    }
}

void VKMainThreadHelper::ExecuteLogsOnMainThread(Action action, const std::string& logMsg) {
    if (Application::IsEditor() && Threads::IsMainThread()) return action();
    // The action is moved away even when it is refused, which is why the fallback below needs
    // logMsg.
    if (PerRun<Queue>().Add(std::move(action))) return;
    Log::Info("VKMainThreadHelper->>ExecuteOnMainThread->>Not Initialized");
    Log::Info("VK_Logger: {}", logMsg);
}

void VKMainThreadHelper::OnCreate() {
    node().KeepAcrossScenes();
}

void VKMainThreadHelper::OnUpdate() {
    for (const Action& action : PerRun<Queue>().Take()) Guard("a queued action", action);
}

}  // namespace wick::plugins
