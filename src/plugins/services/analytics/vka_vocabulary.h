#pragma once

// The fixed names of the analytics stream, shared with the native library and the servers.

#include <string>

#include "engine/base/record.h"

namespace wick::plugins {

/// The events that the native library sends by itself.
struct VKAEvents {
    static constexpr const char* EVENT_RESUME = "application_resume";
    static constexpr const char* EVENT_PAUSE = "application_pause";
    static constexpr const char* EVENT_NEW_SESSION = "new_session";
    static constexpr const char* EVENT_FIRST_LAUNCH = "firstLaunch";
    static constexpr const char* EVENT_GAME_LAUNCH = "gameLaunch";
};

/// The members of one event.
struct VKAEventKeys {
    static constexpr const char* NAME = "Name";
    static constexpr const char* TIME_STAMP = "Timestamp";
    static constexpr const char* SUB_EVENT_NAME = "Subevent";
    static constexpr const char* CURRENCY_TYPE = "CurrencyType";
    static constexpr const char* CURRENCY_VALUE = "CurrencyValue";
    static constexpr const char* ACCOUNT_BALANCE = "AccountBalance";
    static constexpr const char* REFERRAL_URL = "ReferralUrl";
    static constexpr const char* NETWORK_STATUS = "NetworkStatus";
    static constexpr const char* OFFLINE = "offline";
    static constexpr const char* ONLINE = "online";
};

/// The members of the stream's configuration.
struct VKAKeys {
    static constexpr const char* STATUS = "status";
    static constexpr const char* ENABLED = "enabled";
    static constexpr const char* BULK_VKA_EVENT_CAP = "bulkVkaEventCap";
    static constexpr const char* OFFLINE_EVENT_LIMIT = "offlineEventLimit";
    static constexpr const char* STATUS_VERSION = "statusversion";
    static constexpr const char* MESSAGE = "message";
    static constexpr const char* URL_VKA = "vkaUrl";
    static constexpr const char* EVENT_FILTER_VERSION = "eventFilterVersion";
    static constexpr const char* VALID_EVENTS = "events";
    static constexpr const char* VALID_EVENT_NAME = "eventName";
    static constexpr const char* VALID_SUB_EVENTS = "subEvents";
    static constexpr const char* VALID_SUB_EVENT_NAME = "subEventName";
};

/// The members that describe the device.
struct InfoKeys {
    static constexpr const char* DEVICE_ID = "DeviceID";
    static constexpr const char* VENDOR_ID = "IdentifierForVendor";
    static constexpr const char* DEVICE_UNIQUE_ID = "UniqueIdentifier";
    static constexpr const char* MAC_ID = "MACId";
    static constexpr const char* MAC_SHA1 = "MAC_SHA1";
    static constexpr const char* PLATEFORM = "Platform";
    static constexpr const char* DEVICE = "Device";
    static constexpr const char* SESSIONS = "Sessions";
    static constexpr const char* GAME_VERSION = "GameVersion";
    static constexpr const char* GAME_ID = "GameID";
};

/// The configuration of the stream when no server has given one.
struct DefaultVKACheckJSONData {
    static OrderedMap<std::string> createOfflineVKACheckData();
    static std::string GetDefaultLocalVKAJSON();
};

}  // namespace wick::plugins
