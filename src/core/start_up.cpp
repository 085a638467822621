/*
 * Brings the game up and keeps its one manager alive from scene to scene. OnCreate settles which
 * instance stays and starts the services. OnFirstFrame then loads the profile and tables,
 * registers the state handlers, opens the first screen, reads the match switches and schedules
 * notifications, in an order that later steps rely on. The first screen is either the legal
 * agreement or, directly or after the permission request, ContinueAfterConsent. Pausing and
 * quitting both store the bonus timer, which resuming reads back.
 */
#include <algorithm>

#include "ads/ad_mediation_manager.h"
#include "ads/vk_ad_mediation_manager.h"
#include "core/coins.h"
#include "core/daily_bonus_data.h"
#include "core/data_manager.h"
#include "core/fielder_ai_data.h"
#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/live_events_data.h"
#include "core/local_pn_manager.h"
#include "core/mode_handler.h"
#include "core/navigation.h"
#include "core/stored_keys.h"
#include "engine/scene/multi_touch.h"
#include "match/delivery/batsman_state_data.h"
#include "match/fielding/fielder_state_data.h"
#include "match/fielding/wicketkeeper_state_data.h"
#include "menus/age_gate/age_gate_manager.h"
#include "menus/home_screen.h"
#include "menus/utility.h"
#include "modes/gacha_manager.h"
#include "modes/gpgs_manager.h"
#include "modes/stadium_data.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

constexpr int kDefaultFreeCoins = 100;

// A variable that is missing or empty gives `absent`, while text that is no number gives
// `unreadable`. With 1 and 0, as for ShowQuickMatchNewBadge, an unset variable shows the badge and
// a garbled one hides it.
int RemoteInt(const std::string& name, int absent, int unreadable) {
    const auto text = plugins::PluginsManager::GetVariableValue(name);
    return text && !text->empty() ? Utility::ParseStrToInt(*text, unreadable) : absent;
}

// The packed table, with its rows replaced from the data file when that has any.
template <class Collection>
std::unique_ptr<Collection> LoadClipTable(const std::string& asset) {
    // An asset that cannot be read yields an empty collection, so the table accessors still have
    // an object to look into.
    auto table = std::make_unique<Collection>(SyncManager::ReadAsset<Collection>(asset).value_or(Collection{}));
    table->ReadDataFromPlugin();
    return table;
}

// Held for the whole run, so that OnCreate can tell the first manager from another that a later
// scene brings.
struct KeptManager {
    Ref<GameManager> current;
};

}  // namespace

GameManager::GameManager()
    : LiveEventsData(std::make_unique<game::LiveEventsData>()),
      DailyBonusData(std::make_unique<game::DailyBonusData>()),
      StadiumData(std::make_unique<game::StadiumData>()),
      m_LocalPNData(std::make_unique<LocalPNData>()),
      m_FielderAIData(std::make_unique<FielderAIData>()) {}

// Defined here, where the types owned through unique_ptr are complete.
GameManager::~GameManager() = default;

Ref<GameManager> GameManager::SharedInstance() {
    return FindShared<GameManager>();
}

// The three clip tables are null until setGameData has run, so their lists must not be asked for
// before OnFirstFrame.
const std::vector<BatsmanStateData>& GameManager::m_BatsmanStateDataList() const {
    return m_BatsmanStateData->m_BatsmanDataList;
}

const std::vector<WicketkeeperStateData>& GameManager::m_WicketkeeperStateDataList() const {
    return m_WicketkeeperStateData->m_WicketkeeperDataList;
}

const std::vector<FielderStateData>& GameManager::m_FielderStateDataList() const {
    return m_FielderStateData->m_FielderDataList;
}

const std::vector<LocalPNInfo>& GameManager::m_LocalPNDataList() const {
    return m_LocalPNData->data.m_LocalPNDataList;
}

const StadiumSaveData& GameManager::m_StadiumData() const {
    return StadiumData->data;
}

