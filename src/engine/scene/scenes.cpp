/*
 * Queues requests for scenes and carries them out later: the load calls only add a request through
 * Ask, and RunDueLoads passes those that are due to Run. A replacing load clears away the old
 * nodes before it assembles the new scene, and listeners hear of a load only once its assembly has
 * closed. All of it shares one SceneQueue, in which a scene is known by its place in the order of
 * registration.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace wick {

// A stadium frees some tens of megabytes; a menu's camera next to nothing.
constexpr long long kFreedWorthReturning = 8 << 20;

struct SceneQueue {
    struct Scene {
        std::string name;
        std::function<void()> assemble;
    };
    struct Request {
        int index;
        Scenes::Mode mode;
        int dueFrame;
        SceneLoad load;
    };

    // A deque, so that the reference Run holds to a scene stays good if its assembly registers
    // more.
    std::deque<Scene> scenes;
    std::deque<Request> requests;
    std::vector<int> loaded;  // the active scene first
    Event<const std::string&> onLoaded;

    int IndexOf(std::string_view name) const {
        const auto scene = std::ranges::find(scenes, name, &Scene::name);
        return scene == scenes.end() ? -1 : static_cast<int>(scene - scenes.begin());
    }

    SceneLoad Ask(int index, std::string_view asked, Scenes::Mode mode, int framesAhead) {
        SceneLoad load;
        if (index >= 0 && index < std::ssize(scenes)) {
            requests.push_back({index, mode, Time::FrameCount() + framesAhead, load});
        } else {
            // Done is set for an unknown scene as well, so that whoever waits for the load is not
            // kept waiting.
            Log::Fault(fmt::format("There is no scene '{}'", asked));
            *load.done = true;
        }
        return load;
    }

    void Run(const Request& request) {
        if (request.mode == Scenes::Mode::Replace) {
            const long long heldBefore = heap::BytesInUse();
            World::Current().DoomRoots(false);
            World::Current().DestroyDoomed();
            loaded.clear();
            if (heldBefore - heap::BytesInUse() >= kFreedWorthReturning) heap::ReturnFreedPages();
        }
        // Listed before assembling, so that code run by it already finds this scene by IsLoaded
        // and, after a replacing load, as the active one.
        loaded.push_back(request.index);
        const Scene& scene = scenes[request.index];
        {
            const Assembly assembly;
            Guarded("assembling " + scene.name, scene.assemble);
        }
        *request.load.done = true;
        Guarded("after loading " + scene.name, [&] { onLoaded(scene.name); });
    }
};

namespace {

SceneQueue& Queue() {
    return PerRun<SceneQueue>();
}

}  // namespace

void Scenes::Register(std::string name, std::function<void()> assemble) {
    Queue().scenes.push_back({std::move(name), std::move(assemble)});
}

void Scenes::Load(std::string_view name, Mode mode) {
    Queue().Ask(Queue().IndexOf(name), name, mode, 0);
}

void Scenes::Load(int index, Mode mode) {
    Queue().Ask(index, std::to_string(index), mode, 0);
}

SceneLoad Scenes::LoadAsync(std::string_view name, Mode mode) {
    return Queue().Ask(Queue().IndexOf(name), name, mode, 1);
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    return ActiveIndex() < 0 ? none : Queue().scenes[ActiveIndex()].name;
}

int Scenes::ActiveIndex() {
    return Queue().loaded.empty() ? -1 : Queue().loaded.front();
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::count(Queue().loaded, Queue().IndexOf(name)) > 0;
}

Event<const std::string&>& Scenes::Loaded() {
    return Queue().onLoaded;
}

void Scenes::RunDueLoads() {
    // In the order asked for; what a scene asks for while it loads waits until it has had a frame.
    auto& requests = Queue().requests;
    // Stops at the first request that is not due, even if later ones are: after a LoadAsync in
    // frame 100, a Load asked for in the same frame waits with it until 101.
    for (size_t left = requests.size(); left > 0 && requests.front().dueFrame <= Time::FrameCount(); --left) {
        const SceneQueue::Request request = requests.front();
        requests.pop_front();
        Queue().Run(request);
    }
}

}  // namespace wick
