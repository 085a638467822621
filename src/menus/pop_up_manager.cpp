/*
 * Keeps the stack of open pop-ups and decides what closing one means: resuming the match,
 * returning from a screen or uncovering the pause menu. CreatePopUp shows a screen, wraps its
 * handlers with ThenExit and pushes its kind; a button or the back key then runs a wrapped
 * handler, which ends in ExitPopUp. The stack and the active flag live in per-run state, which the
 * static methods read without needing the manager.
 */
#include "menus/pop_up_manager.h"

#include "core/game_manager.h"
#include "core/navigation.h"
#include "engine/audio/sound_player.h"
#include "match/control/in_game_controller.h"
#include "menus/main.h"
#include "menus/utility.h"
#include "presentation/audio_names.h"
#include "screens/bats_man_hand_tutorial.h"

namespace wick::game {
namespace {

using Kind = PopUpBase::ePOPUPTYPE;

constexpr float kMatchVolume = 0.5f;

struct PopUps {
    Ref<PopUpManager> instance;
    std::vector<Kind> m_popupStack;
    bool m_IsPopUpActive = false;
};

bool IsStacked(Kind kind) {
    return std::ranges::count(PopUpManager::PopUpList(), kind) > 0;
}

bool MatchIsIn(INGAME_STATES state) {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    return match && match->currentState == state;
}

// The batting lesson runs the clock itself, and restarts it only while there is a ball to teach with.
bool LessonKeepsClockStopped() {
    const Ref<BatsManHandTutorial> lesson = BatsManHandTutorial::Instance();
    // An umpire's decision with the clock at zero counts as no, so ResumeMatch then sets the clock
    // going again.
    return lesson && lesson->StartTutorial && !MatchIsIn(INGAME_STATES::BATSMAN_ENTERING_GROUND) &&
           !(MatchIsIn(INGAME_STATES::UMPIRE_DECISION) && Time::Scale() == 0);
}

void ResumeMatch() {
    if (LessonKeepsClockStopped()) {
        Utility::SetTimeScale(0);
    } else if (Time::Scale() == 0) {
        // A clock that already runs keeps its speed: a time scale of 0.5 stays 0.5.
        Utility::SetTimeScale(1);
    }
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    if (const Ref<InGamecontroller> match = InGamecontroller::SharedInstance()) {
        match->node().GetOrAdd<audio::SoundPlayer>().SetVolume(kMatchVolume);
    }
}

}  // namespace

Ref<PopUpManager> PopUpManager::instance() {
    return PerRun<PopUps>().instance;
}

bool PopUpManager::IsPopUpActive() {
    return PerRun<PopUps>().m_IsPopUpActive;
}

void PopUpManager::SetIsPopUpActive(bool active) {
    PerRun<PopUps>().m_IsPopUpActive = active;
}

std::vector<Kind>& PopUpManager::PopUpList() {
    return PerRun<PopUps>().m_popupStack;
}

bool PopUpManager::IsPauseMenuActive() {
    return IsStacked(Kind::PAUSE_MENU);
}

void PopUpManager::OnCreate() {
    // Replaces the whole state, so a stack and a flag left by an earlier manager are reset too.
    PerRun<PopUps>() = {this};
    PopUpScreenList = node().GetAllInChildren<PopUpScreen>(true);
}

// Finds the first screen of that kind, or null when there is none. Callers dereference the result
// unchecked, so a kind that is opened needs a screen under this node.
Ref<PopUpScreen> PopUpManager::ScreenOf(Kind type) const {
    const auto found = std::ranges::find(PopUpScreenList, type, [](const auto& screen) { return screen->POPUPTYPE; });
    return found == PopUpScreenList.end() ? nullptr : *found;
}

PopUpManager::voidDelegate PopUpManager::ThenExit(voidDelegate handler) {
    return [this, handler = std::move(handler)] {
        if (handler) handler();
        ExitPopUp();
    };
}

void PopUpManager::CreatePopUp(Kind type, const std::string& content, const std::string& heading, voidDelegate yes,
                               voidDelegate no) {
    // A second pause would leave a hidden one stacked after Resume, and the match frozen behind it.
    if (type == Kind::PAUSE_MENU && IsPauseMenuActive()) return;
    // With the pause menu stacked, a message goes on top of it; otherwise it takes the place of
    // what was open.
    if (!IsPauseMenuActive()) DisableAllPopUp();

    PopUpScreen& screen = *ScreenOf(type);
    screen.node().SetActive(true);
    // A yes handler given for the pause menu is dropped, so the back key there does no more than
    // call ExitPopUp.
    const voidDelegate one = ThenExit(type == Kind::PAUSE_MENU ? nullptr : std::move(yes));
    const voidDelegate two = ThenExit(std::move(no));
    // The pause screen is laid out without the texts and buttons that this fills, so it is left
    // out.
    if (type != Kind::PAUSE_MENU) screen.UpdatePopupData(content, heading, one, two);
    m_DefaultButtonClickDelegate = type == Kind::TWO_BUTTON ? two : one;

    PopUpList().push_back(type);
    CurrentPopUpState = type;
    SetIsPopUpActive(true);
    Input::Disown();
}

void PopUpManager::ExitPopUp() {
    std::vector<Kind>& stack = PopUpList();
    if (stack.empty()) return;

    const bool isPause = stack.back() == Kind::PAUSE_MENU;
    // A message opened over the store is closed first; the store itself is left by a later call.
    const bool leavesStore =
        CurrentScreen() == MenuState::STORE && !IsStacked(Kind::ONE_BUTTON) && !IsStacked(Kind::TWO_BUTTON);
    if (!isPause) m_handlingPopup = false;
    if (!leavesStore) GameManager::SharedInstance()->store_popup = false;
    // The stack stays as it is on this path. With just the pause menu stacked under the store, the
    // call goes back one menu state and shows the pause menu again, and a later call from there
    // resumes the match.
    if (m_handlingPopup || leavesStore) {
        Main::MyUiMenuControl().ReturnToPreviousState();
        HandleCurrentPopUp(true);
        m_handlingPopup = false;
        return;
    }

    isPause ? ResumeMatch() : PlayUiSound(eSoundName::Select_sfx);
    stack.pop_back();
    // CurrentPopUpState still names the pop-up just popped, so this has to come before the next
    // line changes it.
    ScreenOf(CurrentPopUpState)->node().SetActive(false);
    if (!stack.empty()) CurrentPopUpState = stack.back();
    if (MatchIsIn(INGAME_STATES::BOWLER_SELECT_SCREEN)) Utility::SetTimeScale(1);
    SetIsPopUpActive(!stack.empty() && stack.back() == Kind::PAUSE_MENU);
    Input::Disown();
}

void PopUpManager::HandleCurrentPopUp(bool active) {
    if (PopUpList().empty()) return;
    ScreenOf(PopUpList().back())->node().SetActive(active);
    Input::Disown();
}

// Hides and empties without calling ResumeMatch, so a stopped clock is the caller's concern.
void PopUpManager::DisableAllPopUp() {
    if (!PopUpList().empty()) Input::Disown();
    for (const Ref<PopUpScreen>& screen : PopUpScreenList) screen->node().SetActive(false);
    PopUpList().clear();
    SetIsPopUpActive(false);
}

void PopUpManager::OnBackKeyPressed() {
    // A copy, as the handler may open the next pop-up and so replace itself.
    if (const voidDelegate answer = m_DefaultButtonClickDelegate) answer();
}

}  // namespace wick::game
