#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace wick::game {

// What the game needs of a games service. The device installs one before the first scene.
class GamesService {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GamesService() = default;

    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserName() const = 0;
    virtual void SignOut() = 0;

    virtual void ReportProgress(const std::string& achievementId, int percent, Done done) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps, Done done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;

    // The service's own views, which lie over the game until the player closes them.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;

    // Empty until one is installed.
    static std::unique_ptr<GamesService>& Installed();
};

}  // namespace wick::game
