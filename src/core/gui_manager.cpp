/*
 * Runs the current state's handler on each GUI event and then, while the game manager's isLoading
 * is set, draws the loading screen over the result. The tip stays the same until
 * ActiveLoadingObjects draws another, while the caption moves on with each drawing.
 * ShowLoadingAnim is separate: it runs on elapsed time and writes LoadingText, which the drawn
 * screen does not read.
 */
#include "core/gui_manager.h"

#include "core/game_manager.h"
#include "menus/gui.h"

namespace wick::game {
namespace {

// The random choice takes its bound from this array's size, so a tip can be added or removed here
// alone.
constexpr const char* kTips[] = {
    "Login everyday for DAILY BONUS rewards.",
    "Try your luck in SPIN AND WIN to get Powerups and Coins.",
    "Put skills and abilities to the test in thrilling CHALLENGES.",
    "Choose to Bat or Bowl, without a toss, in QUICK MATCH.",
    "Take your team to the ultimate victory in TOURNAMENT mode.",
    "Always be on the lookout for fielder OVERTHROWS to get extra runs.",
    "LOFTED SHOTS give a guaranteed boundary when timed right.",
    "BOWL YORKERS to restrict batsman from scoring runs. ",
    "CHECK OUT STORE to get amazing Boosters.",
    "Challenge mode helps player compete for coins.",
    "Complete bonus tasks for additional coins.",
    "Challenge modes tests your skill and ability!",
    "The more the progression the higher the reward.",
};

constexpr std::array LoadingMessages = {
    "Next upgrade coming soon",
    "Earn coins to buy the Cricket Goodies in the next upgrade",
    "Multiplayer Coming Soon",
    "Advertisement supports us. Thanks for your cooperation",
    "Thank you for downloading our game",
    "Please post your feedback on Google play or on the facebook page",
};

constexpr std::array kCaptions = {"LOADING.", "LOADING..", "LOADING..."};
// Counted in GUI events, not in seconds or frames, so the caption's pace follows the rate of those
// events.
constexpr int kGuiEventsPerCaption = 30;
constexpr float kCaptionStepSeconds = 0.1f;

}  // namespace

Ref<GUIManager> GUIManager::SharedInstance() {
    return FindShared<GUIManager>();
}

std::span<const char* const> GUIManager::LoadingTips_msg() {
    return kTips;
}

void GUIManager::OnGui() {
    gui::setGUIScale();
    GameStates::RunCurrentHandler();
    // Comes after the handler, so the loading screen covers what the handler drew, and a handler
    // that sets isLoading sees it drawn in the same event.
    if (GameManager::SharedInstance()->isLoading) DrawLoadingScreen();
}

void GUIManager::DrawLoadingScreen() {
    gui::DrawTexture(0, 0, gui::kWidth, gui::kHeight, IMAGE_TYPE::TEX_COMMON_BG_TOSS);
    gui::Label(120, 437, 735, 200, kTips[loadingIndex], 25, kWhite, ui::Anchor::Centre);
    gui::Label(791, 585, 187, 55, kCaptions.at(counterforLoading / kGuiEventsPerCaption), 34, kWhite, ui::Anchor::Left);
    // Wraps at 30 * 3 = 90, which keeps the caption's index within 0 to 2: a count of 45 shows the
    // second caption, and 89 is followed by 0.
    counterforLoading = (counterforLoading + 1) % (kGuiEventsPerCaption * static_cast<int>(kCaptions.size()));
}

void GUIManager::ActiveLoadingObjects(bool active) {
    // Drawn on hiding as well as on showing, so the tip changes either way.
    loadingIndex = Random::Cosmetic().Range(0, static_cast<int>(std::size(kTips)));
    m_LoadingObject->SetActive(active);
    // Hiding leaves both backgrounds' own flags as they were; the next showing sets them again
    // from the pool.
    if (!active) return;
    const eTournament pool = GameManager::SharedInstance()->m_TournamentType;
    m_LoadingBgDay->SetActive(pool == eTournament::WQM);
    m_LoadingBgNight->SetActive(pool == eTournament::ZQP);
}

const char* GUIManager::LoadingMessage() const {
    return LoadingMessages.at(msgIndex);
}

void GUIManager::displayMessage() {
    msgIndex = (msgIndex + 1) % static_cast<int>(LoadingMessages.size());
}

void GUIManager::ShowLoadingAnim() {
    secToLoad += Time::Delta();
    if (secToLoad <= kCaptionStepSeconds) return;
    Log::Error("here");
    // The third step only resets Count. It leaves secToLoad above the limit, so the next call
    // writes the first caption without another wait.
    if (Count > 1) {
        Count = 0;
        return;
    }
    LoadingText = Count++ == 0 ? "LOADING." : "loading..";
    secToLoad = 0;
}

}  // namespace wick::game
