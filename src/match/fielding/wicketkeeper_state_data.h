#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "match/fielding/event_frame_info.h"
#include "match/fielding/wicket_keeper_states.h"

namespace wick::game {

// The clip that the keeper plays in one state, and the events added to it.
struct WicketkeeperStateData {
    WICKET_KEEPER_STATES m_State = WICKET_KEEPER_STATES::IDLE;
    std::string m_clipName;
    std::vector<EventFrameInfo> m_EventList;
    RECORD_FIELDS(m_State, m_clipName, m_EventList)
};

struct WicketkeeperStateDataCollection {
    std::vector<WicketkeeperStateData> m_WicketkeeperDataList;
    RECORD_FIELDS(m_WicketkeeperDataList)

    // Keeps the present rows when the file gives none: without its events no delivery would end.
    void ReadDataFromPlugin();
    const WicketkeeperStateData* GetStateDataByName(std::string_view stateName) const;
};

}  // namespace wick::game
