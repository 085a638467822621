// A game data file, as a download or the packed copy is read at start-up. The first byte picks the file, and the rest
// is its text. A damaged file gives no record, logged, so that the packed copy is used; one that is taken can be
// written back and read by what consumes it.

#include <functional>
#include <string_view>
#include <vector>

#include "ads/mediation/ad_mediation_config.h"
#include "ads/more_games/game_info.h"
#include "core/daily_bonus_data.h"
#include "core/fielder_ai_data.h"
#include "core/live_events_data.h"
#include "core/local_pn_data.h"
#include "core/modes_data.h"
#include "core/teams_handler.h"
#include "match/delivery/batsman_state_data.h"
#include "match/fielding/fielder_state_data.h"
#include "match/fielding/wicketkeeper_state_data.h"
#include "modes/stadium_data.h"
#include "packed_seeds.h"
#include "plugins/network/vk_internet_config_data.h"
#include "plugins/util/json_helper.h"
#include "scratch_run.h"

namespace {

using namespace wick;
using namespace wick::game;

template <class Record>
void Read(const std::string& name, const std::string& text) {
    if (const auto record = SyncManager::Parse<Record>(name, text)) ToJson(*record).Dump();
}

// As the adverts ask of it.
void ReadMediation(const std::string& /*name*/, const std::string& text) {
    const auto config = AdMediationConfig::CreateInstance(text);
    if (!config) return;
    config->ToString();
    for (const AdType type : AllValues<AdType>()) config->DefaultOrder(type);
    for (const AdSdk sdk : AllValues<AdSdk>()) config->Allows(sdk, 12, "IN");
    for (const VKAdPlacement& placement : config->placements) {
        if (VKAdPlacement* found = config->GetPlacementInfo(placement.name)) found->IsAdFrequencyReached("IN");
    }
}

void ReadMoreGames(const std::string& /*name*/, const std::string& text) {
    if (const auto config = plugins::JsonHelper::DeserializeObject<VKMoreGameConfig>(text)) ToJson(*config).Dump();
}

void ReadInternetCheck(const std::string& /*name*/, const std::string& text) {
    plugins::VKInternetConfigData::Parse(text);
}

using Reader = void (*)(const std::string& name, const std::string& text);

// The seeds are these packed files, each with its place here in front.
constexpr std::pair<const char*, Reader> kFiles[] = {
    {"ModesData.txt", Read<ModesSaveData>},
    {"TeamsData.txt", Read<TeamsSaveData>},
    {"StadiumData.txt", Read<StadiumSaveData>},
    {"DailyBonusData.txt", Read<DailyBonusSaveData>},
    {"LiveEventsData.txt", Read<LiveEventsSaveData>},
    {"LocalPNData.txt", Read<LocalPNDataWrapper>},
    {"FielderAIData.txt", Read<FielderAIDataWrapper>},
    {"BatsmanStateData.txt", Read<BatsmanStateDataCollection>},
    {"WicketkeeperStateData.txt", Read<WicketkeeperStateDataCollection>},
    {"FielderStateData.txt", Read<FielderStateDataCollection>},
    {AdMediationConfig::kFileName, ReadMediation},
    {"MoreGames/MoreGameConfig.txt", ReadMoreGames},
    {"vk_internet_check_config.json", ReadInternetCheck},
};

}  // namespace

// NOLINTNEXTLINE(readability-non-const-parameter): the signature is the fuzzing engine's.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::vector<std::string_view> names;
    for (const auto& [name, read] : kFiles) names.emplace_back(name);
    fuzz::MakeSeedsIfAsked(*argc, *argv, names, fuzz::SeedForm::kPickedByFirstByte);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& [name, read] = kFiles[data[0] % std::size(kFiles)];
    fuzz::ScratchRun run;
    read(name, std::string(fuzz::Bytes(data + 1, size - 1)));
    return 0;
}
