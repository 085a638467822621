// A saved quick match, as the game reads it back when the player accepts to resume: the input is the stored keys, in
// the three sections of the settings file, laid over those of a player who has been through the first start. Damaged
// keys still give a match that plays on, with no fault.

#include "core/scene_names.h"
#include "engine/ui/inspection.h"
#include "menus/main.h"
#include "playtest/session.h"
#include "scratch_run.h"

namespace {

using namespace wick;

constexpr int kFramesToSettle = 20;
constexpr int kFramesOfPlay = 150;

// Past the consent, the lessons and today's bonus, as in the tests.
JsonValue Returning() {
    JsonValue ints = JsonValue::Object{{"EULA", 1},
                                       {"FirstTime", 1},
                                       {"GameFirstStart", 2},
                                       {"TotalCoinsEarned", 1500},
                                       {"showBattingtutorial", -1},
                                       {"showBowlingTutorial", -1},
                                       {"NoOfTutorialBallsHit", 99},
                                       {"NoOfBallTutorial", 99}};
    return JsonValue()
        .Set("int", std::move(ints))
        .Set("float", JsonValue::Object{{"Age_Gate_User_Age", 30.0f}})
        .Set("string", JsonValue::Object{{"unbiasedTimer", "662380416000000000"}});
}

// None unless the input has the sections of the settings file.
std::optional<JsonValue> SettingsWith(std::string_view input) {
    const std::optional<JsonValue> keys = JsonValue::TryParse(input);
    if (!keys || !keys->IsObject()) return std::nullopt;
    JsonValue settings = Returning();
    for (const auto& [name, section] : keys->AsObject()) {
        if (!section.IsObject() || settings[name].IsNull()) return std::nullopt;
        JsonValue merged = settings[name];
        for (const auto& [key, value] : section.AsObject()) merged.Set(key, value);
        settings.Set(name, std::move(merged));
    }
    return settings;
}

void PressIfShown(playtest::Session& session, std::string_view words) {
    if (!ui::FindTappable(words)) return;
    session.Press(words);
    session.Step(kFramesToSettle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<JsonValue> settings = SettingsWith(fuzz::Bytes(data, size));
    if (!settings) return 0;

    playtest::SessionOptions options;
    options.dataFolder = fuzz::ScratchConfig({{"prefs.json", settings->Dump()}}).dataFolder;
    options.lowestPrinted = Log::Level::Fault;
    options.keepJournal = false;
    options.deviceSettings = {{"reachable", "false"}, {"adverts", "none"}};
    playtest::Session session(options);

    fuzz::Expect(session.StepUntil([] { return static_cast<bool>(game::Main::Canvas()); }), "no first screen");
    session.Step(3 * kFramesToSettle);
    PressIfShown(session, "Quick Match");
    PressIfShown(session, "Yes");
    if (session.StepUntil([] { return Scenes::IsLoaded(game::scene::kMatch); }, 120)) session.Step(kFramesOfPlay);
    fuzz::Expect(Log::FaultCount() == 0, "the run logged a fault");
    return 0;
}
