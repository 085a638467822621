#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/state_behaviour.h"
#include "presentation/effect_types.h"

namespace wick::anim {
class Animator;
}
namespace wick::ui {
class Slider;
class Text;
class Toggle;
}  // namespace wick::ui

namespace wick::game {

class InGamecontroller;

/// The heads-up display. It keeps no score of its own: every frame it reads the match's, and it hands every decision
/// of the player's straight to the match.
class InGameScore : public StateBehaviour {
public:
    static Ref<InGameScore> instance();
    /// The clock of the innings last shown, for the summary that comes after the match scene has gone.
    static int& NoOfOversDone();
    static int& goodBallCnt();

    // What the match asks of it: in_game_score.cpp.
    void Initialize();
    void DisableLoft();
    void EnableLoft();
    void EnableRun() { ShowRunButton(); }
    void ShowRunButton();
    void DisableRun();
    void EnableBowlingSide();
    void DisableBowlingSide();
    void HandleFieldingButtons(bool show);
    void EnableBattingPowerup(int index, bool show);
    void EnableBowlingPowerup(int index, bool show);
    void DisableAllPowerups();
    void StartUmpireDecisionAnimation();
    void StopUmpireDecisionAnimation();
    static bool IsFTUEScreenEnabled();

    // What the player does with it: in_game_score_controls.cpp.
    void OnLoftToggle();
    void OnRunToggle();
    void OnBowlingSideToggle();
    void OnFieldingLeftButton() { ChangeField(-1); }
    void OnFieldingRightButton() { ChangeField(1); }
    void OnBattingPowerupBtnClick(int storeId);
    void OnBowlingPowerupBtnClick(int storeId);
    void BattingPosLeftBtnClick();
    void BattingPosRightBtnClick();
    void OnPauseButtonClick();

    Ref<Node> m_panel;  // the score strip
    Ref<ui::Text> m_playerTeamName, m_opponentTeamName;
    Ref<ui::Text> m_Runs, m_Wicket, m_Overs;
    Ref<ui::Text> m_strikerName, m_strikerRuns, m_ballsStrikerPlayed;
    Ref<ui::Text> m_nonStrikerName, m_nonStrikerRuns, m_ballsNonStrikerPlayed;

    Ref<Node> m_LoftButton, m_RunButton, m_BowlingSideButton;  // each holds its toggle
    Ref<ui::Toggle> m_lofttoggle, m_runToggle, m_bowlingSideToggle;
    Ref<Node> m_FieldingPanel, m_fieldingLeftButton, m_fieldingRightButton;
    Ref<ui::Text> m_fieldingType;
    std::vector<Ref<Node>> m_BattingPowerups, m_BowlingPowerups;
    Ref<Node> m_TutorialPanel, m_battingControls, m_readyImage;
    Ref<ui::Slider> m_BatsmanTimingSlider;  // never shown

    Ref<Node> objUmpireDecision;
    Ref<anim::Animator> animator_UmpireDecisionBG, animator_UmpireDecisionText;
    EFFECTS currentUmpireDecisionEffect = EFFECTS::NONE;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void InitializeData();
    void UpdateTutorialPanel();
    void UpdateBattingControls();
    void UpdateScore(const InGamecontroller& match);
    void UpdatePlayerData(const InGamecontroller& match);
    void UpdateRunButton(const InGamecontroller& match);
    void ShowFieldName(const InGamecontroller& match);
    void ShowBatsmanTimingSlider(bool show);
    void ChangeField(int step);

    // The figures that the strip's texts were last built from, so that a text is built again only when its figure
    // changes. Nothing else writes those texts; InitializeData, which resets the score, forgets both.
    struct StripFigures {
        int runs, wickets, overs, balls;
        bool playerBatting;
        bool operator==(const StripFigures&) const = default;
    };
    struct BatsmenFigures {
        std::string striker, partner;  // their full names
        int strikerRuns, strikerBalls, partnerRuns, partnerBalls;
        bool operator==(const BatsmenFigures&) const = default;
    };
    std::optional<StripFigures> shownScore_;
    std::optional<BatsmenFigures> shownBatsmen_;
    // Whether HandleFieldingButtons, which is asked on every GUI event, last showed the fielding buttons. Nothing else
    // shows or hides them, so they are set again only when the answer changes.
    std::optional<bool> fieldingShown_;
};

/// Copies the innings' runs and wickets to the game manager, where the match summary finds them.
void StoreBattingSidesScore(const InGamecontroller& match);

}  // namespace wick::game
