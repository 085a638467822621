// A downloaded data file, planted as the file service leaves one, which the game reads at start-up and then uses from
// the home screen to a quick match's first seconds. The first byte picks the file, and the rest is its text. Whatever
// a server sends, the game starts and plays, from the packed copy if need be.

#include <iterator>
#include <string_view>
#include <vector>

#include "packed_seeds.h"
#include "plugins/cipher/crypto_util.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/util/util.h"
#include "whole_game.h"

namespace {

using namespace wick;

// The seeds are these packed files, each with its place here in front.
constexpr const char* kFiles[] = {
    "ModesData.txt",
    "TeamsData.txt",
    "StadiumData.txt",
    "DailyBonusData.txt",
    "LiveEventsData.txt",
    "LocalPNData.txt",
    "FielderAIData.txt",
    "BatsmanStateData.txt",
    "WicketkeeperStateData.txt",
    "FielderStateData.txt",
    "vk_ad_mediation_config.txt",
    "MoreGames/MoreGameConfig.txt",
    "localization/LocalizationCSV.csv",
    "localization/LocalizationLiteCSV.csv",
};

// As an earlier run would have left them: the file, its digest, and the game-variable answer that lists it.
void PlantDownload(const std::string& name, const std::string& text) {
    using plugins::Util;
    const std::string file = Util::CombinePersistancePath("CDN_Files/" + name);
    Util::CreateDirectory(file);
    if (!text.empty()) fuzz::Expect(Util::WriteFile_Bytes(file, text), "the input could not be written");
    plugins::VKPlayerPref::SetString(name + "_local_md5", "planted");
    const JsonValue listing = JsonValue::Array{JsonValue::Object{{"name", name}, {"md5", "planted"}}};
    const std::string answer = JsonValue().Set("status", "ok").Set("files", listing).Dump();
    fuzz::Expect(Util::WriteFile_Bytes(Util::CombinePersistancePath("GameVariable_JSON.bin"),
                                       plugins::CryptoUtil::EncryptData(answer).value()),
                 "the listing could not be written");
}

}  // namespace

// NOLINTNEXTLINE(readability-non-const-parameter): the signature is the fuzzing engine's.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string_view> names(std::begin(kFiles), std::end(kFiles));
    fuzz::MakeSeedsIfAsked(*argc, *argv, names, fuzz::SeedForm::kPickedByFirstByte);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* name = kFiles[data[0] % std::size(kFiles)];
    fuzz::GameRun game({{"prefs.json", fuzz::ReturningPlayer().Dump()}});
    PlantDownload(name, std::string(fuzz::Bytes(data + 1, size - 1)));
    game.Restart();
    for (const char* control : {"Quick Match", "Overs", "Difficulty", "PayCoins", "Play RAJKOT"})
        game.PressIfShown(control);
    game.PlayLaunchedMatch();
    return 0;
}
