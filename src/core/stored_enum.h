#pragma once

#include <string>

#include "engine/engine.h"

namespace wick::game {

// A stored enumeration value. A number that names no value is logged and gives `fallback`.
template <class Enum>
Enum StoredEnum(const std::string& key, Enum fallback) {
    const auto stored = static_cast<Enum>(Prefs::GetInt(key, ToInt(fallback)));
    if (EnumFromInt<Enum>(ToInt(stored)) && ToInt(stored) >= 0) return stored;
    Log::Warning("The stored setting {} is out of range", key);
    return fallback;
}

template <class Enum>
void StoreEnum(const std::string& key, Enum value) {
    Prefs::SetInt(key, static_cast<int>(value));
}

}  // namespace wick::game
