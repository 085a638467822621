#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/mb_singleton.h"

namespace wick::game {

// The link to the games service: sign-in, achievements, and the leaderboard of career runs.
class GPGSManager : public MBSingleton<GPGSManager> {
public:
    using VoidHandler = std::function<void()>;
    static constexpr char kTypeName[] = "GPGSManager";

    std::string UserName;

    static std::string LeaderboardId();

    bool IsGPGSLoggedIn() const;
    // Returns at once; the handler runs after a successful sign-in.
    void Login(VoidHandler afterLogin = {});
    void Logout();

    // Each signs in first when needed.
    void ShowAchievementsUI();
    void ShowLeaderBoard();

    void UnlockAchievement(const std::string& id);
    void RevealAchievement(const std::string& id);
    void IncrementAchievement(const std::string& id, int steps);
    // Reports again all that is unlocked, as some of it may have been earned while signed out.
    void ShowAllUnlockedAchievements();
    // Only a score above the best so far is posted.
    void PostScore(const std::string& leaderboardId, std::int64_t score);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLoginSuccess();
    void OnLoginFailed();
    void WhenSignedIn(VoidHandler action);

    VoidHandler Loginsuccesshandler;
};

}  // namespace wick::game
