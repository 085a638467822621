// The fielders as a team: who plays where, and who goes for the ball.

#include <limits>

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/control/stumps.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "match/roles.h"
#include "menus/main.h"
#include "presentation/audio_manager.h"
#include "presentation/material_checker.h"

namespace wick::game {
namespace {

constexpr int kFirstKeeperIndex = 4;
constexpr int kLastKeeperIndex = 6;
constexpr int kBowlersFielderIndex = kSquadSize;  // one that no plain fielder can be dealt

// Looks for a row in three steps: the loaded table, then the packed copy, then a plain default
// whose speed multiplier of 1 keeps the fielders running.
FielderAIInfo FindFielderTuning(bool isPlayerBatting) {
    const auto difficulty = static_cast<eDifficulty>(TheGame().GetDifficultyIndex());
    if (const FielderAIInfo* row = TheGame().m_FielderAIData->GetFielderAIInfo(difficulty, isPlayerBatting))
        return *row;

    Log::Error("The fielders' tuning has no row for {}; using the packed one", difficulty);
    FielderAIData packed;
    packed.ReadPackedCopy();
    // An index outside the known difficulties would find no row in the packed copy either, so it
    // is brought to the nearest end.
    const eDifficulty known = Clamp(difficulty, eDifficulty::EASY, eDifficulty::HARD);
    const FielderAIInfo* row = packed.GetFielderAIInfo(known, isPlayerBatting);
    return row ? *row : FielderAIInfo{.m_RunSpeedMultiplier = 1};
}

void DealPlayers(const std::vector<Ref<Fielder>>& fielders) {
    // The upper bound is exclusive, hence the + 1: the keeper is 4, 5 or 6.
    const int keeperIndex = Random::Range(kFirstKeeperIndex, kLastKeeperIndex + 1);
    TheKeeper().Init(keeperIndex);

    int next = 0;
    for (const Ref<Fielder>& fielder : fielders) {
        while (next == keeperIndex || next == TheGame().BowlerIndex) ++next;
        // Numbers already held by the keeper and the bowler are skipped. With the keeper at 5 and
        // `BowlerIndex` at 8, the plain fielders get 0 to 4, then 6, 7, 9 and on.
        fielder->Init(fielder->Bowler ? kBowlersFielderIndex : next++);
    }
}

// He lobs the ball to his left, and no further than the ring.
bool IsWithinKeepersPass(Vec3 fielder, Vec3 keeper) {
    const Vec3 offset = fielder - keeper;
    // The bounds are exclusive. An offset of x 10 and z -5 is in reach, while x -3 is on the wrong
    // side of him.
    return offset.x > 0 && offset.x < 40 && offset.z < 2 && offset.z > -25;
}

// The place in `fielders` of the nearest one that qualifies, or -1.
int NearestFielder(const std::vector<Ref<Fielder>>& fielders, Vec3 point, const auto& qualifies) {
    int nearest = -1;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < std::ssize(fielders); ++i) {
        const float distance = Distance(fielders[i]->node().Position(), point);
        // Only a strictly smaller distance wins, so the earlier fielder keeps a tie. The distance
        // goes first to spare `qualifies` for those too far off.
        if (distance >= least || !qualifies(*fielders[i])) continue;
        least = distance;
        nearest = i;
    }
    return nearest;
}

// The look-ahead's man is called off only when the ball has got past him.
void ReleaseIfBeaten(InGamecontroller& match, Fielder& chosen) {
    const Vec3 stumps = Stumps::SharedInstance()->node().Position();
    // Both distances are taken from the stumps. With the man 40 away he keeps going while the ball
    // is within 40, and is released at 41.
    if (Distance(TheBall().Position(), stumps) <= Distance(chosen.node().Position(), stumps)) return;
    chosen.activate = false;
    if (chosen.Bowler) Fielder::Shared().MoveBowlerTowardBall = false;
    // Players are numbered from 0, so -1 matches none of them.
    match.FielderPlayerIndexAfterSimulation = -1;
}

}  // namespace

void InGamecontroller::loadFieldingPositions() {
    for (std::size_t i = 0; i < FieldingPositions.size(); ++i) {
        FieldingPositions[i] = FindNode("Fielding - Type" + std::to_string(i + 1));
    }
}

void InGamecontroller::Init() {
    // Must be read before the tuning is looked up, as batting and bowling have rows of their own.
    isPlayerBatting = Prefs::GetInt(DataPrefix + "isPlayerBatting") != 0;
    TotalOversToPlay = StoredOversToPlay();
    m_FielderAIInfo = FindFielderTuning(isPlayerBatting);
    iCatchesInInning_Success = iCatchesInInning_Opportunity = iCatchesInInning_Drop = 0;
}

void InGamecontroller::setTeamTextures(bool bToss) {
    Init();
    // With `bToss` set, the players keep the numbers they have.
    if (!bToss) DealPlayers(Fielders);
    MaterialChecker::Instance()->AssignTexToMat(isPlayerBatting, bToss);
}

