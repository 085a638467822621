#include "engine/base/per_run.h"

#include <vector>

namespace wick::detail {
namespace {

std::vector<std::function<void()>>& Destructors() {
    static std::vector<std::function<void()>> destructors;
    return destructors;
}

}  // namespace

std::recursive_mutex& PerRunMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void AtEndOfRun(std::function<void()> destroy) {
    Destructors().push_back(std::move(destroy));
}

void EndRun() {
    std::unique_lock lock(PerRunMutex());
    while (!Destructors().empty()) {
        const std::function<void()> destroy = std::move(Destructors().back());
        Destructors().pop_back();
        // A destructor may wait for a thread that is itself asking for an object.
        lock.unlock();
        destroy();
        lock.lock();
    }
}

}  // namespace wick::detail
