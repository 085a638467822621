/*
 * Turns the reminder entries into notifications scheduled on the device. The public calls select
 * entries and work out a delay in seconds, then all meet in the SetNotification that takes an
 * entry, which translates the texts, cancels the id and schedules it again. The constructor
 * registers for notifications first. The entries are the manager's own copy and do not change
 * afterwards.
 */
#include "core/local_pn_manager.h"

#include <utility>

#include "core/find_first.h"
#include "engine/engine.h"
#include "engine/ui/localisation.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

using plugins::VKPluginsLogs;
using plugins::VKPushNotification;

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerDay = 86'400;

// Exactly at that time means tomorrow.
std::int64_t SecondsUntilTimeOfDay(int minutesAfterMidnight) {
    const DateTime now = Clock::LocalNow();
    const auto ahead =
        minutesAfterMidnight * kSecondsPerMinute - static_cast<std::int64_t>(now.SecondsSince(now.Date()));
    // At 20:00, an entry for 18:30 gives 66,600 - 72,000 = -5,400 seconds, and adding a day makes
    // it 81,000, or 22.5 hours.
    return ahead > 0 ? ahead : ahead + kSecondsPerDay;
}

}  // namespace

// Matches the name of the entry's type, not its id or title. Several entries can share a type, and
// the first in the list is returned; null when none has it.
const LocalPNInfo* LocalPNData::GetPNDataByName(std::string_view typeName) const {
    return FindFirst(
        data.m_LocalPNDataList, [](const LocalPNInfo& entry) { return NameOf(entry.m_Type); }, typeName);
}

LocalPNManager::LocalPNManager(std::vector<LocalPNInfo> entries) : entries_(std::move(entries)) {
    VKPluginsLogs::Log("VK Push Notification Called");
    plugins::VKPluginsManager::RegisterVKPushNotification();
}

void LocalPNManager::SetAllPushNotifications() const {
    for (const LocalPNInfo& entry : entries_) {
        // One-time entries are neither scheduled nor cancelled here, even when inactive, so this
        // call leaves their pending reminders alone.
        if (entry.m_oneTime) continue;
        // An active EVENT_BASED entry matches no branch: it waits for a caller to schedule it by
        // id.
        if (!entry.m_IsActive)
            CancelNotification(entry.m_Id);
        else if (entry.m_Type == eLocalPNType::FIXED_TIME_DAILY)
            SetNotification(entry, SecondsUntilTimeOfDay(entry.m_Time));
        else if (entry.m_Type == eLocalPNType::TIME_INTERVAL)
            SetNotification(entry, entry.m_Time * kSecondsPerMinute);
    }
}

void LocalPNManager::SetOneTimeNotifications() const {
    for (const eLocalPNId id : AllValues<eLocalPNId>()) {
        // Relies on the numbering of eLocalPNId, where the one-time ids come last. An id without
        // an entry in the list is skipped by the lookup.
        if (id >= eLocalPNId::ONE_TIME_DAY1) SetNotification(id);
    }
}

void LocalPNManager::SetNotification(eLocalPNId id) const {
    if (const auto* entry = FindFirst(entries_, &LocalPNInfo::m_Id, id))
        SetNotification(*entry, entry->m_Time * kSecondsPerMinute);
}

void LocalPNManager::SetNotification(eLocalPNId id, std::int64_t seconds) const {
    if (const auto* entry = FindFirst(entries_, &LocalPNInfo::m_Id, id)) SetNotification(*entry, seconds);
}

void LocalPNManager::SetNotification(const LocalPNInfo& entry, std::int64_t seconds) {
    // Returns before the cancellation below, so a refused call leaves a reminder scheduled earlier
    // under this id in place.
    if (seconds <= 0 || !entry.m_IsActive) return;
    VKPluginsLogs::Log("VK Push Notification Calling");
    VKPluginsLogs::Log(
        fmt::format("VK Push Notification Called  Notification Type {} Notification Time in seconds {} Notifiation "
                    "Title {} Notifiation Msg {}",
                    entry.m_Id, seconds, entry.m_TitleKey, entry.m_DescKey));

    plugins::PushNotificationData reminder;
    reminder.isLocalNotification = true;
    reminder.pnid = ToInt(entry.m_Id);
    reminder.title = ui::localisation::Translate(entry.m_TitleKey);
    reminder.message = ui::localisation::Translate(entry.m_DescKey);
    // Has to come before scheduling, since it would otherwise remove the new reminder, which has
    // the same id.
    CancelNotification(entry.m_Id);
    // The device call takes milliseconds: a 90-minute entry arrives as 5,400 seconds and leaves as
    // 5,400,000.
    VKPushNotification::ScheduleLocalNotification(reminder, seconds * 1000, "");
}

void LocalPNManager::CancelNotification(eLocalPNId id) {
    VKPushNotification::CancelLocalNotification(ToInt(id));
}

}  // namespace wick::game
