#pragma once

#include "engine/base/named_enum.h"

namespace wick::plugins {

NAMED_ENUM(Plateform, None, Android, IOS, Amazon, TVOS_IOS, TIZEN);

/// The platforms that have the Java classes.
constexpr bool IsAndroidGroup(Plateform platform) {
    return platform == Plateform::Android || platform == Plateform::Amazon || platform == Plateform::TIZEN;
}

constexpr bool IsIosGroup(Plateform platform) {
    return platform == Plateform::IOS || platform == Plateform::TVOS_IOS;
}

}  // namespace wick::plugins
