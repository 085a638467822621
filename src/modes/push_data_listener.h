#pragma once

#include "engine/base/log.h"
#include "plugins/services/notifications/push_notification_data.h"

namespace wick::game {

// Handlers for the notifications that could open a prize wheel. Neither wheel is subscribed at present.
struct PushDataListener {
    using Data = plugins::PushNotificationData;

    static void onPushDataReceived_Reward(const Data& data) { Note("Reward: ", data); }
    static void onPushDataReceived_Remote(const Data& data) { Note("Remote data: ", data); }
    static void onPushDataReceived_Local(const Data& data) { Note("Local data: ", data); }

private:
    static void Note(const char* kind, const Data& data) { Log::Info(kind + data.DataForDeveloper().value_or("")); }
};

}  // namespace wick::game
