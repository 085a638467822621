#pragma once

#include <vector>

#include "engine/base/per_run.h"

namespace wick::render {

/// The components of one kind that are between OnEnable and OnDisable, oldest first.
template <class T>
class LiveList {
public:
    static const std::vector<T*>& All() { return PerRun<LiveList>().members_; }
    static void Add(T* component) { PerRun<LiveList>().members_.push_back(component); }
    static void Remove(T* component) { std::erase(PerRun<LiveList>().members_, component); }

private:
    std::vector<T*> members_;
};

}  // namespace wick::render
