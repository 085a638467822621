/*
 * Announces what has to be done before play starts: a target with its run rate, or the objectives
 * of a quick challenge. OnEnable picks one of the two and hides the run texts for a challenge.
 * Both ways share m_TeamName, which holds either the team's line or the joined objectives. The
 * Next button removes the banner and returns control to the match.
 */
#include "screens/target_screen.h"

#include "core/game_manager.h"
#include "engine/ui/ui.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "modes/challenge.h"
#include "screens/score_texts.h"

namespace wick::game {
namespace {

constexpr char kBanner[] = "Banner_TargetScreen";

}  // namespace

void TargetScreen::OnEnable() {
    const bool challenge = TheGame().isPlayingQuickChallenges();
    m_Runs->node().SetActive(!challenge);
    m_RunRate->node().SetActive(!challenge);
    // Must come before the fill: FillTarget appends to the name written here, and FillObjectives
    // replaces it.
    ShowTeam(Side::Batting().team, *m_TeamName, *m_Flag);
    challenge ? FillObjectives() : FillTarget();

    ui::RestartById(m_AnimationList, "TargetScreenEnter");
    LoadBanner(kBanner);
    ShowBackdrop();
}

void TargetScreen::FillTarget() {
    const int runs = TheMatch().TargetRuns, overs = TheMatch().TotalOversToPlay;
    m_TeamName->text += " NEEDS";
    // A target of 151 in 20 overs shows 151, then "FROM 20 OVERS" and "AT 7.55 RUNS PER OVER". The
    // casts below keep the fraction that whole-number division would drop.
    m_Runs->text = ToText(runs);
    // The rate is kept on one line, so that no word of it is left alone on the last.
    m_RunRate->text = fmt::format("FROM {} OVERS\nAT {} RUNS PER OVER", overs,
                                  RateText(static_cast<float>(runs) / static_cast<float>(overs)));
}

void TargetScreen::FillObjectives() {
    using ui::localisation::Translate;
    const Challenge* challenge = TheGame().CurrentChallenge();
    m_TeamName->text =
        !challenge
            ? ""
            : Join({Translate(challenge->PrimaryObjective.ObjectiveKey),
                    Translate(challenge->SubObjective1.ObjectiveKey), Translate(challenge->SubObjective2.ObjectiveKey)},
                   "\n \n");
}

void TargetScreen::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    DestroyBanner(kBanner);
    TheMatch().OnTargetScreenNextButtonClick();
}

}  // namespace wick::game
