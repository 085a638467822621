/*
 * Builds the interface as one tree under "Main", with a single canvas for all its layers. Each row
 * of kPanels becomes a hidden panel, registered with the menu manager under its state; around the
 * panels go the cross-fade picture, the age gate, the pop-ups, the black fade and the loading
 * overlay. The order in which they are added is the order in which they cover each other. The
 * references between the parts are set as soon as both ends exist.
 */
#include "scenes/home_scene.h"

#include "core/game_manager.h"
#include "menus/age_gate/age_scroller.h"
#include "menus/home_screen.h"
#include "menus/legal_agreement.h"
#include "menus/loading_overlay.h"
#include "menus/main.h"
#include "menus/options.h"
#include "menus/play_mode.h"
#include "menus/pop_up_manager.h"
#include "menus/theme/view.h"
#include "menus/ui_menu_manager.h"
#include "modes/gacha_power_ups.h"
#include "modes/mode_layouts.h"
#include "modes/store.h"
#include "presentation/camera_cross_fade.h"
#include "screens/panels.h"

namespace wick::game {
namespace {

using enum UIState::MState;
using theme::View;

constexpr float kOpeningFadeSeconds = 0.4f;

// A screen needs a row here to get a panel. Its function must leave a StateBehaviour on the root
// it is given, because AddPanels fetches one straight afterwards; ENTER has nothing to lay out and
// adds just the component.
constexpr struct {
    UIState::MState state;
    void (*layOut)(Node& root);
} kPanels[] = {
    {ENTER, [](Node& root) { root.Add<EnterState>(); }},
    {LEGAL_AGREEMENT, LayOutLegalAgreement},
    {MAIN_MENU, LayOutHomeScreen},
    {OPTIONS, LayOutOptions},
    {PLAY_MODE, LayOutPlayMode},

    // The modes.
    {DAILY_BONUS, LayOutDailyBonus},
    {QUICK_MATCH, LayOutQuickMatch},
    {STADIUM_SELECTION, LayOutStadiumSelection},
    {TOURNAMENT, LayOutTournament},
    {QUICK_CHALLENGE, LayOutQuickChallenges},
    {CHALLENGE_INFO, LayOutChallengeInfo},
    {CHALLENGE_RESULT, LayOutChallengeResult},
    {LIVE_EVENT, LayOutLiveEvents},
    {STORE, LayOutStore},
    {SPIN_TO_WIN, LayOutSpinToWin},
    {GPGS, LayOutGPGS},

    // The match.
    {INGAME, LayOutInGame},
    {TOSSWIN, LayOutTossWin},
    {TOSSLOSE, LayOutTossLose},
    {TARGET_SCREEN, LayOutTargetScreen},
    {SELECT_BATSMAN, LayOutSelectBatsman},
    {SELECT_BOWLER, LayOutSelectBowler},
    {INGAME_SCORE, LayOutInGameScore},
    {SCOREBOARD, LayOutScoreboard},
    {BATSMAN_OUT, LayOutBatsmanOut},
    {INNING_SUMMARY, LayOutInningsSummary},
    {RESULT_SCREEN, LayOutResultScreen},
    {MATCH_SUMMARY, LayOutMatchSummary},
    {GROUP_STANDING, LayOutGroupStanding},
    {GROUP_MATCH, LayOutGroupMatch},
};

/// The menus are drawn and take touches only while its node is active. Their panels stay open meanwhile.
class MenuCamera : public Component {
public:
    explicit MenuCamera(ui::Canvas& canvas) : canvas(canvas) {}

private:
    void OnEnable() override { canvas->SetEnabled(true); }
    // Does nothing if the reference is empty. OnEnable makes no such check and needs a canvas.
    void OnDisable() override {
        if (canvas) canvas->SetEnabled(false);
    }

    Ref<ui::Canvas> canvas;
};

void AddPanels(const View& layer, UIMenuManager& menus) {
    for (const auto& [state, layOut] : kPanels) {
        Node& panel = layer.Group(NameOf(state)).Hidden().node();
        layOut(panel);
        // Only after the layout, which is what puts the behaviour on the panel. The same state
        // goes into the manager's list, so the two agree.
        panel.Get<StateBehaviour>()->PanelState = state;
        menus.m_panelObj.push_back({panel, state});
    }
}

Ref<CameraCrossFade> AddCrossFade(const View& canvas) {
    const View image = canvas.Picture("CrossFade", "", ui::Fit::Stretch);
    auto& crossFade = image.node().Add<CameraCrossFade>();
    crossFade.CrossFadeImage = image;
    return crossFade;
}

View AddFade(const View& canvas) {
    const View fade = canvas.Shape("Fade", kBlack);
    auto& tween = fade.node().Add<ui::Tween>();
    tween.to.opacity = 0;
    tween.duration = kOpeningFadeSeconds;
    return fade;
}

}  // namespace

void AddInterface(GameManager& game, GUIManager& guiManager) {
    Node& root = Node::Create("Main");
    const View canvas(root.AddChild("Canvas"));
    root.Add<Main>().m_CanvasRef = canvas;
    root.Add<Store>();
    root.Add<GachaPowerUps>();
    Node& camera = root.AddChild("UICamera");
    // The canvas component sits on the canvas node, not on the camera's, so switching off
    // "UICamera" stops the drawing and leaves the panels' nodes as they are.
    camera.Add<MenuCamera>(canvas.node().Add<ui::Canvas>());

    // From the bottom up.
    auto& menus = canvas.node().Add<UIMenuManager>();
    menus.CrossFadeObj = AddCrossFade(canvas);
    AddPanels(canvas.Group("Panels"), menus);
    Node& ageGate = canvas.Group("AgeGate").Hidden().node();
    LayOutAgeGate(ageGate);
    LayOutPopUps(canvas.Group("PopUps").node());
    menus.FadeImage = AddFade(canvas);
    LayOutLoadingOverlay(canvas.Group("Loading").Hidden().node(), &guiManager);

    // Has to come after AddPanels, whose MAIN_MENU row lays out the home screen that is looked up
    // here.
    HomeScreen& home = canvas.Get<HomeScreen>();
    home.AgeGate = ageGate;
    home.m_ObjUICamera = camera;
    game.objHomeScreen = home.node();
}

}  // namespace wick::game
