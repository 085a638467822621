#pragma once

#include <deque>

#include "engine/base/named_enum.h"
#include "engine/engine.h"

namespace wick::game {

NAMED_ENUM(ACHIEVEMENTS, SERIAL_HITTER, BOUNDARY_BLASTER, POWER_HITTER, THUNDER_BLADE, BALL_BLASTER, GOLDEN_OVER_BAT,
           QUICK_HITTER, RAISE_TO_BAT, RUN_MACHINE, THUNDERWICK, TIMBERLOCK, BLADE_MASTER, GRANDOVAR, THE_DESOLATOR,
           BATSMEN_DILEMMA, BATSMEN_NIGHTMARE, THE_WRECKING_BALL, MASTER_OF_THE_BALL, WICKET_SLAYER, WICKET_MASTER,
           THE_GOLDEN_HAND, RAISE_TO_BALL, THE_BOWL_NATOR, DOT_KING, GOLDEN_OVER_BALL, NUKER, NONE);

// Lives in the match scene. Unlocks each achievement once and reports it to the games service.
class Achievement : public Component {
public:
    std::deque<ACHIEVEMENTS> achievementList;  // unlocked in this match, waiting for the plate
    bool showAchievement = false;
    float plateX = -94;
    ACHIEVEMENTS currentAchievementId = ACHIEVEMENTS::NONE;
    int count = 0;  // plates shown

    static Ref<Achievement> SharedInstance();

    void UnLock(ACHIEVEMENTS id);
    bool isUnLock(ACHIEVEMENTS id) const;

    // Slides the plate of the first waiting achievement in and out again.
    Routine moveAchievementPlate();
};

}  // namespace wick::game
