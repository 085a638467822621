/*
 * Switches the dedicated cameras as the mode changes. setCurrentCameraTypeTo turns off the old
 * mode's camera, records the mode and lets EnterMode set up the new one. Clips report back through
 * the event shared by the CameraAnimHandler components, and OnCameraAnimCallbackEvent uses those
 * reports to play the next clip of the intro or toss chain. OnCreate must come before the first
 * batsman exit, since it saves the pose that ShowBatsmanExit restores.
 */
#include "presentation/camera_manager.h"

#include "core/game_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/control/match_menus.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "menus/ui_menu_manager.h"
#include "modes/stadium_data.h"
#include "presentation/camera_cross_fade.h"
#include "presentation/camera_system2.h"

namespace wick::game {
namespace {

using enum CAMERA_TYPES;

constexpr float kIntroFadeSeconds = 1.5f;
constexpr Vec3 kRunningViewAngles{0, 270, 0};

// The views of a player who has chosen to bat from behind, for batting and for bowling.
constexpr float kBackViewFov = 65;
constexpr float kHighViewFov = 18;
constexpr Vec3 kHighViewPosition{0, 42.53251f, -126.2274f};
constexpr Vec3 kHighViewAngles{18.09499f, 0, 0};

struct Relay {
    CameraAnimHandler::Callback callback;
};

anim::ClipPlayer& OwnClips(const Component& camera) {
    return *camera.node().Get<anim::ClipPlayer>();
}

// For the intro and toss cameras, whose clips move the parent. The parent and its player must
// exist, as neither is tested.
anim::ClipPlayer& RigClips(const render::Camera& camera) {
    return *camera.node().Parent()->Get<anim::ClipPlayer>();
}

// The event carries the clip's name as it is now, so a clip must be renamed before its events are
// added.
void AddAnimationEvent(anim::Clip& clip, float evtTime, const char* eventName) {
    clip.AddEvent({.time = evtTime, .functionName = eventName, .stringParameter = clip.name});
}

// In a chain of A, B and C, the end of B starts C. The end of C, or a name not in the chain,
// starts nothing, and the view stays where it is.
void PlayNextOfChain(anim::ClipPlayer& player, const std::vector<std::string>& chain, const std::string& ended) {
    const auto link = std::ranges::find(chain, ended);
    if (link != chain.end() && link + 1 != chain.end()) player.Play(link[1]);
}

void CutTo(render::Camera& camera) {
    camera.SetEnabled(true);
    OwnClips(camera).Play();
}

}  // namespace

// One event serves all the handlers, so a listener has to tell the rigs apart by the sender.
CameraAnimHandler::Callback& CameraAnimHandler::CameraCallback() {
    return PerRun<Relay>().callback;
}

void CameraAnimHandler::OnCreate() {
    node().Get<anim::ClipPlayer>()->eventFired.Add(this, [this](const anim::ClipEvent& event) {
        CameraCallback()(node(), event.stringParameter, event.functionName);
    });
}

Ref<CameraManager> CameraManager::SharedInstance() {
    return FindShared<CameraManager>();
}

void CameraManager::OnCreate() {
    // Saved before the exit clip has moved the camera.
    ExitCameraPosition = BatsmanExitCamera->node().Position();
    ExitCameraAngles = BatsmanExitCamera->node().Euler();
    CameraAnimHandler::CameraCallback().Add(this, &CameraManager::OnCameraAnimCallbackEvent);
}

void CameraManager::OnFirstFrame() {
    SideCameras = FindNodesWithTag(kSideCameraTag);
}

void CameraManager::setCurrentCameraTypeTo(CAMERA_TYPES type) {
    if (const Ref<CameraSystem2> rig = CameraSystem2::Instance()) rig->StopCamZoomEvent();
    // Going from SHOW_UMPIRE_DECISION to SHOW_PITCH turns the umpire's camera off here, and
    // EnterMode then turns the main one on. Asking for the same mode again leaves its camera on.
    if (const Ref<render::Camera> old = CameraOf(cameraType); old && type != cameraType) old->SetEnabled(false);
    cameraType = type;
    // With steady already chosen, this request only records the mode: the spare view is kept and
    // EnterMode is skipped.
    if (type == SWITCH_TO_NEAREST_STADIUM_CAMERA && _currentState == &CameraManager::steady) return;
    _currentState = SpareViewOf(type);
    EnterMode();
}

void CameraManager::setCurrentCameraTypeAfter(float sec, CAMERA_TYPES type) {
    CallAfter(sec, [this, type] { setCurrentCameraTypeTo(type); });
}

// The mode is set first, then the rig is told what to look at. CameraSystem2 must exist by now.
void CameraManager::SetCameraSmoothLookAtTarget(Node& targetTrans) {
    setCurrentCameraTypeTo(SMOOTH_LOOKAT_TARGET);
    CameraSystem2::Instance()->TargetToLookCam = targetTrans;
}

// The toss camera is not among them: it stays on until the toss is decided.
Ref<render::Camera> CameraManager::CameraOf(CAMERA_TYPES type) const {
    // Modes shown by the main camera give null, so leaving them turns nothing off.
    switch (type) {
        case SHOW_ENTIRE_GROUND_VIEW: return EntireGroundViewCamera;
        case SHOW_UMPIRE_DECISION: return UmpireDecisionCamera;
        case DISSAPOINTMENT_Camera: return DissapointCamera;
        case EXIT_GROUND_CAMERA: return BatsmanExitCamera;
        case BATSMAN_ENTRING_GROUND_CAMERA: return BatsmanEnteringCamera;
        case BOWLER_RETURN_BACK: return BowlerReturnBackCamera;
        case SHOW_CHEERS_GIRLS: return CheerGirlsCamera;
        default: return nullptr;
    }
}

void CameraManager::EnterMode() {
    switch (cameraType) {
        case SHOW_ENTIRE_GROUND_VIEW: return ShowGround();
        case TOSS_CAMERA: return ShowToss();
        case BATSMAN_ENTRING_GROUND_CAMERA: return ShowBatsmenEntering();
        case SHOW_PITCH: return ShowPitch();
        case SHOW_UMPIRE_DECISION: return ShowUmpire();
        case EXIT_GROUND_CAMERA: return ShowBatsmanExit();
        case BOWLER_RETURN_BACK: return CutTo(*BowlerReturnBackCamera);
        case SHOW_CHEERS_GIRLS: return CutTo(*CheerGirlsCamera);
        case DISSAPOINTMENT_Camera:
            SetMainCameraEnable(false);
            DissapointCamera->SetEnabled(true);
            return HideInsets();
        case SMOOTH_LOOK_AT_BALL:
        case JUST_LOOK_AT_BALL:
        case SWITCH_TO_NEAREST_STADIUM_CAMERA:
        case SMOOTH_LOOKAT_TARGET: target = getBallTransform(); return SetMainCameraEnable(true);
        // These modes change no camera here; whichever are on stay on, apart from the one that the
        // mode change turned off.
        case FOLLOW_BOWLER:
        case SMOOTH_FOLLOW_BALL:
        case STEADY:
        case WK_STUMPING_CAMERA: return;
    }
}

void CameraManager::ShowGround() {
    BatsManRunningCamera->SetEnabled(false);
    anim::ClipPlayer& player = RigClips(*EntireGroundViewCamera);
    LoadIntroClips(player);
    // With no clips the dedicated camera is turned off and no chain starts, but the screen fade
    // still plays.
    EntireGroundViewCamera->SetEnabled(!introClips.empty());
    if (!introClips.empty()) player.Play(introClips.front());
    PlayScreenFade(kIntroFadeSeconds);
}

// The count comes from a data file, and may promise more than was packed.
void CameraManager::LoadIntroClips(anim::ClipPlayer& player) {
    introClips.clear();
    const auto stadium = static_cast<eStadium>(TheGame().GroundIndex);
    const StadiumInfo* info = TheGame().m_StadiumData().Find(stadium);
    if (!info) return Log::Warning("The ground {} has no record, and so no flight around it", stadium);

    // Files are numbered from 1, and the first one missing ends the search. With a count of 3 and
    // no third file, the chain has two clips; with no second file, it has one.
    for (int k = 1; k <= info->m_IntroCamCount; ++k) {
        const std::string name = fmt::format("{}_IntroCam1_{}", stadium, k);
        const anim::ClipRef clip = anim::Clip::Load(fmt::format("{}/{}/{}", kIntroFolder, stadium, name));
        if (!clip) return Log::Warning("The camera clip {} is missing", name);

        clip->name = name;
        AddAnimationEvent(*clip, clip->length, CameraAnimHandler::kAnimOver);
        // Early enough for the capture to fit in before the end: with a capture of 0.1 seconds, a
        // 10-second clip sends this at 9.9 and its end at 10.
        AddAnimationEvent(*clip, clip->length - CameraCrossFade::kCaptureSeconds, CameraAnimHandler::kCrossFade);
        player.AddClip(clip);
        introClips.push_back(name);
    }
}

void CameraManager::ShowToss() {
    SetMainCameraEnable(false);
    TossCamera->SetEnabled(true);
    anim::ClipPlayer& player = RigClips(*TossCamera);
    tossClips.clear();
    for (const anim::ClipRef& clip : player.Clips()) {
        // The clips stay on the player between calls, so without this each toss would add another
        // end event to them.
        clip->ClearEvents();
        AddAnimationEvent(*clip, clip->length, CameraAnimHandler::kAnimOver);
        tossClips.push_back(clip->name);
    }
    // The chain is entered at this clip and goes on in the player's order; any clip listed before
    // it is not reached.
    player.Play("Toss_Cam1_1");
}

// Reports from every handler arrive here and are sorted by the sender's name. One from a camera
// that has been turned off is ignored, so it cannot start the next clip.
void CameraManager::OnCameraAnimCallbackEvent(Node& objSender, const std::string& msg, const std::string& evtName) {
    const bool hasEnded = evtName == CameraAnimHandler::kAnimOver;
    if (objSender.Name() == kTossRigName && TossCamera && TossCamera->IsEnabled() && hasEnded) {
        PlayNextOfChain(RigClips(*TossCamera), tossClips, msg);
    }
    if (objSender.Name() != kIntroRigName || !EntireGroundViewCamera->IsEnabled()) return;

    // The last clip fades into its own last view, which holds until the player goes on.
    const bool isLast = !introClips.empty() && msg == introClips.back();
    if (hasEnded) {
        PlayNextOfChain(RigClips(*EntireGroundViewCamera), introClips, msg);
    } else if (isLast && evtName == CameraAnimHandler::kCrossFade) {
        // Every intro clip sends this event, but only the last one's is used. Without a cross-fade
        // object the picture simply holds.
        const Ref<CameraCrossFade> fade = Main::MyUiMenuControl().MyMenuManager->CrossFadeObj;
        if (fade) fade->PlayCrossFadeEffect(EntireGroundViewCamera);
    }
}

void CameraManager::ShowBatsmenEntering() {
    target = TheStriker().node();
    BatsmanEnteringCamera->SetEnabled(true);
    anim::ClipPlayer& player = OwnClips(*BatsmanEnteringCamera);
    // Without this, the queue would wait behind a clip still playing from an earlier entrance.
    player.Stop();
    for (const anim::ClipRef& clip : player.Clips()) player.PlayQueued(clip->name);
}

void CameraManager::ShowPitch() {
    SetMainCameraEnable(true);
    // The rig places the camera first, because the view from behind the batsman then replaces that
    // position and field of view.
    CameraSystem2::Instance()->ShowPitch();
    if (TheGame().isBackview)
        ShowPitchFromBehindBatsman();
    else
        OwnClips(*this).Stop();

    BatsManRunningCamera->node().SetEuler(kRunningViewAngles);
    BatsManRunningCamera->SetEnabled(false);
    FieldViewCamera->SetEnabled(true);
}

void CameraManager::ShowPitchFromBehindBatsman() {
    render::Camera& camera = *node().Get<render::Camera>();
    // When the player's side is bowling, the camera gets a fixed high view and no clip is started.
    // When it is batting, the camera is set at the pitch position and backViewClip then plays,
    // which is what IsMainClipPlaying reports.
    if (!TheMatch().isPlayerBatting) {
        node().SetPosition(kHighViewPosition).SetEuler(kHighViewAngles);
        camera.fieldOfView = kHighViewFov;
        return;
    }
    node().SetPosition(PitchCameraPosition).SetEuler(PitchCameraAngles);
    camera.fieldOfView = kBackViewFov;
    OwnClips(*this).clip = backViewClip;
    OwnClips(*this).Play();
}

void CameraManager::ShowUmpire() {
    SetMainCameraEnable(true);
    HideInsets();
    CutTo(*UmpireDecisionCamera);
}

void CameraManager::ShowBatsmanExit() {
    HideInsets();
    // The last exit clip may have left the camera elsewhere, so it goes back to its saved pose
    // before the clip starts again.
    BatsmanExitCamera->node().SetPosition(ExitCameraPosition).SetEuler(ExitCameraAngles);
    CutTo(*BatsmanExitCamera);
}

void CameraManager::HideInsets() {
    FieldViewCamera->SetEnabled(false);
    BatsManRunningCamera->SetEnabled(false);
}

void CameraManager::DisableEntireGroundViewCamera() {
    EntireGroundViewCamera->SetEnabled(false);
}

// A mode change leaves this camera on, so the end of the toss has to call this. The camera may
// already be gone by then.
void CameraManager::DisableTossCamera() {
    if (TossCamera) TossCamera->SetEnabled(false);
}

// Only the camera component is switched; the node and its other components are left as they are.
void CameraManager::SetMainCameraEnable(bool bEnable) {
    node().Get<render::Camera>()->SetEnabled(bEnable);
}

bool CameraManager::IsMainClipPlaying() const {
    return OwnClips(*this).IsPlaying();
}

Ref<Node> CameraManager::getBallTransform() {
    // Looked up by tag at the first request and then kept; the search is repeated for as long as
    // Ball is empty.
    if (!Ball) Ball = FindNodeWithTag("Ball");
    return Ball;
}

}  // namespace wick::game
