#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/record.h"
#include "match/delivery/batsman_states.h"
#include "match/fielding/event_frame_info.h"

namespace wick::game {

// One row of the striker's clip table.
struct BatsmanStateData {
    BATSMAN_STATES m_State = BATSMAN_STATES::HOOK;
    int m_HitFrame = 0;      // the bat meets the ball
    int m_HitFrameMin = 0;   // the shot's collider comes on
    int m_HitFrameMax = 0;   // and goes off
    std::string m_clipName;  // without "Batsman@"
    bool m_IsBattingShot = false;
    bool m_IsAnimOverEventReq = false;
    Vec2 m_CollisionArea;  // width and height of the shot's collider with the older bat collision
    Vec2 m_CollisionAreaNew;

    RECORD_FIELDS(m_State, m_HitFrame, m_HitFrameMin, m_HitFrameMax, m_clipName, m_IsBattingShot, m_IsAnimOverEventReq,
                  m_CollisionArea, m_CollisionAreaNew)
};

struct BatsmanStateDataCollection {
    // Takes the rows of "BatsmanStateData.txt", unless it cannot be parsed or has none.
    void ReadDataFromPlugin();
    // Null when there is no such row.
    const BatsmanStateData* GetStateDataByName(std::string_view stateName) const;
    const BatsmanStateData* Find(BATSMAN_STATES state) const;

    std::vector<BatsmanStateData> m_BatsmanDataList;

    RECORD_FIELDS(m_BatsmanDataList)
};

}  // namespace wick::game
