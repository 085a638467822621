#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "match/fielding/event_frame_info.h"
#include "match/fielding/fielder_states.h"

namespace wick::game {

// The clip that a fielder plays in one state, and the events added to it.
struct FielderStateData {
    FIELDER_STATES m_State = FIELDER_STATES::IDLE;
    std::string m_clipName;
    std::vector<EventFrameInfo> m_EventList;
    RECORD_FIELDS(m_State, m_clipName, m_EventList)
};

struct FielderStateDataCollection {
    std::vector<FielderStateData> m_FielderDataList;
    RECORD_FIELDS(m_FielderDataList)

    // Keeps the present rows when the file gives none.
    void ReadDataFromPlugin();
    const FielderStateData* GetStateDataByName(std::string_view stateName) const;
};

}  // namespace wick::game
