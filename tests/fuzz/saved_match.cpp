// A saved quick match, as the game reads it back when the player accepts to resume. The input is the stored keys, one
// `key=value` a line, laid over the settings of a returning player: a whole number is stored as one, then a real, and
// anything else as a text, so that a key may also come back in a kind that it was never written in. Damaged keys
// still give a match that plays on, with no fault.

#include "whole_game.h"

namespace {

using namespace wick;

JsonValue SettingsWith(std::string_view keys) {
    JsonValue settings = fuzz::ReturningPlayer();
    const auto put = [&](const char* section, const std::string& key, JsonValue value) {
        JsonValue members = settings[section];
        members.Set(key, std::move(value));
        settings.Set(section, std::move(members));
    };
    for (const std::string& line : Split(keys, '\n')) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (const auto whole = ParseInt(value)) {
            put("int", key, *whole);
        } else if (const auto real = ParseFloat(value); real && std::isfinite(*real)) {
            put("float", key, *real);
        } else {
            put("string", key, value);
        }
    }
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::GameRun game({{"prefs.json", SettingsWith(fuzz::Bytes(data, size)).Dump()}});
    game.PressIfShown("Quick Match");
    game.PressIfShown("Yes");
    game.PlayLaunchedMatch();
    return 0;
}
