// A saved quick match, as the game reads it back when the player accepts to resume: the input is the stored keys, in
// the three sections of the settings file, laid over those of a returning player. Damaged keys still give a match that
// plays on, with no fault.

#include "whole_game.h"

namespace {

using namespace wick;

// None unless the input has the sections of the settings file.
std::optional<JsonValue> SettingsWith(std::string_view input) {
    const std::optional<JsonValue> keys = JsonValue::TryParse(input);
    if (!keys || !keys->IsObject()) return std::nullopt;
    JsonValue settings = fuzz::ReturningPlayer();
    for (const auto& [name, section] : keys->AsObject()) {
        if (!section.IsObject() || settings[name].IsNull()) return std::nullopt;
        JsonValue merged = settings[name];
        for (const auto& [key, value] : section.AsObject()) merged.Set(key, value);
        settings.Set(name, std::move(merged));
    }
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<JsonValue> settings = SettingsWith(fuzz::Bytes(data, size));
    if (!settings) return 0;
    fuzz::GameRun game({{"prefs.json", settings->Dump()}});
    game.PressIfShown("Quick Match");
    game.PressIfShown("Yes");
    game.PlayLaunchedMatch();
    return 0;
}
