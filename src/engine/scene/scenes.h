#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace wick {

/// A scene that is on its way. `co_await load.Finished()` waits for it.
class SceneLoad {
public:
    bool IsDone() const { return *done; }
    Wait Finished() const {
        return Until([done = done] { return *done; });
    }

private:
    friend struct Scenes;
    friend struct SceneQueue;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

/// A scene is a function that makes nodes. It runs inside an Assembly, so all of a scene's components are wired before
/// any is created, and all are created before any first frame.
struct Scenes {
    enum class Mode {
        Replace,   // first destroys every node that is not kept across scenes
        Additive,  // leaves them
    };

    /// Indices follow the order of registration.
    static void Register(std::string name, std::function<void()> assemble);

    /// At the end of this frame. An unknown scene is a fault, and loads nothing.
    static void Load(std::string_view name, Mode mode = Mode::Replace);
    static void Load(int index, Mode mode = Mode::Replace);
    /// At the end of the next frame, so that a loading screen is drawn first.
    static SceneLoad LoadAsync(std::string_view name, Mode mode = Mode::Replace);

    /// The scene that last replaced the others; already while it is assembled.
    static const std::string& ActiveName();
    static int ActiveIndex();
    /// The active scene, or one added to it.
    static bool IsLoaded(std::string_view name);
    /// Raised with the scene's name once its components are created.
    static Event<const std::string&>& Loaded();

    /// For the Engine, at the end of the frame.
    static void RunDueLoads();
};

}  // namespace wick
