#pragma once

#include <vector>

#include "engine/base/record.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// One push or local notification, as it travels between the game and the device.
struct PushNotificationData {
    PushNotificationData() = default;
    PushNotificationData(std::string pushData, bool isLocalNotification)
        : pushData(std::move(pushData)), isLocalNotification(isLocalNotification) {}

    /// From a JSON array; none when the text is empty or does not parse.
    static std::optional<std::vector<PushNotificationData>> ParseJson(const MaybeText& data);
    std::string ToJsonString() const;

    const MaybeText& DataForDeveloper() const { return pushData; }
    bool IsLocalNotification() const { return isLocalNotification; }

    int pnid = 0;
    MaybeText url, pushData, title, message, imageUrl, msgToShare, linkToShare, channelName;
    bool isLocalNotification = false;
    bool isOpenedFromPush = false;

    RECORD_FIELDS(pnid, url, pushData, title, message, imageUrl, msgToShare, linkToShare, channelName,
                  isLocalNotification, isOpenedFromPush)
};

}  // namespace wick::plugins