void InGamecontroller::spawnFielders() {
    // The first half of the sets is for a left-handed striker and the second for a right-handed
    // one. With six sets and a `FieldingIndex` of 1, that is slot 1 or slot 4.
    const std::size_t firstSet = TheStriker().IsLeftHanded() ? 0 : FieldingPositions.size() / 2;
    const Node& set = *FieldingPositions.at(firstSet + FieldingIndex);
    int placed = 0;
    for (const Ref<Fielder>& fielder : Fielders) {
        // `placed` moves on only for an active plain fielder, so the set's places are filled
        // without gaps. The set needs at least as many children as there are such fielders.
        if (!fielder->Bowler && fielder->node().IsActive()) fielder->IdlePosition = set.Child(placed++).Position();
        fielder->StartFielder();
    }

    WicketKeeper& keeper = TheKeeper();
    const Vec3 mark = (keeper.WKPositionSelected ? keeper.WKPositionSelected : keeper.RightSidePosition)->Position();
    // Has to follow the loop above, as the pass is judged by the idle positions it has just set.
    // When nobody is within reach, the keeper is left with no one to pass to.
    const int nearest = NearestFielder(Fielders, mark, [&](const Fielder& fielder) {
        return !fielder.Bowler && IsWithinKeepersPass(fielder.IdlePosition, mark);
    });
    keeper.NearestFielderToPassBall = nearest < 0 ? nullptr : Fielders[nearest];
}

Ref<Fielder> InGamecontroller::ActivateNearFielder(Vec3 targetPos, bool bAllowBowler) {
    // If nobody qualifies, the first fielder is sent all the same, so the caller always gets a
    // man. The list must not be empty.
    const int nearest =
        std::max(0, NearestFielder(Fielders, targetPos, [&](const Fielder& fielder) {
                     return (bAllowBowler || !fielder.Bowler) && !fielder.isBallCollectionNotPossibleOnDive;
                 }));
    const Ref<Fielder> sent = Fielders[nearest];
    // He is already on his way, and activating him again would start his delay over.
    if (nearest == FielderIndexPrev && sent->activate) return sent;

    // `FielderIndexPrev` is a place in `Fielders`, while `FielderPlayerIndexAfterSimulation` is a
    // player's number, so the two can't be compared directly. The look-ahead's man is spared here
    // because the loop below decides about him.
    if (FielderIndexPrev >= 0 && Fielders[FielderIndexPrev]->iPlayerIndex != FielderPlayerIndexAfterSimulation) {
        Fielders[FielderIndexPrev]->activate = false;
    }
    for (const Ref<Fielder>& other : Fielders) {
        if (other != sent && other->iPlayerIndex == FielderPlayerIndexAfterSimulation) ReleaseIfBeaten(*this, *other);
    }

    FielderIndexPrev = nearest;
    sent->ActivateFielderAfterDelay();
    // Replaces the whole shared state, so exactly one of the two flags is up: the bowler is moved
    // by his own, any other man by `fieldingActivated`.
    Fielder::Shared() = {.fieldingActivated = !sent->Bowler, .MoveBowlerTowardBall = bool(sent->Bowler)};
    return sent;
}

// Takes a player's number and not a place in `Fielders`; one that nobody has, such as -1, stops
// them all.
void InGamecontroller::DeactivateAllFielders(int iExcludeIndex) {
    for (const Ref<Fielder>& fielder : Fielders) {
        if (fielder->iPlayerIndex != iExcludeIndex) fielder->activate = false;
    }
}

void InGamecontroller::ResetFieldersToIdle() {
    for (const Ref<Fielder>& fielder : Fielders) {
        fielder->GetReadyExit();
        fielder->activate = false;
    }
    // Lowers the shared flags as well, or the next ball would begin with the last one's chase
    // still on.
    Fielder::Shared() = {};
}

// Null spares no one. Unlike ResetFieldersToIdle, this leaves the shared flags as they are.
void InGamecontroller::ResetAllFieldersToIdle(const Fielder* fielderToIgnore) {
    for (const Ref<Fielder>& fielder : Fielders) {
        if (fielder.Get() != fielderToIgnore) fielder->ResetToIdle();
    }
}

void InGamecontroller::MakeAllFieldersToAppeal(const Fielder* fielderToIgnore) {
    AudioManager::Instance()->PlayAudio(*Main::Canvas(), eAudioSource::SFX, eSoundName::PLAYER_APPEAL);
    for (const Ref<Fielder>& fielder : Fielders) {
        if (fielder.Get() != fielderToIgnore) fielder->MakeFielderAppeal();
    }
    // The keeper is asked separately, so `fielderToIgnore` does not hold him back.
    TheKeeper().setCurrentStateToAfterIdle(WICKET_KEEPER_STATES::APPEAL);
}

void InGamecontroller::OffFielderCharacterController() {
    for (const Ref<Fielder>& fielder : Fielders) fielder->_characterController->SetEnabled(false);
}

}  // namespace wick::game
