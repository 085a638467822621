#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace wick {
namespace detail {

std::recursive_mutex& PerRunMutex();
void AtEndOfRun(std::function<void()> destroy);
/// Destroys everything that PerRun made, newest first.
void EndRun();

}  // namespace detail

/// The one T of this run of the game: made on first use, on any thread, and destroyed with the Engine. Keeping static
/// state here is what lets a test quit the game and start it again in one process.
template <class T>
T& PerRun() {
    static std::atomic<T*> instance;
    if (T* made = instance.load(std::memory_order_acquire)) return *made;

    const std::lock_guard lock(detail::PerRunMutex());
    if (!instance.load()) {
        instance = new T();
        detail::AtEndOfRun([] {
            delete instance.load();
            instance = nullptr;
        });
    }
    return *instance.load();
}

}  // namespace wick
