#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace wick::plugins {

/// Runs, in its next update, the actions that any thread has queued. Until it is created they are dropped.
class VKMainThreadHelper final : public Component {
public:
    using Action = std::function<void()>;

    static void CreateInstance();
    static void ExecuteActionOnMainThread(Action action);
    /// For the logger. `logMsg` goes to the engine's log when the action has to be dropped.
    static void ExecuteLogsOnMainThread(Action action, const std::string& logMsg);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace wick::plugins
