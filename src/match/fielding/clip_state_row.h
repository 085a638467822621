#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/find_first.h"
#include "engine/base/record.h"
#include "match/fielding/event_frame_info.h"

namespace wick::game {

// One row of a fielder's or the keeper's clip table: the clip played in a state, and the events added to it.
template <class State>
struct ClipStateRow {
    State m_State = State::IDLE;
    std::string m_clipName;
    std::vector<EventFrameInfo> m_EventList;
    RECORD_FIELDS(m_State, m_clipName, m_EventList)
};

// The row of the state called `stateName`; null when there is none.
template <class Row>
const Row* FindRowOfState(const std::vector<Row>& rows, std::string_view stateName) {
    return FindFirst(
        rows, [](const Row& row) { return NameOf(row.m_State); }, stateName);
}

}  // namespace wick::game
