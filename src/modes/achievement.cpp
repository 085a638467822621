/*
 * Records unlocked achievements in the preferences and queues them for a sliding plate. UnLock
 * writes the flag, reports to the games service and appends to the queue; moveAchievementPlate
 * takes one entry from the front and animates plateX, with showAchievement telling whether the
 * plate is up.
 */
#include "modes/achievement.h"

#include "core/find_first.h"
#include "modes/gpgs_achievement.h"
#include "modes/gpgs_manager.h"

namespace wick::game {
namespace {

// In units of the virtual screen.
constexpr float kPlateHiddenX = -94;
constexpr float kPlateShownX = -3;
constexpr float kPlateSpeed = 150;  // each second

constexpr float kPlateHoldSeconds = 2;
constexpr float kGapBetweenPlatesSeconds = 0.5f;

std::string KeyOf(ACHIEVEMENTS id) {
    return "ACH_" + NameOf(id);
}

}  // namespace

Ref<Achievement> Achievement::SharedInstance() {
    return FindShared<Achievement>();
}

void Achievement::UnLock(ACHIEVEMENTS id) {
    const GPGSAchievement* listed = RowAt(GPGSAchievement::AchievementArray, ToInt(id));
    // An id without a row in the table is ignored, as is one whose flag is already stored, so
    // nothing is reported or queued twice.
    if (!listed || Prefs::GetInt(KeyOf(id)) != 0) return;
    Prefs::SetInt(KeyOf(id), 1);
    GPGSManager::Instance()->UnlockAchievement(listed->id);
    achievementList.push_back(id);
}

bool Achievement::isUnLock(ACHIEVEMENTS id) const {
    return Prefs::GetInt(KeyOf(id)) == 1;
}

Routine Achievement::moveAchievementPlate() {
    // One run shows one plate, so the routine must be started again for the next in the queue.
    if (achievementList.empty()) co_return;
    currentAchievementId = achievementList.front();
    achievementList.pop_front();
    ++count;

    showAchievement = true;
    // The 91 units at 150 a second take about 0.6 seconds at any frame rate. The loop ends just
    // past the shown position, and the way back starts from there.
    for (plateX = kPlateHiddenX; plateX <= kPlateShownX; plateX += kPlateSpeed * Time::Delta()) co_await NextFrame();
    co_await Seconds(kPlateHoldSeconds);
    for (; plateX >= kPlateHiddenX; plateX -= kPlateSpeed * Time::Delta()) co_await NextFrame();
    showAchievement = false;
    co_await Seconds(kGapBetweenPlatesSeconds);
}

}  // namespace wick::game
