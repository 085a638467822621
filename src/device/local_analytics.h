#pragma once

#include "core/analytics_service.h"
#include "engine/base/journal.h"

namespace wick::device {

// Ready at once, and sends nothing anywhere: the events go to the journal.
class LocalAnalytics : public game::AnalyticsService {
public:
    void CheckDependencies(std::function<void(const std::string&)> answer) override { answer(""); }

    void LogEvent(const std::string& name, const JsonValue::Object& parameters) override {
        Journal::Record("analytics", {{"name", name}, {"parameters", parameters}});
    }
};

}  // namespace wick::device
