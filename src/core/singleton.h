#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "engine/base/per_run.h"

namespace wick::game {

// Told when it has become the one instance of its type.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnInstanceCreated() = 0;
};

// The one instance of a plain class, made on first use. T keeps its constructor private and befriends Singleton<T>.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>,
                      "T has at least one accesible ctor making it impossible to enforce singleton behaviour");
        auto& state = PerRun<State>();
        const std::lock_guard lock(state.mutex);
        if (!state.instance) {
            state.beingCreated = true;
            state.instance.reset(new T);
            state.beingCreated = false;
            if constexpr (std::is_base_of_v<ISingleton, T>) state.instance->OnInstanceCreated();
        }
        return *state.instance;
    }

    static bool IsInstanceBeingCreated() { return PerRun<State>().beingCreated; }

private:
    struct State {
        std::recursive_mutex mutex;
        std::unique_ptr<T> instance;
        bool beingCreated = false;
    };
};

}  // namespace wick::game