void GameManager::OnCreate() {
    plugins::VKPluginsManager::InitializeVKAnalytics();
    plugins::NativeBGImageManager::HideAndDestroyImage();
    Application::SetKeepScreenAwake(true);
    SetMultiTouchEnabled(false);

    auto& kept = PerRun<KeptManager>().current;
    // A second manager removes its own node and leaves before it subscribes to scene loads or
    // starts the services again.
    if (kept) return node().Destroy();
    kept = this;
    node().KeepAcrossScenes();
    if (!node().Get<GUIManager>()) node().Add<GUIManager>();
    Scenes::Loaded().Add(this, [this](const std::string& scene) {
        // The scene is compared first, so loading another scene does not use up backfromgacha.
        if (scene == "MainMenu" && std::exchange(backfromgacha, false)) DelayLoad();
    });

    LoadBonusTime();
    ReadAdvertSwitches();
    DailyBonusData->ReadPackedCopy();
    LiveEventsData->ReadDataFromPlugin();
    LiveEventsData->data.CovertTimer();
    DataManager::Instance()->Initialize();
    GPGSManager::Instance()->Initialize();
    ModeHandler::SharedInstance()->Initialize();
}

void GameManager::OnFirstFrame() {
    setGameData();
    StartTime = static_cast<float>(Time::Now());
    RegisterGameStates();
    OpenFirstScreen();
    ReadMatchSwitches();
    ScheduleNotifications();
}

void GameManager::OnUpdate() {
    SlideSettingsPlate();
    if (Input::BackKeyDown()) RouteBackKey();
}

// The stored end times are the link between pausing and resuming: they are written on the way out
// and read again on return. The gacha machine may be absent, in which case only the bonus timer is
// handled.
void GameManager::OnPause(bool paused) {
    const auto machine = GachaManager::SharedInstance();
    if (paused) {
        WriteTimestamp(key::kBonusTime, unbiasedTimerEndTimestamp);
        if (machine) machine->cooldown.Store();
        return;
    }

    Log::Error("#### gameManager Pause");
    LoadBonusTime();
    if (machine) {
        Log::Error("#### gameManager Pause 2");
        machine->cooldown.Reload();
    }
}

// Prefs::Save comes last so that it includes the group table and the timestamp. LoadLevel gets
// here too, through OnApplicationKill, so this is not only run at exit.
void GameManager::OnQuit() {
    saveGroupTable();
    WriteTimestamp(key::kBonusTime, unbiasedTimerEndTimestamp);
    Prefs::Save();
}

void GameManager::ReadAdvertSwitches() {
    if (IsOnline()) {
        // The present values serve as both fallbacks, so a missing or unreadable variable changes
        // nothing.
        RewardedAdsEnable = RemoteInt("RewardedAdsEnable", RewardedAdsEnable, RewardedAdsEnable);
        FreeCoins = RemoteInt("FreeCoins", FreeCoins, FreeCoins);
    }
    // Checked offline as well, since the value already held must be payable too. Zero is tested
    // apart because CoinAmountProblem may find nothing wrong with it; either way the reward
    // becomes 100.
    if (const std::string problem = CoinAmountProblem(FreeCoins, "FreeCoins"); !problem.empty() || FreeCoins == 0) {
        Log::Error("The remote variable {}; paying {}", problem.empty() ? "FreeCoins is 0" : problem,
                   kDefaultFreeCoins);
        FreeCoins = kDefaultFreeCoins;
    }
    Log::Error("################ RewardedAdsReward : {}", FreeCoins);
    Log::Error("################ RewardedAdsEnable : {}", RewardedAdsEnable);
}

void GameManager::ReadMatchSwitches() {
    const auto ignored = plugins::PluginsManager::GetVariableValue("NewBatCollisionDifficultiesToIgnore").value_or("");
    // Cleared even if the variable is empty, which leaves no difficulty excluded from the new
    // collision.
    listIgnoredDiffForNewBatCollision.clear();
    if (!ignored.empty()) listIgnoredDiffForNewBatCollision = Split(Trim(ignored), ',');
    Log::Info("BatCollision New>>{}", ignored);

    UseNewWKPosition = RemoteInt("UseNewWicketKeeperPosition", 0, 0) == 1;
    UseDynamicDifficultyLogic = RemoteInt("UseDynamicDifficultyLogic", 0, 0) == 1;
    ShowQuickMatchNewBadge = RemoteInt("ShowQuickMatchNewBadge", 1, 0) == 1;
    const int ground = RemoteInt("DefaultStadiumIndex", -1, -1);
    // -1 stands for no default ground. An index equal to kStadiumCount is already past the last
    // ground and becomes -1 too.
    iDefaultStadiumIndexToSkipSelection = ground >= 0 && ground < kStadiumCount ? ground : -1;
}

