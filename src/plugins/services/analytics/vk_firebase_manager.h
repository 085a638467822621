#pragma once

#include <string>

#include "engine/base/json.h"

namespace wick::plugins {

/// Passes named events to the device's analytics service.
class VKFirebaseManager {
public:
    static constexpr const char* kJavaClass = "firebase.analytics.VKFirebaseAnalyticsManager";

    /// The values are texts, numbers or flags, and keep their order.
    static void LogFirebaseAnalyticEvent(const std::string& eventName, const JsonValue::Object& eventValues = {});
};

}  // namespace wick::plugins
