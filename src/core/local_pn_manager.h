#pragma once

#include <cstdint>
#include <vector>

#include "core/local_pn_data.h"

namespace wick::game {

// Schedules the reminders of "LocalPNData.txt" on the device. Scheduling an id replaces its earlier reminder.
class LocalPNManager {
public:
    // Registers the device for notifications.
    explicit LocalPNManager(std::vector<LocalPNInfo> entries);

    void SetAllPushNotifications() const;
    void SetOneTimeNotifications() const;
    // After the entry's own time.
    void SetNotification(eLocalPNId id) const;
    void SetNotification(eLocalPNId id, std::int64_t seconds) const;
    static void SetNotification(const LocalPNInfo& entry, std::int64_t seconds);
    static void CancelNotification(eLocalPNId id);

private:
    std::vector<LocalPNInfo> entries_;
};

}  // namespace wick::game
