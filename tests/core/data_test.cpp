/*
 * Starts games on the packed data or on downloads put in its place, and checks what they then
 * hold. The PackedData tests read the tables directly. The DownloadedData tests write a file's
 * text, often by changing a copy of the packed data and dumping it as JSON, then start a new game
 * with it and compare the result with the packed values or look for the log line. Modes and teams
 * are reached through shared instances, so a TestGame must be running whenever they are read.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

#include "core/daily_bonus_data.h"
#include "core/data_manager.h"
#include "core/fielder_ai_data.h"
#include "core/game_manager.h"
#include "core/live_events_data.h"
#include "core/local_pn_data.h"
#include "core/mode_handler.h"
#include "core/teams_handler.h"
#include "engine/ui/localisation.h"
#include "match/delivery/batsman_state_data.h"
#include "match/fielding/fielder_state_data.h"
#include "match/fielding/wicketkeeper_state_data.h"
#include "modes/stadium_data.h"
#include "support/engine/test_engine.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

// Counts a key as translated when the lookup gives back something other than the key, so a text
// spelled exactly like its key would count as missing.
bool IsTranslated(const std::string& key) {
    return ui::localisation::Translate(key) != key;
}

TEST(PackedData, EverySideHasElevenPlayersOfItsOwnAndALook) {
    TestGame game;
    // The names of all sides go into one set, so a name used twice, even by two different sides,
    // leaves the final count short.
    std::set<std::string> names;
    for (const CountryInfo& side : DataManager::Instance()->dataHandler_Obj.m_CountryData) {
        SCOPED_TRACE(NameOf(side.Country));
        EXPECT_TRUE(side.CountryFlag.Texture());
        EXPECT_TRUE(IsTranslated(side.CountryName));
        for (const PlayerRecord& player : GameManager::GetTeamInfo(side.Country)) {
            // A player's saved record separates its fields with hyphens and writes a hyphen in a
            // name as a space, so such a name would come back changed.
            EXPECT_EQ(player->Name.find_first_of("-("), std::string::npos);
            names.insert(player->Name);
        }
    }
    EXPECT_EQ(names.size(), 18 * kSquadSize);
}

TEST(PackedData, EveryMatchCanBeEnteredWithoutAdvertsAndAWinPaysMoreThanItCosts) {
    TestGame game;
    const auto modes = ModeHandler::SharedInstance();
    // The ASSERT leaves only this lambda, so a missing entry fails its own check and the loops go
    // on to the next one.
    const auto check = [](const EntryTypeInfo* entry, int winnings) {
        ASSERT_TRUE(entry);
        EXPECT_NE(entry->entryType, eEntryType::AD_ONLY);
        // Holds both ways: a free entry must cost 0, and an entry that costs 0 must be marked
        // free. The next check then makes even a free match pay more than 0.
        EXPECT_EQ(entry->entryType == eEntryType::FREE, entry->m_Amount == 0);
        EXPECT_LT(entry->m_Amount, winnings);
    };
    for (const eDifficulty difficulty : AllValues<eDifficulty>()) {
        for (int overs = 0; overs <= ToInt(eOverType::OVER_20); ++overs) {
            // The fee is weighed against the rewards of kGroupRounds matches together, not against
            // a single one.
            check(modes->GetTournamentEntryType(difficulty, overs),
                  kGroupRounds * modes->GetTournamentMatchReward(difficulty));
            for (const eTournament pool : AllValues<eTournament>()) {
                for (const ePlayMode mode : AllValues<ePlayMode>()) {
                    check(modes->GetQuickMatchEntryType(pool, mode, difficulty, overs),
                          modes->GetQuickMatchReward(pool, mode, difficulty, overs, eMatchResult::WIN));
                }
            }
        }
        EXPECT_TRUE(game->m_FielderAIData->GetFielderAIInfo(difficulty, true));
        EXPECT_TRUE(game->m_FielderAIData->GetFielderAIInfo(difficulty, false));
    }
}

TEST(PackedData, TheTwentyChallengesRiseAndFitTheirOvers) {
    TestGame game;
    // Kept outside both loops, so the targets must go on rising from one mode to the next and not
    // only within a mode.
    int lastTarget = 0;
    for (const eChallengeMode mode : AllValues<eChallengeMode>()) {
        for (int number = 0; number < 5; ++number) {
            const Challenge* challenge = ModeHandler::SharedInstance()->GetChallengeInfo(mode, number);
            ASSERT_TRUE(challenge);
            const ChallengePrimaryObjective& task = challenge->PrimaryObjective;
            SCOPED_TRACE(task.ObjectiveKey);
            // std::exchange hands back the previous target while storing this one, so each target
            // is compared with the one before it. The first is compared with 0.
            EXPECT_GT(task.RunsRequired, std::exchange(lastTarget, task.RunsRequired));
            // Whole overs of six balls, ten overs at most.
            EXPECT_TRUE(task.InBalls % 6 == 0 && task.InBalls <= 60);
            EXPECT_LT(challenge->unlockValue, task.Reward);
            // The text is built again from the numbers, so a target changed in the data without
            // its translation fails here.
            EXPECT_EQ(ui::localisation::Translate(task.ObjectiveKey),
                      fmt::format("Score {} runs in {} balls", task.RunsRequired, task.InBalls));
            EXPECT_TRUE(IsTranslated(challenge->SubObjective1.ObjectiveKey) &&
                        IsTranslated(challenge->SubObjective2.ObjectiveKey));
        }
    }
}

TEST(PackedData, TheSmallTablesAreComplete) {
    TestGame game;
    EXPECT_EQ(game->DailyBonusData->data.DailyRewards.size(), kBonusDays);
    EXPECT_TRUE(game->IsAnyLiveEventRunning());
    for (const eStadium stadium : AllValues<eStadium>()) EXPECT_TRUE(game->m_StadiumData().Find(stadium));
    EXPECT_GE(std::ranges::count_if(game->m_StadiumData().StadiumCollection, &StadiumInfo::IsAvailable), 2);
    EXPECT_EQ(game->m_LocalPNDataList().size(), AllValues<eLocalPNId>().size());
    for (const LocalPNInfo& entry : game->m_LocalPNDataList())
        EXPECT_TRUE(IsTranslated(entry.m_TitleKey) && IsTranslated(entry.m_DescKey));
}

TEST(DownloadedData, ReplacesThePackedCopyAndItsKeysAreCaseSensitive) {
    TestGame game({.downloads = {{"LocalPNData.txt", R"({"m_LocalPNDataList": [{"m_Id": 1004, "m_time": 5}]})"}}});
    ASSERT_EQ(game->m_LocalPNDataList().size(), 1);
    // The file spells the key "m_time", which does not match m_Time, so the 5 is ignored and the
    // field keeps its 0. m_IsActive is left out of the file and stays true in the same way.
    EXPECT_EQ(game->m_LocalPNDataList()[0].m_Time, 0);
    EXPECT_TRUE(game->m_LocalPNDataList()[0].m_IsActive);
}

// The rows of the batsman's, the keeper's and the fielders' clip tables.
std::array<std::size_t, 3> ClipTableRows(const TestGame& game) {
    // The order must match the `tables` array in the test below, which uses its row number as an
    // index into these counts.
    return {game->m_BatsmanStateDataList().size(), game->m_WicketkeeperStateDataList().size(),
            game->m_FielderStateDataList().size()};
}

TEST(DownloadedData, AClipTableTakesTheServedRowsUnlessThereAreNone) {
    // The temporary game ends with this statement, so it is gone before the next one starts.
    const std::array<std::size_t, 3> packed = ClipTableRows(TestGame());
    const struct {
        const char* file;
        const char* list;
    } tables[] = {{"BatsmanStateData.txt", "m_BatsmanDataList"},
                  {"WicketkeeperStateData.txt", "m_WicketkeeperDataList"},
                  {"FielderStateData.txt", "m_FielderDataList"}};
    for (std::size_t table = 0; table < std::size(tables); ++table) {
        const auto& [file, list] = tables[table];
        SCOPED_TRACE(file);
        // Doubled braces are fmt's escape for single ones, so the text is {"m_BatsmanDataList":
        // []} in the first row. An empty list must leave the packed rows in use.
        EXPECT_EQ(ClipTableRows(TestGame({.downloads = {{file, fmt::format(R"({{"{}": []}})", list)}}})), packed);

        std::array<std::size_t, 3> replaced = packed;
        // Only the served table may shrink to its one row. The other two must keep their packed
        // counts.
        replaced[table] = 1;
        const std::string oneRow = fmt::format(R"({{"{}": [{{"m_clipName": "Only"}}]}})", list);
        EXPECT_EQ(ClipTableRows(TestGame({.downloads = {{file, oneRow}}})), replaced);
    }
}

// The packed modes, with one change, as a server might send them.
std::string ModesWith(const std::function<void(ModesSaveData&)>& change) {
    // The game must be running before the shared handler is read. The change is made to a copy,
    // and the game ends on return, before the caller starts its own.
    TestGame packed;
    ModesSaveData modes = ModeHandler::SharedInstance()->ModesData.data;
    change(modes);
    return ToJson(modes).Dump();
}

TEST(DownloadedData, ADamagedFileIsLoggedAndThePackedCopyPlays) {
    const std::string withoutCityBatting = ModesWith([](ModesSaveData& modes) {
        std::erase_if(modes.QuickMatchData.EntryFeeListZQP,
                      [](const ModeEntryInfo& entry) { return entry.PlayMode == ePlayMode::BAT_ONLY; });
    });
    const std::string withAnUnknownEntry = ModesWith([](ModesSaveData& modes) {
        for (ModeEntryInfo& mode : modes.QuickMatchData.EntryFeeListZQP) {
            for (DifficultyEntryInfo& difficulty : mode.DifficultyEntryInfoList) {
                // The cast puts the raw number 7 into each fee of this pool, and the load is
                // expected to refuse it.
                for (OverEntryInfo& overs : difficulty.OverEntryInfoList)
                    overs.m_EntryInfo.entryType = static_cast<eEntryType>(7);
            }
        }
    });
    const std::string withoutHardTournaments = ModesWith([](ModesSaveData& modes) {
        std::erase_if(modes.TournamentData.EntryFeeListTournament,
                      [](const DifficultyEntryInfo& entry) { return entry.Difficulty == eDifficulty::HARD; });
    });
    // The damage sits at different depths: text that does not parse, sound JSON with too little in
    // it, modes that lack one kind of entry or hold a bad one, and a number where a list belongs.
    const std::pair<std::string, std::string> files[] = {
        {"ModesData.txt", "{ not JSON"},
        {"ModesData.txt", R"({"TournamentData": {"QualifiedTeams": [{"Team": 0}]}})"},
        {"ModesData.txt", withoutCityBatting},
        {"ModesData.txt", withAnUnknownEntry},
        {"ModesData.txt", withoutHardTournaments},
        {"TeamsData.txt", R"({"WQMTeams": [{"Team": 0, "Characters": [{"CharacterName": "Alone"}]}]})"},
        {"StadiumData.txt", R"({"StadiumCollection": 7})"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(fmt::format("row {}: {:.60}", &file - files, file.second));
        TestGame game({.downloads = {file}});
        EXPECT_TRUE(Journalled("log", file.first + " is damaged"));
        // Being refused is not enough: these presses must still lead into a match with a full
        // squad, which a half-loaded table could not supply.
        game.Press({"Quick Match", "Play", "Play DELHI"});
        EXPECT_EQ(game->PlayerTeam.size(), kSquadSize);
        EXPECT_TRUE(game->isLoading);
    }
}

// The packed file with every amount of one kind set to the value, as a server might send it.
std::string DamagedAmounts(const TestGame& packed, const std::string& file, int amount) {
    if (file == "ModesData.txt") {
        // The modes come from the shared handler and not from `packed`, so `packed` must be the
        // game that is running now.
        ModesSaveData modes = ModeHandler::SharedInstance()->ModesData.data;
        for (ModeEntryInfo& mode : modes.QuickMatchData.EntryFeeListWQM) {
            for (DifficultyEntryInfo& difficulty : mode.DifficultyEntryInfoList) {
                for (OverEntryInfo& overs : difficulty.OverEntryInfoList) overs.m_EntryInfo.m_Amount = amount;
            }
        }
        return ToJson(modes).Dump();
    }
    if (file == "LiveEventsData.txt") {
        LiveEventsSaveData events = packed->LiveEventsData->data;
        for (LiveEvent& event : events.LiveEvents) {
            for (ModeRewardInfo& row : event.Rewards) row.Reward.RewardAmount = amount;
        }
        return ToJson(events).Dump();
    }
    // Any other file name ends here and gets the stadium data, so the caller must pass only the
    // three names it knows.
    StadiumSaveData grounds = packed->m_StadiumData();
    for (StadiumInfo& ground : grounds.StadiumCollection) {
        for (PurchaseInfo& unlock : ground.m_UnlockType) unlock.m_Cost = amount;
    }
    return ToJson(grounds).Dump();
}

// What the game reads of the amounts in the three files.
std::string AmountsRead(const TestGame& game) {
    // One fee stands for all of them. It must come from the WQM list, since that is the one
    // DamagedAmounts changes. A missing entry reads as -1.
    const auto* fee = ModeHandler::SharedInstance()->GetQuickMatchEntryType(eTournament::WQM, ePlayMode::BAT_ONLY,
                                                                            eDifficulty::HARD, 3);
    return fmt::format("{} {} {}", fee ? fee->m_Amount : -1, ToJson(game->LiveEventsData->data.LiveEvents).Dump(),
                       ToJson(game->m_StadiumData()).Dump());
}

TEST(DownloadedData, ANegativeOrHugeFeeOrRewardIsDamagedAndThePackedAmountIsUsed) {
    std::string packedAmounts;
    std::vector<std::pair<std::string, std::string>> files;
    {
        // This game lives only in the inner block, so it has ended before the damaged ones start.
        // Only the strings outlast it.
        TestGame packed;
        packedAmounts = AmountsRead(packed);
        // The daily bonus is read from its packed copy alone.
        for (const char* file : {"ModesData.txt", "LiveEventsData.txt", "StadiumData.txt"}) {
            // The least int is tried beside a plain negative because negating it overflows. Three
            // amounts for each of three files make nine rows.
            for (const int amount : {-1000, std::numeric_limits<int>::min(), 1'000'001})
                files.emplace_back(file, DamagedAmounts(packed, file, amount));
        }
    }
    for (const auto& file : files) {
        SCOPED_TRACE(fmt::format("row {}: {}", &file - files.data(), file.first));
        TestGame game({.downloads = {file}});
        EXPECT_TRUE(Journalled("log", file.first + " is damaged"));
        EXPECT_EQ(AmountsRead(game), packedAmounts);
    }
}

TEST(Balance, NeverGoesUpOnACharge) {
    TestGame game({.coins = 1000});
    // Taking away -1000 by plain arithmetic would turn 1000 into 2000, and adding it would leave
    // 0. Both calls must leave the balance as it was.
    for (const int fee : {-1000, std::numeric_limits<int>::min()}) {
        game->SubstractCoins(fee, "match_entry", "damaged");
        game->AddCoins(fee, "damaged");
        EXPECT_EQ(game->GetCurrentCoins(), 1000);
    }
    // A charge above the balance empties it and stops at 0, without going below.
    game->SubstractCoins(std::numeric_limits<int>::max(), "match_entry", "too dear");
    EXPECT_EQ(game->GetCurrentCoins(), 0);
}

}  // namespace
}  // namespace wick::test
