#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace wick::game {

// The wait between two spins. It is kept on the clock that ignores changes of the device's, and survives a restart.
struct WheelCooldown {
    int WaitingTime = 4 * 3600;  // seconds
    DateTime GACHAUnbiasedTimerEndTimeStamp;

    void Begin();
    void EndNow();
    void Store() const;
    // With nothing stored, a whole wait begins.
    void Reload();

    double DifferenceInTime() const;         // seconds left
    std::string TotalTimeRemaining() const;  // as in "1:05:09"; whole days are dropped
};

}  // namespace wick::game
