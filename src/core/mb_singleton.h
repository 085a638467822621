#pragma once

#include <type_traits>

#include "core/debug_utils.h"
#include "core/singleton.h"
#include "engine/engine.h"

namespace wick::game {

// The base of a component that exists once: the one in the loaded scenes, or else one made on demand and kept for the
// run. T names itself in `kTypeName`. Like every component it belongs to the main thread.
template <class T>
class MBSingleton : public Component {
public:
    // None once an instance has been destroyed, so that nothing is made again while the application quits.
    static Ref<T> Instance() {
        auto& state = PerRun<State>();
        if (state.applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                T::kTypeName);
            return nullptr;
        }
        if (!state.instance) FindOrCreate(state.instance);
        return state.instance;
    }

    virtual void Initialize() { PerRun<State>().applicationIsQuitting = false; }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    void OnDestroy() override { PerRun<State>().applicationIsQuitting = true; }

    static void FindOrCreate(Ref<T>& instance) {
        constexpr int kLogColour = 3;
        const auto found = FindComponents<T>();
        instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            return Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                "the scene might fix it.");
        }

        if (instance) {
            DebugUtils::Log("[Singleton] Using instance already created: " + instance->node().Name(), kLogColour);
        } else {
            Node& holder = Node::Create(std::string("(singleton) ") + T::kTypeName);
            holder.KeepAcrossScenes();
            instance = holder.Add<T>();
            DebugUtils::Log(fmt::format("[Singleton] An instance of {} is needed in the scene, so '{}' was created and "
                                        "survives scene loads.",
                                        T::kTypeName, holder.Name()),
                            kLogColour);
        }
        if constexpr (std::is_base_of_v<ISingleton, T>) instance->OnInstanceCreated();
    }
};

}  // namespace wick::game
