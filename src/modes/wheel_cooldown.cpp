/*
 * Times the wait between spins of the wheel as a stored end time, which Begin and EndNow save as
 * soon as they change it.
 */
#include "modes/wheel_cooldown.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/stored_keys.h"

namespace wick::game {

void WheelCooldown::Begin() {
    GACHAUnbiasedTimerEndTimeStamp = Clock::UnbiasedNow().AddSeconds(WaitingTime);
    Store();
}

void WheelCooldown::EndNow() {
    GACHAUnbiasedTimerEndTimeStamp = Clock::UnbiasedNow();
    Store();
}

void WheelCooldown::Store() const {
    GameManager::WriteTimestamp(key::kWheelTime, GACHAUnbiasedTimerEndTimeStamp);
}

void WheelCooldown::Reload() {
    GACHAUnbiasedTimerEndTimeStamp =
        GameManager::ReadTimestamp(key::kWheelTime, Clock::UnbiasedNow().AddSeconds(WaitingTime));
}

double WheelCooldown::DifferenceInTime() const {
    // Positive while the wait lasts, and zero or less once it is over.
    return GACHAUnbiasedTimerEndTimeStamp.SecondsSince(Clock::UnbiasedNow());
}

std::string WheelCooldown::TotalTimeRemaining() const {
    // An ended wait is held at zero and reads 0:00:00, while 3725 seconds read 1:02:05.
    const auto seconds = static_cast<std::int64_t>(std::max(0.0, DifferenceInTime()));
    return fmt::format("{}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace wick::game
