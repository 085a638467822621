/*
 * Describes the reminders and loads their list from a data file. An entry's type decides how its
 * time is read, and its flags decide whether LocalPNManager schedules, cancels or skips it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data_file.h"
#include "engine/base/named_enum.h"

namespace wick::game {

// SetOneTimeNotifications takes every id from 2001 up, so a new repeating reminder needs a number
// below that.
NAMED_ENUM(eLocalPNId, DAILY_REWARD = 1001, SPIN_TO_WIN, NEW_DAY, INTERVAL_1, INTERVAL_2, INTERVAL_3,
           ONE_TIME_DAY1 = 2001, ONE_TIME_DAY2, ONE_TIME_DAY3, ONE_TIME_DAY4, ONE_TIME_DAY5, ONE_TIME_DAY6,
           ONE_TIME_DAY7, ONE_TIME_DAY8, ONE_TIME_DAY9, ONE_TIME_DAY10);
NAMED_ENUM(eLocalPNType, EVENT_BASED, FIXED_TIME_DAILY, TIME_INTERVAL);
NAMED_ENUM(eLocalPNAlert, NONE, AUDIO, VIBRATION, AUDIO_VIBRATION);

// One reminder that the device shows while the game is closed.
struct LocalPNInfo {
    eLocalPNId m_Id{};
    // When false, SetAllPushNotifications cancels the reminder and SetNotification refuses it.
    bool m_IsActive = true;
    eLocalPNType m_Type = eLocalPNType::EVENT_BASED;
    std::string m_TitleKey;
    std::string m_DescKey;
    eLocalPNAlert m_AlertType = eLocalPNAlert::NONE;
    // For a daily entry 1110 means 18:30; for an interval it means 18.5 hours from now.
    int m_Time = 0;  // minutes: after midnight for FIXED_TIME_DAILY, otherwise from now
    // SetAllPushNotifications passes over these entries.
    bool m_oneTime = false;
    RECORD_FIELDS(m_Id, m_IsActive, m_Type, m_TitleKey, m_DescKey, m_AlertType, m_Time, m_oneTime)
};

struct LocalPNDataWrapper {
    std::vector<LocalPNInfo> m_LocalPNDataList;
    RECORD_FIELDS(m_LocalPNDataList)
};

struct LocalPNData : DataFile<LocalPNDataWrapper> {
    LocalPNData() : DataFile("LocalPNData.txt") {}

    const LocalPNInfo* GetPNDataByName(std::string_view typeName) const;
};

}  // namespace wick::game
