/*
 * Moves the game between the menus and a match: it saves progress, swaps the audio set, loads a
 * scene and sets the game state, often after a short wait. LoadLevel leads into a match by way of
 * a loading screen, and the two ways back to the menu both end in GoToMainMenuScene. Because state
 * changes can be delayed, a newer move has to silence older ones. CancelAllCalls does so for the
 * menu call, and stopAllCoroutine for the StateDelay routines.
 */
#include <algorithm>
#include <utility>

#include "ads/vk_iron_source_manager.h"
#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/navigation.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "menus/gui.h"
#include "menus/main.h"
#include "menus/utility.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

constexpr float kLoadingScreenSeconds = 1;
constexpr float kMenuSettleSeconds = 0.2f;
constexpr float kTapWaitSeconds = 0.5f;

void SwitchSounds(const std::string& set, const std::string& snapshot) {
    const auto audio = AudioManager::Instance();
    audio->UnloadAudioGroups();
    audio->LoadAudioGroups(set);
    audio->SetMixerSnapshot(snapshot, 0);
}

}  // namespace

void GameManager::LoadLevel(const std::string& levelName) {
    // A return to the menu that is still settling must not take the game state away from the new match.
    CancelAllCalls();
    // A screen that was left by the back key or by resuming has not taken its banner away.
    VKIronSourceManager::DestroyBannerAd();
    if (render::Camera::Main()) AudioManager::Instance()->StopAudio(eAudioSource::MENU_MUSIC);
    GUIManager::SharedInstance()->ActiveLoadingObjects(true);
    isLoading = true;
    // Stored before OnApplicationKill, because OnQuit ends with Prefs::Save and so writes the
    // prefix out with the rest.
    Prefs::SetString("DataPrefix", DataPrefix);
    OnApplicationKill();
    // kMatch only asks for a match and is not itself loaded here; the steps below load one of the
    // stadium scenes instead.
    if (levelName != scene::kMatch) return Scenes::Load(levelName);

    PlayUiSound(eSoundName::BUTTON_CLICK_NEGATIVE);
    ShowScreen(MenuState::INGAME);
    SwitchSounds("Audio_Ingame", "InGame");

    // The default index is -1 when no usable one was configured, so the range check has to come
    // after this assignment; -1 then becomes ground 0.
    if (SkipStadiumSelection()) GroundIndex = iDefaultStadiumIndexToSkipSelection;
    if (GroundIndex < 0 || GroundIndex >= kStadiumCount) {
        Log::Error("There is no ground {}; playing at the first", GroundIndex);
        GroundIndex = 0;
    }
    Prefs::SetInt(Key(SavedMatchPrefs::kGround), GroundIndex);
    StartRoutine(WaitForLoadingScreen(scene::kStadiums[GroundIndex]));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference would dangle after the wait.
Routine GameManager::WaitForLoadingScreen(std::string scene) {
    co_await Seconds(kLoadingScreenSeconds);
    Scenes::Load(scene);
}

// Also called by LoadLevel, so it has to leave the game fit to run on. The flag and the data are
// set before OnQuit, which flushes the settings.
void GameManager::OnApplicationKill() {
    SetSavedGameExistFlag(DataPrefix, true);
    SaveData();
    OnQuit();
}

void GameManager::HideHomeScreen() {
    if (objHomeScreen) objHomeScreen->SetActive(false);
}

void GameManager::InGame() {
    const auto match = InGamecontroller::SharedInstance();
    if (match && showingHandTutorial.Get() == 0) match->UpdateState();
    // `started` is bound to a key that contains the data prefix. When the prefix changes, it is
    // bound again; otherwise the flag of the former mode would be read and set.
    if (started.Key().empty() || startedKeyPrefix != DataPrefix) {
        startedKeyPrefix = DataPrefix;
        started = PrefsInt(Key(SavedMatchPrefs::kStarted));
    }
    if (started.Get() == 0) started.Set(1);
}

void GameManager::GoToMainMenuScene() {
    SwitchSounds("Audio_Menu", "Menu");

    const auto match = InGamecontroller::SharedInstance();
    // Taking the flag clears it, so one finished match is announced at most once, even if the menu
    // is entered again. A draw gets the music but no voice.
    const bool isResultOnShow = std::exchange(isResultSoundDue, false);
    if (isResultOnShow && Main::Canvas() && match && match->currentState == INGAME_STATES::MATCH_END) {
        const auto audio = AudioManager::Instance();
        const auto verdict = isPlayerTeamWin ? eSoundName::YOU_WIN : eSoundName::YOU_LOST;
        if (!isMatchDraw) audio->PlayAudio(node(), eAudioSource::VOICE_COMM1, verdict);
        audio->PlayAudio(*Main::Canvas(), eAudioSource::INGAME_MUSIC, eSoundName::YOUWIN_MUSIC, true);
    }

    Scenes::Load(scene::kMainMenu);
    // The callback may use `this` after the scene change because OnCreate keeps this node across
    // scenes.
    CallAfter(kMenuSettleSeconds, [this] { DelayLoad(); });
}

void GameManager::DelayLoad() {
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}

void GameManager::OnPauseMainMenuClick() {
    ShowLoadingAnim();
    SetSavedGameExistFlag(DataPrefix, true);
    PushScreen(MenuState::MAIN_MENU);
    GoToMainMenuScene();
    SaveData();
    if (Time::Scale() == 0) Utility::SetTimeScale(1);
}

void GameManager::GoTOMainMenu() {
    setTimeScale(1);
    SetSavedGameExistFlag(DataPrefix, true);
    SaveData();
    ClearBackKeyLatches();
    // Set together with StopAllRoutines, so that a StateDelay which still reaches its check leaves
    // the state alone. setGameStateAfter lowers the flag for the next wait.
    stopAllCoroutine = true;
    StopAllRoutines();
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    if (const auto screenshot = FindNode("ImageDisplay(Clone)")) screenshot->Destroy();
    GoToMainMenuScene();
}

void GameManager::setGameStateAfter(GAME_STATE state, float seconds) {
    stopAllCoroutine = false;
    StartRoutine(StateDelay(state, seconds));
}

Routine GameManager::StateDelay(GAME_STATE state, float seconds) {
    co_await Seconds(seconds);
    // Tested after the wait, not before it: a decision reached in the meantime, or a stop request,
    // wins over the delayed state.
    if (GameStates::currentState() != GAME_STATE::GAME_DECISION && !stopAllCoroutine)
        GameStates::SetCurrent_State_TO(state);
}

Routine GameManager::WaitFortap() {
    co_await Seconds(kTapWaitSeconds);
    // The target is chosen when the wait ends, by whether a match controller exists at that
    // moment.
    GameStates::SetCurrent_State_TO(InGamecontroller::SharedInstance() ? GAME_STATE::INGAME : GAME_STATE::MAIN_MENU);
}

void GameManager::setTimeScale(float scale) {
    Utility::SetTimeScale(scale);
    TimeScale = scale;
}

void GameManager::PauseMenu() {
    setTimeScale(0);
}

bool GameManager::IsStadiumScene() const {
    return std::ranges::find(scene::kStadiums, Scenes::ActiveName()) != scene::kStadiums.end();
}

// LoadLevel plays a match in a stadium scene, so testing for kMatch alone would miss it.
bool GameManager::IsIngameScene() const {
    return Scenes::ActiveName() == scene::kMatch || IsStadiumScene();
}

}  // namespace wick::game