bool GameManager::UseNewBatCollision() const {
    const std::string name(NameOf(static_cast<eDifficulty>(GetDifficultyIndex())));
    return std::ranges::none_of(listIgnoredDiffForNewBatCollision, [&](const std::string& ignored) {
        // An entry matches as the name is written or in lower case: for a name Hard, both Hard and
        // hard match, but HARD does not.
        return ignored == name || ignored == ToLower(name);
    });
}

void GameManager::setGameData() {
    LoadProfile();

    // Has to be read before ScheduleNotifications, which builds its manager from this list.
    m_LocalPNData->ReadDataFromPlugin();
    m_FielderAIData->ReadDataFromPlugin();
    StadiumData->ReadDataFromPlugin();
    m_BatsmanStateData = LoadClipTable<BatsmanStateDataCollection>("Configs/BatsmanStateData");
    m_WicketkeeperStateData = LoadClipTable<WicketkeeperStateDataCollection>("Configs/WicketkeeperStateData");
    m_FielderStateData = LoadClipTable<FielderStateDataCollection>("Configs/FielderStateData");

    LoadTournament();
}

// The other states have nothing to do on a GUI event.
void GameManager::RegisterGameStates() {
    // The handlers look the manager up when they run instead of capturing it, so they hold no
    // pointer of their own.
    GameStates::RegisterStates(GAME_STATE::INGAME, [] { SharedInstance()->InGame(); });
    GameStates::RegisterStates(GAME_STATE::GAME_DECISION, [] { SharedInstance()->GameDecision(); });
}

void GameManager::OpenFirstScreen() {
    const float age = AgeGateManager::Age();
    // An age of -1 means that none has been given. Either gap stops here, before the advert
    // service is initialized with the age.
    if (Prefs::GetInt("EULA") == 0 || age == -1) {
        HomeScreen::instance()->AgeGate->SetActive(true);
        GameStates::SetCurrent_State_TO(GAME_STATE::LEGAL_AGREEMENT);
        ShowScreen(MenuState::LEGAL_AGREEMENT);
        return;
    }

    VKAdMediationManager::Initialize(age);
    // Below the legal age, or with this SDK switched off, the permission request is skipped
    // altogether.
    if (age < AgeGateManager::LegalAge() || !AdMediationManager::IsSDkEnabled(AdSdk::ZAPR, age))
        return ContinueAfterConsent();

    // Set before the request is made, so that an immediate answer finds it. The result is ignored:
    // the game continues whether or not permission was granted.
    plugins::AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback() = [](bool) {
        SharedInstance()->ContinueAfterConsent();
    };
    plugins::VKPluginsManager::InitializeUtilClasses();
    plugins::AndroidPermissionUtil::AskOnlyOptionalPermissions();
}

void GameManager::ContinueAfterConsent() {
    HomeScreen::instance()->AgeGate->SetActive(false);
    // A first start opens the daily bonus at day 0; any other leaves the next step to
    // CheckTimeDuration.
    if (Prefs::GetInt(key::kFirstStart) != 1) return CheckTimeDuration();

    Prefs::SetInt(key::kBonusDay, 0);
    GameStates::SetCurrent_State_TO(GAME_STATE::DAILY_BONUS);
    PushScreen(MenuState::DAILY_BONUS);
}

void GameManager::ScheduleNotifications() {
    constexpr char kScheduledOnce[] = "FirstLaunchLocalPush";
    m_LocalPNManager = std::make_unique<LocalPNManager>(m_LocalPNDataList());
    m_LocalPNManager->SetAllPushNotifications();
    if (Prefs::HasKey(kScheduledOnce)) return;
    m_LocalPNManager->SetOneTimeNotifications();
    // Stored only after scheduling, so a start cut short in between schedules the one-time
    // notifications again instead of losing them.
    Prefs::SetInt(kScheduledOnce, 1);
}

}  // namespace wick::game
