/*
 * Binds the live events' saved record to its file, LiveEventsData.txt.
 */
#pragma once

#include "core/data_file.h"
#include "core/live_event.h"

namespace wick::game {

struct LiveEventsData : DataFile<LiveEventsSaveData> {
    LiveEventsData() : DataFile("LiveEventsData.txt") {}
};

}  // namespace wick::game
