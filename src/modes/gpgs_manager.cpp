/*
 * Keeps unlocked achievements and best scores in the local preferences and passes them on to the
 * installed games service when there is one. An action that needs the player signed in goes
 * through WhenSignedIn, which runs it at once or parks it in Loginsuccesshandler until Login's
 * callback reports success. A failed sign-in or a logout sets a preference that stops the
 * automatic sign-in at the next start.
 */
#include "modes/gpgs_manager.h"

#include <utility>

#include "modes/games_service.h"
#include "modes/gpgs_achievement.h"

namespace wick::game {
namespace {

// Set to 1 by OnLoginFailed and Logout; OnFirstFrame signs in only while it reads 0.
constexpr char kNoAutomaticSignInKey[] = "DontAskForLogin";

// Nothing is retried here: the next automatic sign-in reports everything again.
GamesService::Done LogOutcome(std::string what) {
    // The callback owns its text, as it may run after the caller's string is gone.
    return [what = std::move(what)](bool success) {
        Log::Info("Games service: {} {}", what, success ? "was accepted" : "was not accepted");
    };
}

// "wick.career_runs" becomes "Scorewick.career_runs", so each leaderboard has its own best score.
std::string BestScoreKey(const std::string& leaderboardId) {
    return "Score" + leaderboardId;
}

}  // namespace

std::unique_ptr<GamesService>& GamesService::Installed() {
    return PerRun<std::unique_ptr<GamesService>>();
}

std::string GPGSManager::LeaderboardId() {
    return DeviceSettings::Get("leaderboardId", "wick.career_runs");
}

void GPGSManager::OnCreate() {
    node().KeepAcrossScenes();
}

void GPGSManager::OnFirstFrame() {
    if (Prefs::GetInt(kNoAutomaticSignInKey) == 0) WhenSignedIn([this] { ShowAllUnlockedAchievements(); });
}

bool GPGSManager::IsGPGSLoggedIn() const {
    const auto& service = GamesService::Installed();
    return service && service->IsAuthenticated();
}

// An already signed-in player makes this return without running the handler, which is why
// WhenSignedIn checks first and runs its action itself.
void GPGSManager::Login(VoidHandler afterLogin) {
    if (IsGPGSLoggedIn()) return;
    const auto& service = GamesService::Installed();
    if (!service) return OnLoginFailed();

    // The answer may come later, so the callback checks its Ref before it touches the manager.
    service->Authenticate([self = Ref(this), afterLogin = std::move(afterLogin)](bool success) {
        if (!self) return;
        if (!success) return self->OnLoginFailed();
        // An empty argument leaves the action parked by WhenSignedIn in place.
        if (afterLogin) self->Loginsuccesshandler = afterLogin;
        self->OnLoginSuccess();
    });
}

void GPGSManager::OnLoginSuccess() {
    UserName = GamesService::Installed()->UserName();
    // The member is emptied before the call, so an action runs once and may itself park a new one.
    if (const VoidHandler handler = std::exchange(Loginsuccesshandler, {})) handler();
}

void GPGSManager::OnLoginFailed() {
    Prefs::SetInt(kNoAutomaticSignInKey, 1);
}

void GPGSManager::Logout() {
    if (const auto& service = GamesService::Installed()) service->SignOut();
    Prefs::SetInt(kNoAutomaticSignInKey, 1);
}

void GPGSManager::WhenSignedIn(VoidHandler action) {
    // Drops an action left from an earlier attempt, or a later sign-in could still run it.
    Loginsuccesshandler = {};
    if (IsGPGSLoggedIn()) return action();
    Loginsuccesshandler = std::move(action);
    Login();
}

void GPGSManager::ShowAchievementsUI() {
    // The action runs only once the player is signed in, so it uses the service without a null
    // check.
    WhenSignedIn([] { GamesService::Installed()->ShowAchievements(); });
}

void GPGSManager::ShowLeaderBoard() {
    WhenSignedIn([] { GamesService::Installed()->ShowLeaderboard(LeaderboardId()); });
}

void GPGSManager::UnlockAchievement(const std::string& id) {
    // Stored before reporting, so the unlock is kept even with no service installed.
    Prefs::SetInt(id, 1);
    if (const auto& service = GamesService::Installed()) service->ReportProgress(id, 100, LogOutcome(id));
}

// Stores nothing in the preferences, so ShowAllUnlockedAchievements does not repeat it.
void GPGSManager::RevealAchievement(const std::string& id) {
    if (const auto& service = GamesService::Installed()) service->ReportProgress(id, 0, LogOutcome(id));
}

void GPGSManager::IncrementAchievement(const std::string& id, int steps) {
    if (const auto& service = GamesService::Installed()) service->IncrementAchievement(id, steps, LogOutcome(id));
}

void GPGSManager::ShowAllUnlockedAchievements() {
    for (const GPGSAchievement& achievement : GPGSAchievement::AchievementArray) {
        if (Prefs::GetInt(achievement.id) == 1) UnlockAchievement(achievement.id);
    }
}

void GPGSManager::PostScore(const std::string& leaderboardId, std::int64_t score) {
    const auto best = ParseLong(Prefs::GetString(BestScoreKey(leaderboardId)));
    // With 1200 stored, a score of 1200 stops here and 1250 goes on. Without a readable stored
    // best, any score goes on.
    if (best && *best >= score) return;
    Prefs::SetString(BestScoreKey(leaderboardId), std::to_string(score));
    if (const auto& service = GamesService::Installed())
        service->ReportScore(leaderboardId, score, LogOutcome(leaderboardId));
}

}  // namespace wick::game
