/*
 * Forwards a named event to the Java analytics class, with its values packed into one JSON text.
 */
#include "plugins/services/analytics/vk_firebase_manager.h"

#include "plugins/platform/android_native_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {

void VKFirebaseManager::LogFirebaseAnalyticEvent(const std::string& eventName, const JsonValue::Object& eventValues) {
    // An event without a name is logged and dropped here, before any call crosses to Java.
    if (eventName.empty()) {
        Logs::Log("VKFirebaseManager.LogFirebaseAnalyticEvent()->>eventName is null or empty, not sending to Firebase");
        return;
    }
    AndroidNativeManager::CallWithActivity(kJavaClass, "logFirebaseEvent",
                                           {eventName, JsonHelper::SerializeObject(eventValues)});
}

}  // namespace wick::plugins
