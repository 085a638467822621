#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/json.h"

namespace wick::game {

// Where the game's named events go. The device installs one before the first scene.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Answers "" when the service is ready, or else what it lacks.
    virtual void CheckDependencies(std::function<void(const std::string& lack)> answer) = 0;
    virtual void LogEvent(const std::string& name, const JsonValue::Object& parameters) = 0;

    // Empty until one is installed.
    static std::unique_ptr<AnalyticsService>& Installed();
};

}  // namespace wick::game
