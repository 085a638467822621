#pragma once

#include <map>
#include <string>

#include "engine/base/record.h"
#include "modes/games_service.h"

namespace wick::device {

// A games service of one player, whose record is a file in the data folder. Signing in always succeeds, unless the
// device setting "gamesService" is "fail".
class LocalGamesService : public game::GamesService {
public:
    struct Record {
        std::map<std::string, int> progress;         // per cent, by achievement id
        std::map<std::string, std::int64_t> scores;  // the best, by leaderboard id
        RECORD_FIELDS(progress, scores)
    };

    LocalGamesService();

    void Authenticate(Done done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    std::string UserName() const override { return signedIn_ ? "Captain" : ""; }
    void SignOut() override { signedIn_ = false; }
    void ReportProgress(const std::string& achievementId, int percent, Done done) override;
    void IncrementAchievement(const std::string& achievementId, int steps, Done done) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

private:
    bool Save() const;

    Record record_;
    bool signedIn_ = false;
};

}  // namespace wick::device
