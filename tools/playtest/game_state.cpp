#include "playtest/game_state.h"

#include "engine/engine.h"

namespace wick::playtest {

JsonValue GameState() {
    return JsonValue::Object{
        {"frame", Time::FrameCount()},
        {"scene", Scenes::ActiveName()},
        {"timeScale", Time::Scale()},
        {"faults", Log::FaultCount()},
    };
}

std::string GameStateField(std::string_view path) {
    JsonValue field = GameState();
    for (const std::string& key : Split(path, '.')) {
        if (field.IsObject() && !field.Find(key)) throw std::runtime_error(fmt::format("no field '{}'", path));
        field = field[key];
    }
    return field.IsString() ? field.AsString() : field.Dump();
}

}  // namespace wick::playtest
