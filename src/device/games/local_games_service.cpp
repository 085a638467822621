/*
 * Keeps one player's achievements and scores in memory and writes the whole record to its file
 * whenever one improves. Reports only ever raise a value, and each calls done before it returns.
 * Signing in changes the answer to Authenticate and the user name, not what is recorded.
 */
#include "device/games/local_games_service.h"

#include <algorithm>

#include "device/games/games_service_views.h"
#include "engine/engine.h"

namespace wick::device {
namespace {

constexpr int kComplete = 100;

std::filesystem::path RecordFile() {
    return Application::DataFolder() / "games_service.json";
}

}  // namespace

LocalGamesService::LocalGamesService() {
    try {
        // With no file the record stays empty. A parse error is thrown before the assignment, so a
        // damaged file leaves it empty too, and the next Save replaces that file.
        if (const auto text = ReadFile(RecordFile(), kLargestStore)) record_ = FromJsonText<Record>(*text);
    } catch (const JsonError& error) {
        Log::Error("The games service's record is damaged, and starts afresh: {}", error.what());
    }
}

bool LocalGamesService::Save() const {
    return static_cast<bool>(WriteFileSafely(RecordFile(), ToJson(record_).Dump(2)));
}

void LocalGamesService::Authenticate(Done done) {
    signedIn_ = DeviceSettings::Get("gamesService") != "fail";
    Journal::Record("platform", {{"call", "GamesService.Authenticate"}, {"success", signedIn_}});
    done(signedIn_);
}

// Reports are kept while signed out too, as there is only ever the one player to give them to.
void LocalGamesService::ReportProgress(const std::string& achievementId, int percent, Done done) {
    Journal::Record("platform", {{"call", "GamesService.ReportProgress"}, {"id", achievementId}, {"percent", percent}});
    // An unknown id starts at 0, so a first report of 0 succeeds without a write.
    int& progress = record_.progress[achievementId];
    if (percent <= progress) return done(true);
    progress = std::min(percent, kComplete);
    done(Save());
}

void LocalGamesService::IncrementAchievement(const std::string& achievementId, int steps, Done done) {
    // Steps count as per cent: 40 and 10 steps give 50, while 90 and 20 are capped at 100.
    ReportProgress(achievementId, record_.progress[achievementId] + steps, std::move(done));
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) {
    Journal::Record("platform", {{"call", "GamesService.ReportScore"}, {"id", leaderboardId}, {"score", score}});
    std::int64_t& best = record_.scores[leaderboardId];
    if (score <= best) return done(true);
    best = score;
    done(Save());
}

void LocalGamesService::ShowAchievements() {
    OpenAchievementsView([this](const std::string& id) {
        // Looked up without the index operator, which would add an entry for each achievement
        // viewed.
        return record_.progress.contains(id) && record_.progress.at(id) >= kComplete;
    });
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    OpenLeaderboardView(UserName(), record_.scores[leaderboardId]);
}

}  // namespace wick::device
