#pragma once

namespace wick::game {

// The value after `value`, going back to the first after `last`.
template <class Setting>
constexpr Setting NextInCycle(Setting value, Setting last) {
    return value >= last ? Setting{} : static_cast<Setting>(static_cast<int>(value) + 1);
}

}  // namespace wick::game
